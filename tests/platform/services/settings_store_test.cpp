// The settings store over memory storage: typed values, presence, persistence through the
// storage's text, and what happens when that text is unusable or cannot be written.

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/log.h"
#include "platform/services/services_messages.h"
#include "platform/services/settings_store.h"
#include "service_test_support.h"

namespace eng {
namespace {

// The fixture keeps each store it opens until the test ends, so pointers from open() and restart()
// stay usable side by side. `memory` follows the newest store: after restart() it means the new
// store's storage, no longer the one written before.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // A store over memory storage, alive until the test ends; `memory` is its storage.
  SettingsStore* open(std::optional<std::string> text = std::nullopt) {
    // No text and an empty text are different starts: nullopt gives storage that holds nothing,
    // while "" gives storage with a text that is present but unusable.
    auto storage = text ? std::make_unique<MemorySettingsStorage>(*text)
                        : std::make_unique<MemorySettingsStorage>();
    // Taken before the move below, which leaves `storage` null; the object itself stays at the
    // same address.
    memory = storage.get();
    stores.push_back(std::make_unique<SettingsStore>(std::move(storage), "nailsalon"));
    return stores.back().get();
  }
  // A new store over the text the last one saved: what the next launch sees.
  SettingsStore* restart() {
    // ASSERT_TRUE cannot be used in a function that returns a value. With nothing saved, this
    // records the failure and the next line opens an empty text instead of throwing.
    EXPECT_TRUE(memory->text().has_value());
    return open(memory->text().value_or(""));
  }

  // Holds pointers, so growing the vector moves those and not the stores; addresses handed out
  // earlier remain valid.
  std::vector<std::unique_ptr<SettingsStore>> stores;
  // Null until the first open(), so a test must call open() before restart().
  MemorySettingsStorage* memory = nullptr;
};

// Lets floats be compared exactly: == takes -0.0f and 0.0f as equal, though their bits are
// 0x80000000 and 0. memcpy reads the bits without breaking the aliasing rules.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST_F(SettingsStoreTest, ValuesOfEachTypeReadBackAndArePresent) {
  auto store = open();
  EXPECT_FALSE(store->has("sound_on"));
  store->setString("sound_on", "off");
  store->setInt("LastImage", 42);
  store->setFloat("CameraSize", 6.25f);

  EXPECT_TRUE(store->has("sound_on"));
  EXPECT_TRUE(store->has("LastImage"));
  EXPECT_TRUE(store->has("CameraSize"));
  EXPECT_EQ(store->getString("sound_on"), "off");
  EXPECT_EQ(store->getInt("LastImage"), 42);
  EXPECT_EQ(store->getFloat("CameraSize"), 6.25f);
  EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesReadAsEmpty) {
  auto store = open();
  store->setString("text", "7");
  store->setInt("number", 7);
  store->setFloat("fraction", 7.5f);

  // The getters give "" or zero for an absent key, the same as for a stored "" or 0; only has()
  // tells these apart.
  EXPECT_EQ(store->getString("missing"), "");
  EXPECT_EQ(store->getInt("missing"), 0);
  EXPECT_EQ(store->getFloat("missing"), 0.0f);
  // A value is never converted to another type.
  EXPECT_EQ(store->getInt("text"), 0);
  EXPECT_EQ(store->getFloat("text"), 0.0f);
  EXPECT_EQ(store->getString("number"), "");
  EXPECT_EQ(store->getFloat("number"), 0.0f);
  EXPECT_EQ(store->getString("fraction"), "");
  EXPECT_EQ(store->getInt("fraction"), 0);
}

TEST_F(SettingsStoreTest, SettingAnotherTypeReplacesTheValue) {
  auto store = open();
  store->setString("ConsentSet", "1");
  store->setInt("ConsentSet", 1);
  // A key has one value across all types, so the integer removes the string "1" instead of
  // standing beside it.
  EXPECT_EQ(store->getInt("ConsentSet"), 1);
  EXPECT_EQ(store->getString("ConsentSet"), "");
  EXPECT_EQ(restart()->getInt("ConsentSet"), 1);
}

