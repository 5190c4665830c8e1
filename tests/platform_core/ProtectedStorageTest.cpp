/*
 * Checks storage that keeps each secret in a private file, and the fallback to it when no keyring
 * answers. A key is turned into a file path, set() creates the folder and file as needed, and
 * get() returns the secret or nothing. Permissions are read back from the file system instead of
 * being taken on trust.
 */
#include "EnvScope.h"
#include "TempDir.h"
#include "UmaskScope.h"
#include "platform/FileProtectedStorage.h"
#include "platform/KeyringProtectedStorage.h"
#include "platform/ProtectedStorageFactory.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::FileProtectedStorage;
using platform::KeyringProtectedStorage;
using platform::ProtectedStorage;
using platform::ProtectedStorageFactory;

namespace {

unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    // The fallback value lies outside the masked range, so a failed stat never equals an expected
    // mode.
    return ::stat(p.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0xFFFFu;
}

TEST(FileProtectedStorage, KeepsTheSecretInAFileOnlyTheUserCanRead) {
    TempDir tmp;
    const auto dir = tmp.path() / "data";
    FileProtectedStorage storage(dir);
    const auto key = ProtectedStorage::kSavedPasswordKey;
    EXPECT_FALSE(storage.get(key));
    {
        // A mask of zero strips no permission bits, so the private modes checked below must come
        // from the storage itself.
        UmaskScope open(0);
        ASSERT_TRUE(storage.set(key, "s3cr\xc3\xa9t pass"));
    }
    EXPECT_EQ(storage.get(key), "s3cr\xc3\xa9t pass");
    EXPECT_EQ(modeOf(storage.fileFor(key)), 0600u);
    EXPECT_EQ(modeOf(dir), 0700u);

    ASSERT_TRUE(storage.set(key, "second"));
    EXPECT_EQ(storage.get(key), "second");
    EXPECT_EQ(FileProtectedStorage(dir).get(key), "second"); // survives a restart

    EXPECT_TRUE(storage.clear(key));
    EXPECT_FALSE(storage.get(key));
    EXPECT_TRUE(storage.clear(key)); // nothing saved is still "cleared"
}

TEST(FileProtectedStorage, NarrowsAFileFoundReadableByOthers) {
    TempDir tmp;
    FileProtectedStorage storage(tmp.path());
    ASSERT_TRUE(storage.set("SavedPassword", "pw"));
    const auto file = storage.fileFor("SavedPassword");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    // Reading still succeeds, and it is the read that narrows the mode.
    EXPECT_EQ(storage.get("SavedPassword"), "pw");
    EXPECT_EQ(modeOf(file), 0600u);
}

TEST(FileProtectedStorage, RefusesKeysThatCouldLeaveTheFolder) {
    TempDir tmp;
    FileProtectedStorage storage(tmp.path() / "data");
    // Each key is empty or contains a dot or slash. Such keys get an empty path and no read or
    // write.
    for (const char* bad : {"", "../x", "a/b", "x.secret"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(storage.set(bad, "pw"));
        EXPECT_FALSE(storage.get(bad));
        EXPECT_TRUE(storage.fileFor(bad).empty());
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "x"));
}

TEST(FileProtectedStorage, IgnoresAFolderInPlaceOfTheFile) {
    TempDir tmp;
    FileProtectedStorage storage(tmp.path());
    std::filesystem::create_directory(storage.fileFor("SavedPassword"));
    EXPECT_FALSE(storage.get("SavedPassword"));
    EXPECT_FALSE(storage.set("SavedPassword", "pw"));
}

TEST(ProtectedStorageFactory, FallsBackToTheFileWithoutAKeyring) {
    TempDir tmp;
    {
        EnvScope env;
        env.set("VORLIK_PROTECTED_STORAGE", "file");
        EXPECT_EQ(ProtectedStorageFactory::create(tmp.path())->kind(), "file");
    }
    EnvScope env;
    env.set("VORLIK_PROTECTED_STORAGE", nullptr);
    // With these two variables gone there is no session bus address to find, so the keyring probe
    // has to fail.
    env.set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    env.set("XDG_RUNTIME_DIR", nullptr);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(KeyringProtectedStorage::probe(200));
    auto storage = ProtectedStorageFactory::create(tmp.path(), 200);
    // Covers both the direct probe and the factory call, each given a limit of 200 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(storage->kind(), "file");
    EXPECT_TRUE(storage->set("SavedPassword", "pw"));
    EXPECT_EQ(storage->get("SavedPassword"), "pw");
}

} // namespace
