/*
 * Checks stores that each keep one JSON list in a named file. Changes stay in memory until flush()
 * writes them, while reload() or opening the name again reads the disk, so tests often open a
 * second store to see what was really saved. Damaged or absent content has to look like a missing
 * store, and a failed write has to return false without losing the value in memory. The choice of
 * data folder from the environment is checked at the end.
 */
#include "EnvScope.h"
#include "TempDir.h"
#include "platform/DataFolder.h"
#include "platform/StoreFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

using nlohmann::json;
using platform::DataFolder;
using platform::StoreFolder;

namespace {

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode and truncation make the file hold exactly these bytes, zero bytes included.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    // The mask keeps the permission bits and drops the file type. The fallback is larger than any
    // masked mode, so a failed stat cannot match an expected one.
    return ::stat(p.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0xFFFFu;
}

TEST(LocalStore, RoundTripsItsListThroughTheDisk) {
    TempDir tmp;
    StoreFolder folder(tmp.path() / "nested" / "vorlik"); // created on first write
    auto store = folder.open("SharedVorlikData");
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->isMissing());
    EXPECT_TRUE(store->data().is_null());

    const json list = json::array({1, 4, false, "Insert name", 2.5, json::array({1, 2})});
    store->setData(list);
    // Only existing positions can be set: the list has six entries, so 0 to 5 are valid and 6 is
    // refused.
    EXPECT_TRUE(store->setEntry(0, 7));
    EXPECT_FALSE(store->setEntry(6, 0)); // past the end
    ASSERT_TRUE(store->flush());

    auto again = folder.open("SharedVorlikData");
    ASSERT_TRUE(again->exists());
    json expected = list;
    expected[0] = 7;
    EXPECT_EQ(again->data(), expected);
    EXPECT_EQ(again->size(), 6u);
    EXPECT_EQ(modeOf(again->file()), 0600u);
    EXPECT_FALSE(std::filesystem::exists(again->file().string() + ".tmp"));
}

TEST(LocalStore, ClearedStoreIsWrittenAndReadAsMissing) {
    TempDir tmp;
    StoreFolder folder(tmp.path());
    auto store = folder.open("SharedLanguageData");
    store->setData(json::array({2}));
    ASSERT_TRUE(store->flush());
    store->clear();
    EXPECT_FALSE(store->setEntry(0, 1));
    // Clearing must reach the disk as well, or reopening would bring back the list saved above.
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(folder.open("SharedLanguageData")->isMissing());
}

TEST(LocalStore, SettingANonListMakesTheStoreMissing) {
    TempDir tmp;
    // The folder object is a temporary that dies with this statement, so the store must work
    // without it.
    auto store = StoreFolder(tmp.path()).open("SharedZumbelData");
    store->setData(json::array({true}));
    // An object is refused even when it has the same "Data" key as the file format, and the list
    // set before it is dropped.
    store->setData(json{{"Data", json::array()}});
    EXPECT_TRUE(store->isMissing());
}

TEST(LocalStore, ReloadDropsUnsavedChanges) {
    TempDir tmp;
    auto store = StoreFolder(tmp.path()).open("SharedZumbelData");
    store->setData(json::array({1}));
    ASSERT_TRUE(store->flush());
    store->setData(json::array({2}));
    store->reload();
    EXPECT_EQ(store->data(), json::array({1}));
}

TEST(LocalStore, FailedWriteLeavesTheOldFile) {
    TempDir tmp;
    StoreFolder folder(tmp.path());
    auto store = folder.open("SharedPlayerData");
    store->setData(json::array({"old"}));
    ASSERT_TRUE(store->flush());

    // A folder squatting on the temporary name makes the write fail even for root.
    std::filesystem::create_directory(store->file().string() + ".tmp");
    store->setData(json::array({"new"}));
    EXPECT_FALSE(store->flush());
    // A newly opened store shows the disk, which still holds the value from the last good flush.
    EXPECT_EQ(folder.open("SharedPlayerData")->data(), json::array({"old"}));
    EXPECT_EQ(store->data(), json::array({"new"})); // memory keeps the value for the rest of the run
}

TEST(LocalStore, LeftoverTemporaryFileIsReplaced) {
    TempDir tmp;
    StoreFolder folder(tmp.path());
    auto store = folder.open("SharedPlayerData");
    // Stands for a write that was interrupted. It must neither block the next flush nor leak into
    // its result.
    writeFile(store->file().string() + ".tmp", "half a write");
    store->setData(json::array({1}));
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(folder.open("SharedPlayerData")->data(), json::array({1}));
}

