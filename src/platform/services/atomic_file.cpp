#include "platform/services/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace eng {
namespace {

// "what <path>: reason" for the call that just failed. errno is read before anything else runs,
// so callers pass only a literal and an existing path (no temporaries that could allocate).
std::string errnoText(const char* what, const std::filesystem::path& path) {
  const int error = errno;
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Opens a new hidden file next to `file`. Created with mode 0666 so the user's umask decides the
// final permissions, as for any file the user saves.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  static unsigned counter = 0;
  const std::string stem = "." + file.filename().string() + ".tmp-" + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = file.parent_path() / (stem + "-" + std::to_string(counter++));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable. Best effort: some file systems cannot sync a directory.
void syncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool nameTaken(const std::filesystem::path& file) {
  struct stat existing;
  return ::lstat(file.c_str(), &existing) == 0;
}

bool hardLinksUnsupported(int error) {
  return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EMLINK;
}

// Gives the finished temporary file its final name. KeepExisting uses link(), which fails when
// the name is taken, so an existing file can never be replaced; on file systems without hard
// links (FAT, some network or browser file systems) it falls back to a check and a rename.
AtomicWriteResult publish(const std::filesystem::path& temporary, const std::filesystem::path& file,
                          FileReplace mode) {
  if (mode == FileReplace::KeepExisting) {
    if (::link(temporary.c_str(), file.c_str()) == 0) {
      ::unlink(temporary.c_str());
      return {AtomicWriteStatus::Written, {}};
    }
    if (errno == EEXIST) return {AtomicWriteStatus::Exists, "exists"};
    if (!hardLinksUnsupported(errno)) {
      return {AtomicWriteStatus::Failed, errnoText("cannot link", file)};
    }
    if (nameTaken(file)) return {AtomicWriteStatus::Exists, "exists"};
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    return {AtomicWriteStatus::Failed, errnoText("cannot rename into", file)};
  }
  return {AtomicWriteStatus::Written, {}};
}

}  // namespace

AtomicWriteResult writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      FileReplace mode) {
  if (mode == FileReplace::KeepExisting && nameTaken(file)) {
    return {AtomicWriteStatus::Exists, "exists"};
  }
  const std::filesystem::path directory = file.parent_path();
  std::filesystem::path temporary;
  const int fd = createTemporary(file, temporary);
  if (fd < 0) return {AtomicWriteStatus::Failed, errnoText("cannot create a file in", directory)};
  AtomicWriteResult result{AtomicWriteStatus::Written, {}};
  if (!writeAll(fd, bytes)) {
    result = {AtomicWriteStatus::Failed, errnoText("cannot write", temporary)};
  } else if (::fsync(fd) != 0) {
    result = {AtomicWriteStatus::Failed, errnoText("cannot flush", temporary)};
  }
  if (::close(fd) != 0 && result.status == AtomicWriteStatus::Written) {
    result = {AtomicWriteStatus::Failed, errnoText("cannot close", temporary)};
  }
  if (result.status == AtomicWriteStatus::Written) result = publish(temporary, file, mode);
  if (result.status == AtomicWriteStatus::Written) {
    syncDirectory(directory);
  } else {
    ::unlink(temporary.c_str());
  }
  return result;
}

FileReadStatus readWholeFile(const std::filesystem::path& file, std::string& out,
                             std::string& error, std::size_t maxBytes) {
  out.clear();
  // Without blocking: a FIFO in the file's place must not hang the game. O_NOCTTY: a terminal
  // there must not become ours.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A parent that is not a directory means there is no file either.
    if (errno == ENOENT || errno == ENOTDIR) return FileReadStatus::Missing;
    error = errnoText("cannot open", file);
    return FileReadStatus::Failed;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file: " + file.string();
    ::close(fd);
    return FileReadStatus::Failed;
  }
  // The size is checked before reading and again while reading (the file may grow meanwhile);
  // the buffer grows by what is read, never by what the file claims.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes: " + file.string();
    ::close(fd);
    return FileReadStatus::TooLarge;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errnoText("cannot read", file);
      ::close(fd);
      out.clear();
      return FileReadStatus::Failed;
    }
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = "larger than " + std::to_string(maxBytes) + " bytes: " + file.string();
      ::close(fd);
      out.clear();
      return FileReadStatus::TooLarge;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileReadStatus::Read;
}

namespace {

// When this process started (near enough: when its statics were made). Temporaries older than
// this cannot belong to a write of ours still under way.
const std::filesystem::file_time_type kProcessStart = std::filesystem::file_time_type::clock::now();

// Whether `name` has the form of our temporaries: ".<name>.tmp-<pid>-<n>"; gives the pid.
bool temporaryName(const std::string& name, long& pid) {
  const std::size_t tag = name.rfind(".tmp-");
  if (name.size() < 2 || name[0] != '.' || tag == std::string::npos || tag < 2) return false;
  const std::size_t dash = name.find('-', tag + 5);
  if (dash == std::string::npos || dash == tag + 5 || dash + 1 == name.size()) return false;
  const auto digits = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    return to - from <= 18;
  };
  if (!digits(tag + 5, dash) || !digits(dash + 1, name.size())) return false;
  pid = std::stol(name.substr(tag + 5, dash - tag - 5));
  return true;
}

}  // namespace

int removeStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    long pid = 0;
    if (!temporaryName(it->path().filename().string(), pid)) continue;
    std::error_code entryError;
    if (!it->is_regular_file(entryError) || entryError) continue;
    const auto written = it->last_write_time(entryError);
    if (entryError || written >= kProcessStart) continue;
    // Another copy of the game still running may be writing it.
    if (pid != ::getpid() && pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) == 0)
      continue;
    if (std::filesystem::remove(it->path(), entryError)) ++removed;
  }
  return removed;
}

}  // namespace eng
