/*
 * Checks the settings store, which keeps writes in memory until Save or its destruction commits
 * them to an SQLite file. Reads see the waiting writes at once, and a failed commit leaves them
 * waiting. One open store holds the folder, so the tests drop a store before they open the next.
 * The later tests bring on trouble from outside: overwritten bytes, a second writer, a file size
 * limit and a killed child process. In each case the values already committed, or the damaged file
 * itself, must still be there.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

namespace mortwake {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "preferences-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    /// The value as it stands on disk, read past the store; empty when the row is missing.
    std::string OnDisk(const std::string& key) {
        // A second, read-only connection sees committed data alone, so writes still waiting in the
        // store do not show up here.
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open_v2((folder_ / Preferences::kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &select, nullptr);
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // SQLite turns a number into text when asked for it, so a stored 10 comes back as
            // "10".
            if (sqlite3_step(select) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            // The statement has to go before the connection, since sqlite3_close refuses while one
            // is left.
            sqlite3_finalize(select);
        }
        // Called even when opening failed, because SQLite usually hands out a handle then as well.
        sqlite3_close(db);
        return value;
    }

    fs::path folder_;
};

TEST_F(PreferencesTest, TypedValuesSurviveAReopen) {
    {
        auto store = Preferences::Open(folder_);
        ASSERT_TRUE(store);
        EXPECT_EQ(Preferences::Current(), store.get());
        EXPECT_FALSE(store->Has("coins"));
        EXPECT_EQ(store->GetInt("coins", 7), 7);
        store->SetInt("coins", -42);
        store->SetFloat("volume", 0.3f);
        // Quotes and SQL words must come back as plain text, which they would not if the value
        // were pasted into a statement.
        store->SetText("name", "Ana \"the\" 'quick'; DROP TABLE preferences");
        store->SetInt("gone", 1);
        store->Delete("gone");
        // Reads see the writes of this frame before they are committed.
        EXPECT_TRUE(store->Has("coins"));
        EXPECT_EQ(store->GetInt("coins"), -42);
        EXPECT_FALSE(store->Has("gone"));
        // Four keys wait: coins, volume, name and gone. The delete replaces the write of "gone"
        // but still counts, as the row may exist on disk.
        EXPECT_EQ(store->PendingCount(), 4u);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(store->PendingCount(), 0u);
    }
    // Leaving the block destroyed the store, which also clears the current one.
    EXPECT_EQ(Preferences::Current(), nullptr);
    auto store = Preferences::Open(folder_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins"), -42);
    EXPECT_EQ(store->GetFloat("volume"), 0.3f);
    EXPECT_EQ(store->GetText("name"), "Ana \"the\" 'quick'; DROP TABLE preferences");
    EXPECT_FALSE(store->Has("gone"));
    // Another type reads as the fallback, as a missing key does.
    EXPECT_EQ(store->GetInt("volume", 5), 5);
    EXPECT_EQ(store->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(store->GetText("coins", "none"), "none");
    // An empty key is ignored, so nothing waits to be saved.
    store->SetInt("", 3);
    EXPECT_EQ(store->PendingCount(), 0u);
}

TEST_F(PreferencesTest, WritesReachTheDiskOnlyAtSaveOrClose) {
    auto store = Preferences::Open(folder_);
    ASSERT_TRUE(store);
    store->SetInt("coins", 10);
    EXPECT_EQ(OnDisk("coins"), "");
    store->Save();
    EXPECT_EQ(OnDisk("coins"), "10");
    store->SetInt("coins", 11);
    // Destroying the store commits what is still waiting, without a call to Save.
    store.reset();
    EXPECT_EQ(OnDisk("coins"), "11");
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    auto first = Preferences::Open(folder_);
    ASSERT_TRUE(first);
    std::string error;
    EXPECT_FALSE(Preferences::Open(folder_, &error));
    EXPECT_NE(error.find("another game"), std::string::npos) << error;
    // Gives up the hold on the folder; without this the next Open would be refused as well.
    first.reset();
    EXPECT_TRUE(Preferences::Open(folder_));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndKept) {
    std::string written;
    {
        auto store = Preferences::Open(folder_);
        // The long value makes the file grow past 4096 bytes, so that there is a second page to
        // damage.
        store->SetText("name", std::string(5000, 'x'));
    }
    std::ifstream in(folder_ / Preferences::kFileName, std::ios::binary);
    std::string real((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(real.size(), 4096u);

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string torn = real;
    // The first 4096 bytes stay whole, so the file still has a valid SQLite header and the damage
    // shows only when the table is read. The other case fails at the header already.
    torn.replace(4096, 16, 16, '\x5a');  // the head of the table's first page
    for (const Case& damage :
         {Case{"not a database", "these are not the bytes you are looking for\n"}, Case{"pages overwritten", torn}}) {
        SCOPED_TRACE(damage.name);
        // Starting from an empty folder keeps the number in the expected name at 1 for both cases.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The stream is a temporary, so the bytes are flushed and the file closed before Open
        // reads it.
        std::ofstream(folder_ / Preferences::kFileName, std::ios::binary) << damage.bytes;

        auto store = Preferences::Open(folder_);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->SetAside(), folder_ / "preferences.damaged-1.db");
        EXPECT_FALSE(store->Has("name"));
        std::ifstream kept(store->SetAside(), std::ios::binary);
        // The damaged file must be kept byte for byte. Comparing inside EXPECT_TRUE keeps
        // thousands of bytes out of a failure message.
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(kept)), {}) == damage.bytes);
        store->SetInt("coins", 1);
        EXPECT_TRUE(store->Save());
    }
}

TEST_F(PreferencesTest, AFailedWriteIsKeptAndTriedAgain) {
    auto store = Preferences::Open(folder_);
    ASSERT_TRUE(store);
    store->SetInt("coins", 5);
    ASSERT_TRUE(store->Save());

    // Another writer holding the file stands in for a full disk: the commit fails in the same way.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / Preferences::kFileName).c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, so the store's commit cannot get it until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("coins", 4);
    store->SetText("item", "rifle");
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->LastError().empty());
    EXPECT_EQ(store->PendingCount(), 2u);
    // A second failure must lose nothing either: both values still wait and are still read from
    // memory.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("coins"), 4);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->LastError().empty());
    EXPECT_EQ(OnDisk("coins"), "4");
    EXPECT_EQ(OnDisk("item"), "rifle");
}

// A full disk stands behind "disk I/O error" as much as a damaged file does: the message must say which, and the
// values already saved must wait, untouched, for a disk with room. A limit on file sizes stands in for the disk.
TEST_F(PreferencesTest, AStoreThatCannotStartForWantOfRoomSaysWhyAndKeepsItsValues) {
    {
        auto store = Preferences::Open(folder_);
        store->SetInt("coins", 77);
    }
    int pipe[2];
    ASSERT_EQ(0, ::pipe(pipe));
    // The limit is set in a child because it holds for a whole process and would hit the other
    // tests too.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG
        // instead, which the store can then report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        std::string error;
        auto store = Preferences::Open(folder_, &error);
        // The parent looks for the EFBIG text, so this word makes its check fail should the store
        // open after all.
        if (store) error = "opened";
        (void)!write(pipe[1], error.data(), error.size());
        // Leaves without running destructors or exit handlers, which belong to the parent's test
        // run.
        _exit(0);
    }
    // The parent must drop its own writing end, or read would wait forever if the child died
    // without a word.
    close(pipe[1]);
    std::string error(512, '\0');
    // A failed read returns -1, which is raised to 0 so that the resize leaves an empty string.
    error.resize(static_cast<size_t>(std::max<ssize_t>(0, read(pipe[0], error.data(), error.size()))));
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;

    auto store = Preferences::Open(folder_);
    ASSERT_TRUE(store);
    EXPECT_EQ(77, store->GetInt("coins"));
    EXPECT_TRUE(store->SetAside().empty()) << "a want of room is no damage";
}

// A child plays frames in which a purchase moves coins into items; it is killed at random moments. Whatever the
// moment, the store must hold whole frames: coins and items always add up, and every key agrees on the frame.
TEST_F(PreferencesTest, AKillLeavesOnlyWholeFrames) {
    constexpr int kTotal = 1000000;
    std::mt19937 random(12345);
    int lastFrame = -1;
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The parent holds no store at this point, since its own from the last round went out
            // of scope before the fork; otherwise the child would be refused.
            auto store = Preferences::Open(folder_);
            if (!store) _exit(3);
            // Goes on from the last saved frame, so the rounds build one long history in the same
            // file.
            for (int frame = store->GetInt("frame") + 1;; ++frame) {
                // Frame 7 writes 999993 coins and 7 items, which add up to kTotal again. A mix of
                // two frames would break the sum.
                store->SetInt("coins", kTotal - frame);
                store->SetText("log", std::to_string(frame));
                store->SetInt("items", frame);
                // A quarter of a whole number this small is exact in a float, so the check below
                // may compare for equality.
                store->SetFloat("frame seconds", frame * 0.25f);
                store->SetInt("frame", frame);
                store->Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2000, 40000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Makes sure the kill ended the child; one that left by itself, such as with code 3 when
        // the store did not open, would test nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        auto store = Preferences::Open(folder_);
        ASSERT_TRUE(store);
        int frame = store->GetInt("frame", -1);
        if (frame < 0) continue;  // killed before its first frame
        // Equal is allowed, because a child may be killed before it commits a new frame.
        EXPECT_GE(frame, lastFrame);
        EXPECT_EQ(store->GetInt("coins") + store->GetInt("items"), kTotal);
        EXPECT_EQ(store->GetInt("items"), frame);
        EXPECT_EQ(store->GetText("log"), std::to_string(frame));
        EXPECT_EQ(store->GetFloat("frame seconds"), frame * 0.25f);
        lastFrame = frame;
    }
    // Without this the test would pass even if every child had been killed before saving anything.
    EXPECT_GT(lastFrame, 0);
}

}  // namespace
}  // namespace mortwake