TEST(LocalStore, FolderThatCannotBeCreatedFailsCleanly) {
    TempDir tmp;
    // A plain file in the middle of the path makes creating the folder fail whatever the user's
    // rights.
    writeFile(tmp.path() / "plainfile", "x");
    auto store = StoreFolder(tmp.path() / "plainfile" / "sub").open("SharedVorlikData");
    EXPECT_TRUE(store->isMissing());
    store->setData(json::array({1}));
    EXPECT_FALSE(store->flush());

    // An empty path gives a store that works in memory but has nowhere to write.
    auto homeless = StoreFolder(std::filesystem::path()).open("SharedVorlikData");
    homeless->setData(json::array({1}));
    EXPECT_FALSE(homeless->flush());
}

TEST(LocalStore, DamagedFilesReadAsMissing) {
    // The brackets balance, so this is well-formed JSON and is turned away for its depth alone.
    // The oversized case below is likewise a valid list, refused for its length.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not json", "hello"},
        {"truncated", "{\"Data\": [1, 2"},
        {"a bare list", "[1, 2, 3]"},
        {"no Data", "{\"Other\": [1]}"},
        {"Data not a list", "{\"Data\": 5}"},
        {"Data an object", "{\"Data\": {\"0\": 1}}"},
        {"lowercase key", "{\"data\": [1]}"},
        {"binary", std::string("\x00\xff\xfe{\"Data\":[]}", 14)},
        {"deeply nested", "{\"Data\": " + deep + "}"},
        {"too large", "{\"Data\": [\"" + std::string(200000, 'x') + "\"]}"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Every case gets its own folder, so the repaired file of one cannot affect the next.
        TempDir tmp;
        writeFile(tmp.path() / "SharedVorlikData.json", bytes);
        StoreFolder folder(tmp.path());
        auto store = folder.open("SharedVorlikData");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->isMissing());
        store->setData(json::array({0}));
        EXPECT_TRUE(store->flush()); // a damaged file is simply replaced
        EXPECT_EQ(folder.open("SharedVorlikData")->data(), json::array({0}));
    }
}

TEST(LocalStore, FolderInPlaceOfTheFileReadsAsMissing) {
    TempDir tmp;
    std::filesystem::create_directory(tmp.path() / "SharedVorlikData.json");
    auto store = StoreFolder(tmp.path()).open("SharedVorlikData");
    EXPECT_TRUE(store->isMissing());
    store->setData(json::array({1}));
    // Here the obstacle sits on the final name instead of the temporary one, and a file cannot
    // replace a folder.
    EXPECT_FALSE(store->flush());
}

TEST(LocalStore, NamesOtherThanLettersAndDigitsAreRefused) {
    TempDir tmp;
    StoreFolder folder(tmp.path());
    // The explicit length of 3 keeps the zero byte inside the name; without it the string would
    // end at "a", a valid name. 65 letters is one over the limit, as the accepted name of 64 below
    // shows.
    for (const std::string& bad :
         std::vector<std::string>{"", "..", "../SharedVorlikData", "a/b", "a.json", "Shared Data", "C:x",
                                  std::string("a\0b", 3), "Sh\xc3\xa4red", std::string(65, 'a')}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(folder.open(bad), nullptr);
    }
    EXPECT_NE(folder.open("SharedVorlikContinueData"), nullptr);
    EXPECT_NE(folder.open(std::string(64, 'a')), nullptr);
}

TEST(DataFolder, ResolvesFromTheEnvironmentInOrderOfPrecedence) {
    struct Case {
        const char* override;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The override is used as it stands, while the second variable gets the application's folder
    // appended. A relative or empty second value is skipped in favour of the home folder, and an
    // empty override counts as none.
    const Case cases[] = {
        {"/data/override", "/xdg", "/home/u", "/data/override"},
        {nullptr, "/xdg", "/home/u", "/xdg/vorlik"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/vorlik"},
        {"", "", "/home/u", "/home/u/.local/share/vorlik"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvScope env;
        env.set("VORLIK_DATA_DIR", c.override);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(DataFolder::resolve(), std::filesystem::path(c.expected));
    }
}

} // namespace