TEST_F(SettingsStoreTest, AwkwardKeysAndValuesSurviveARestart) {
  // These keys and values contain what the text format itself uses: equals signs, line breaks,
  // backslashes, and an "end" like the closing line. The NUL strings need explicit lengths (3 + 1
  // + 3 = 7 and 3 + 1 + 5 = 9), since a plain literal would stop at the NUL.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"", "empty key"},
      {"a=b", "x=y=z"},
      {"multi\nline", "first\nsecond\r\nthird\n"},
      {"back\\slash", "\\n is not a line feed\\"},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"ünïcødé ✓", "日本語 💅"},
      {"s x=1", "end"},
      {"empty", ""},
      {"spaces", "  leading and trailing  "},
  };
  // Values that a short decimal text could round, or whose sign or range it could lose.
  const std::vector<std::pair<std::string, float>> floats = {
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"largest", std::numeric_limits<float>::max()},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"third", 1.0f / 3.0f},
  };
  auto store = open();
  for (const auto& [key, value] : strings) store->setString(key, value);
  for (const auto& [key, value] : floats) store->setFloat(key, value);
  store->setInt("min", std::numeric_limits<int>::min());
  store->setInt("max", std::numeric_limits<int>::max());

  auto next = restart();
  // Checked before the values: a rejected text would log an error and start empty, which explains
  // any mismatches below.
  EXPECT_EQ(Log::count(LogLevel::Error), 0);
  for (const auto& [key, value] : strings) EXPECT_EQ(next->getString(key), value) << key;
  for (const auto& [key, value] : floats) {
    EXPECT_EQ(bitsOf(next->getFloat(key)), bitsOf(value)) << key;
  }
  EXPECT_EQ(next->getInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(next->getInt("max"), std::numeric_limits<int>::max());
}

TEST_F(SettingsStoreTest, NanKeepsItsBits) {
  auto store = open();
  store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // A NaN is unequal even to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(restart()->getFloat("nan")));
}

TEST_F(SettingsStoreTest, DeletionsArePersisted) {
  auto store = open();
  store->setString("music_on", "on");
  store->setInt("FirstTime", 1);
  store->deleteKey("music_on");
  store->deleteKey("never set");
  EXPECT_FALSE(store->has("music_on"));
  SettingsStore* next = restart();
  EXPECT_TRUE(next->has("FirstTime"));
  EXPECT_FALSE(next->has("music_on"));

  // Acts on the restarted store, whose storage `memory` now refers to, so the restart() below
  // reads what deleteAll() saved.
  next->deleteAll();
  EXPECT_FALSE(next->has("FirstTime"));
  EXPECT_FALSE(restart()->has("FirstTime"));
}

// Every way a stored text can be unusable: the store logs it, keeps it aside, starts empty,
// and its next write produces a text the next launch reads.
TEST_F(SettingsStoreTest, UnusableTextIsKeptAsideAndReplacedByDefaults) {
  // One entry of each type; 40a00000 is the bit pattern of 5.0f in hex. The text is 50 bytes long.
  const std::string good = "nailsalon settings 1\ns a=1\ni b=2\nf c=40a00000\nend\n";
  // Each text has one kind of fault. 2147483648 is one above the largest 32-bit int, 40a0000 is a
  // digit short of eight, and 40a0000g has eight characters but one is not hex.
  std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", std::string("\x89\x01\xff garbage \0\n\n", 15)},
      {"empty", ""},
      {"other header", "nailsalon settings 2\nend\n"},
      {"another game's", "paintshop settings 1\ns a=1\nend\n"},
      {"unknown type", "nailsalon settings 1\nx a=1\nend\n"},
      {"no equals", "nailsalon settings 1\ns a\nend\n"},
      {"bad escape", "nailsalon settings 1\ns a=\\q\nend\n"},
      {"dangling escape", "nailsalon settings 1\ns a=\\\nend\n"},
      {"bad integer", "nailsalon settings 1\ni a=12x\nend\n"},
      {"integer overflow", "nailsalon settings 1\ni a=2147483648\nend\n"},
      {"empty integer", "nailsalon settings 1\ni a=\nend\n"},
      {"short float", "nailsalon settings 1\nf a=40a0000\nend\n"},
      {"bad float", "nailsalon settings 1\nf a=40a0000g\nend\n"},
      {"after end", good + "s d=4\n"},
  };
  // A file cut anywhere, even exactly at a line break, is recognised as incomplete.
  for (std::size_t length = 1; length < good.size(); ++length) {
    // Lengths run from 1 to 49. At 46 all entries are whole and only the end line is missing; at
    // 49 only the last line feed is.
    cases.emplace_back("truncated to " + std::to_string(length), good.substr(0, length));
  }
  {
    SettingsMap parsed;
    std::string reason;
    // Shows that the uncut text parses, so the truncated cases are refused for being cut and not
    // for a mistake in `good`.
    ASSERT_TRUE(parseSettings(good, "nailsalon", parsed, reason)) << reason;
  }
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    Log::clear();
    auto store = open(text);
    EXPECT_EQ(Log::countPrefix(msg::SettingsCorruptKeptAside, {"memory"}), 1);
    EXPECT_EQ(Log::count(LogLevel::Error), 1);
    ASSERT_EQ(memory->keptAside().size(), 1u);
    EXPECT_EQ(memory->keptAside()[0], text);
    // Several texts have a good `a` entry before the fault; nothing read before the fault may be
    // kept.
    EXPECT_FALSE(store->has("a"));

    store->setString("after", "fine");
    auto next = restart();
    EXPECT_EQ(next->getString("after"), "fine");
    EXPECT_FALSE(next->has("a"));
    // Still the one error from opening the bad text: neither the write nor the second launch added
    // another.
    EXPECT_EQ(Log::count(LogLevel::Error), 1);
  }
}

