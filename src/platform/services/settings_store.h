#pragma once
// The game's persistent key/value settings: string, integer and float values by key.
//
// A SettingsStore keeps every value in memory and writes the whole set through its
// SettingsStorage after each change, so what was set survives a restart. The storage is the
// only platform-specific part: a file on the desktop, memory in tests, the browser's
// localStorage in the web build.
//
// Failures never reach the caller. A stored text that is corrupt (does not parse, or is far too
// large) is logged as an error, kept aside and replaced by an empty store. A text that cannot be
// read (no access, not a regular file, an interrupted read) is not corrupt: it is logged, left
// where it is, and the store runs on defaults; before its first write the store reads it again,
// and what it then reads is kept under the changes made meanwhile. A failed write is logged as
// an error and the values in memory stay as they were set (the previous stored text is left
// intact).

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/settings_text.h"

namespace eng {

enum class StorageReadStatus { Read, Missing, Corrupt, Failed };

// Where a SettingsStore keeps its text. Implementations hold one whole text and replace it in
// one step.
class SettingsStorage {
 public:
  virtual ~SettingsStorage() = default;

  // Reads the whole stored text into `text`. Missing when nothing was stored yet; Corrupt, with
  // the reason in `error`, when what is stored cannot be settings (far too large); Failed, with
  // the reason in `error`, when something is stored but cannot be read.
  virtual StorageReadStatus read(std::string& text, std::string& error) = 0;

  // Replaces the stored text with `text` atomically: afterwards the storage holds the old text
  // or the new one, never a mix. Returns false, with the reason in `error`, when it kept the old.
  virtual bool write(std::string_view text, std::string& error) = 0;

  // Moves a stored text that could not be used out of the way, so that it can be inspected
  // later and a fresh text written. Returns true with the new place in `keptAt`, or false with
  // the reason in `error`.
  virtual bool keepAside(std::string& keptAt, std::string& error) = 0;

  // Where the text lives, for log messages (a file path, "memory").
  virtual std::string describe() const = 0;
};

// Storage in memory, for tests and runs that must not touch the disk. Reads and writes can be
// told to fail to exercise the store's error handling.
class MemorySettingsStorage final : public SettingsStorage {
 public:
  // An empty storage, as on a first launch.
  MemorySettingsStorage() = default;
  // A storage holding `text`, as if an earlier run had written it.
  explicit MemorySettingsStorage(std::string text) : text_(std::move(text)) {}

  StorageReadStatus read(std::string& text, std::string& error) override;
  bool write(std::string_view text, std::string& error) override;
  bool keepAside(std::string& keptAt, std::string& error) override;
  std::string describe() const override { return "memory"; }

  // When set, read() reports Failed (as for an unreadable file).
  void setReadFails(bool fails) { readFails_ = fails; }
  // When set, write() fails and keeps the old text (as on a full disk).
  void setWriteFails(bool fails) { writeFails_ = fails; }
  // The stored text; nothing when none was written or it was kept aside.
  const std::optional<std::string>& text() const { return text_; }
  // Every text moved aside by keepAside(), oldest first.
  const std::vector<std::string>& keptAside() const { return keptAside_; }

 private:
  std::optional<std::string> text_;
  std::vector<std::string> keptAside_;
  bool readFails_ = false;
  bool writeFails_ = false;
};

// Storage in a small text file (format in settings_text.h). Each write goes to a temporary file
// in the same folder, is flushed to disk and renamed over the old file; the folder is created
// when missing. Only a regular file of at most 1 MB is read, opened without blocking. A corrupt
// text is kept aside as "<file>.corrupt-<UTC time>" (numbered within a second); the three
// newest copies are kept. The first read removes the temporaries of writes that earlier runs
// left when killed (see removeStaleTemporaries).
class FileSettingsStorage final : public SettingsStorage {
 public:
  // Storage in `file`; the file and its folder are created by the first write.
  explicit FileSettingsStorage(std::filesystem::path file) : file_(std::move(file)) {}

  StorageReadStatus read(std::string& text, std::string& error) override;
  bool write(std::string_view text, std::string& error) override;
  bool keepAside(std::string& keptAt, std::string& error) override;
  std::string describe() const override { return file_.string(); }

  // The settings file.
  const std::filesystem::path& path() const { return file_; }

 private:
  std::filesystem::path file_;
  bool swept_ = false;
};

// The settings the game reads and writes by key. A key holds one value of one type; reading it
// as another type, or reading a key that is absent, gives the empty value ("", 0, 0.0f).
// Single-threaded, like the rest of the game.
class SettingsStore {
 public:
  // Loads the values kept by `storage` (a null storage means memory) for the game `gameName`,
  // whom the settings text's first line names (main gives it: ServicePlaces). A corrupt text,
  // or another game's, is logged as an error, kept aside, and the store starts empty; an
  // unreadable one is logged and left alone, and the store starts empty.
  SettingsStore(std::unique_ptr<SettingsStorage> storage, std::string gameName);

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // True when `key` holds a value of any type.
  bool has(std::string_view key) const;
  // The string at `key`; "" when absent or not a string.
  std::string getString(std::string_view key) const;
  // The integer at `key`; 0 when absent or not an integer.
  int getInt(std::string_view key) const;
  // The float at `key`; 0.0f when absent or not a float.
  float getFloat(std::string_view key) const;

  // Sets `key` to a string (replacing a value of any type) and saves.
  void setString(std::string_view key, std::string_view value);
  // Sets `key` to an integer (replacing a value of any type) and saves.
  void setInt(std::string_view key, int value);
  // Sets `key` to a float (replacing a value of any type) and saves; the exact value survives.
  void setFloat(std::string_view key, float value);
  // Removes `key` and saves; nothing happens when it is absent.
  void deleteKey(std::string_view key);
  // Removes every key and saves; nothing happens when the store is already empty.
  void deleteAll();

  // The storage the values are saved through.
  SettingsStorage& storage() { return *storage_; }

 private:
  // Reads the stored text into `into`; false (logged) when it could not be read. A corrupt text
  // is logged and kept aside, and counts as read (nothing is left to read again).
  bool read(SettingsMap& into);
  void set(std::string_view key, SettingsValue value);
  void changed(std::string_view key);
  void save();

  std::unique_ptr<SettingsStorage> storage_;
  std::string gameName_;
  SettingsMap values_;
  // After a failed read: the stored text is read again before the first write, and the keys
  // changed meanwhile (all of them after deleteAll) win over what it holds.
  bool readPending_ = false;
  bool clearedAll_ = false;
  std::set<std::string, std::less<>> changedKeys_;
};

}  // namespace eng
