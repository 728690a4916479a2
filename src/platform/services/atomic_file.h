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

/// Writes `bytes` as the whole content of `file`, atomically. The directory must exist. With
/// FileReplace::KeepExisting an existing file (of any kind) is left untouched and the result is
/// Exists. On failure no temporary file is left behind.
AtomicWriteResult writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      FileReplace mode);

enum class FileReadStatus { Read, Missing, Failed };

/// Reads the whole of `file` into `out`. Missing when nothing exists at that path; Failed (with
/// the reason in `error`) when something is there but cannot be read (a directory, no access).
FileReadStatus readWholeFile(const std::filesystem::path& file, std::string& out,
                             std::string& error);

}  // namespace eng