// The first line names the game main gives the store: it writes that name and reads only texts
// that carry it.
TEST_F(SettingsStoreTest, TheTextNamesTheGameTheStoreWasGiven) {
  auto storage = std::make_unique<MemorySettingsStorage>("nailsalon settings 1\ni a=1\nend\n");
  MemorySettingsStorage& stored = *storage;
  SettingsStore store(std::move(storage), "paintshop");
  EXPECT_FALSE(store.has("a"));
  EXPECT_EQ(Log::countPrefix("Settings in memory are corrupt (not a settings file)"), 1);
  store.setInt("b", 2);
  // Comparing the whole text also shows that the other game's `a` entry was not carried over.
  EXPECT_EQ(stored.text().value_or(""), "paintshop settings 1\ni b=2\nend\n");
}

// An unreadable text is left alone, not kept aside; it is read again before the first write,
// and what that read gives stays under the changes made meanwhile.
TEST_F(SettingsStoreTest, UnreadableStorageIsLeftAloneAndReadAgainBeforeTheFirstWrite) {
  for (const bool readableLater : {true, false}) {
    SCOPED_TRACE(readableLater ? "readable at the first write" : "still unreadable");
    Log::clear();
    auto storage =
        std::make_unique<MemorySettingsStorage>("nailsalon settings 1\ni a=1\ni b=1\nend\n");
    MemorySettingsStorage& stored = *storage;
    stored.setReadFails(true);
    SettingsStore store(std::move(storage), "nailsalon");
    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(Log::countPrefix(msg::SettingsUnreadable, {"memory"}), 1);
    EXPECT_TRUE(stored.keptAside().empty());

    // The first read happened in the constructor, so this decides only how the read before the
    // first write goes.
    stored.setReadFails(!readableLater);
    store.setInt("b", 2);
    EXPECT_EQ(store.getInt("a"), readableLater ? 1 : 0);
    EXPECT_EQ(store.getInt("b"), 2);
    // When the second read works, `a` comes back from the text and the new b=2 wins over the
    // stored b=1. When it fails, the write replaces the text with what the store holds, and `a` is
    // gone.
    const std::string expected = readableLater ? "nailsalon settings 1\ni a=1\ni b=2\nend\n"
                                               : "nailsalon settings 1\ni b=2\nend\n";
    EXPECT_EQ(stored.text().value_or(""), expected);
    EXPECT_TRUE(stored.keptAside().empty());
  }
}

TEST_F(SettingsStoreTest, FailedWriteKeepsValuesInMemoryAndTheOldText) {
  auto store = open();
  store->setString("sound_on", "on");
  const std::string before = memory->text().value();

  memory->setWriteFails(true);
  store->setString("sound_on", "off");
  store->setInt("LastImage", 3);
  EXPECT_EQ(store->getString("sound_on"), "off");
  EXPECT_EQ(store->getInt("LastImage"), 3);
  EXPECT_EQ(memory->text().value(), before);
  // Each of the two changes tried to save and logged its own failure.
  EXPECT_EQ(Log::countPrefix(msg::SettingsNotSaved, {"memory"}), 2);

  // Once writing works again, the next change saves everything set meanwhile.
  memory->setWriteFails(false);
  // A save writes all values, not just the changed one, so this also stores the two that failed
  // before.
  store->setFloat("CameraSize", 5.0f);
  auto next = restart();
  EXPECT_EQ(next->getString("sound_on"), "off");
  EXPECT_EQ(next->getInt("LastImage"), 3);
}

}  // namespace
}  // namespace eng
