#pragma once
// Whole-file reads and atomic whole-file writes for the services that keep files (settings,
// gallery). A write goes to a hidden temporary file in the same directory, is flushed to disk
// and then renamed over (or linked to) the final name, so a reader, a crash or a full disk
// leaves either the old file or the complete new one, never a half-written file.

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

enum class FileReplace { Replace, KeepExisting };

enum class AtomicWriteStatus { Written, Exists, Failed };

struct AtomicWriteResult {
  AtomicWriteStatus status = AtomicWriteStatus::Failed;
  std::string error;  // why it failed; empty when written
};

// Writes `bytes` as the whole content of `file`, atomically. The directory must exist. With
// FileReplace::KeepExisting an existing file (of any kind) is left untouched and the result is
// Exists. On failure no temporary file is left behind.
AtomicWriteResult writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      FileReplace mode);

enum class FileReadStatus { Read, Missing, TooLarge, Failed };

// Reads the whole of `file` into `out`, at most `maxBytes`. Missing when nothing exists at that
// path; TooLarge when the file holds more than `maxBytes`; Failed (with the reason in `error`)
// when something is there but cannot be read: not a regular file (a directory, a FIFO, a
// device; opened without blocking), or no access. `out` is empty unless the result is Read.
FileReadStatus readWholeFile(const std::filesystem::path& file, std::string& out,
                             std::string& error, std::size_t maxBytes);

// Removes from `folder` the temporaries writeFileAtomically leaves when the process is killed
// mid-write (".<name>.tmp-<pid>-<n>"): regular files of that name pattern written before this
// process started, whose process is not running. Returns how many were removed; a folder that
// cannot be listed removes nothing.
int removeStaleTemporaries(const std::filesystem::path& folder);

}  // namespace eng
