#pragma once
// The user's standard folders on a desktop, following the XDG base-directory and user-dirs
// conventions: the home folder, the configuration folder and the pictures folder. Read from the
// environment on every call, so tests can point them at temporary folders.

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// $HOME; when it is unset or empty, the current directory (with a warning in the log).
std::filesystem::path homeDirectory();

// $XDG_CONFIG_HOME when it is an absolute path (relative values are ignored, as the XDG rules
// ask), else <home>/.config.
std::filesystem::path configHome();

// The pictures folder named by XDG_PICTURES_DIR in <config home>/user-dirs.dirs, else
// <home>/Pictures. The folder may not exist yet.
std::filesystem::path picturesDirectory();

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text: a double-quoted absolute path or one
// starting with "$HOME", backslash escaping the next character; the last entry wins. Nothing
// when there is no usable entry.
std::optional<std::filesystem::path> parsePicturesDir(std::string_view userDirsText,
                                                      const std::filesystem::path& home);

}  // namespace eng
