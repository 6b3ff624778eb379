/*
 * Runs the tree watcher on real temporary folders and counts the calls its worker makes to a sink.
 * Names created, renamed or deleted at any depth must cause a call, while added file content must
 * not. The worker has its own thread, so the tests settle after a start and between changes before
 * they trust a count.
 */
#include "html/FolderTreeWatcher.h"

#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

class CCountingSink : public CFolderTreeSink {
public:
    void OnFolderTreeChanged() override { ++m_nCalls; }
    // Atomic because the watcher's worker raises it while the test thread reads and resets it.
    std::atomic<int> m_nCalls {0};
};

// Once the sink has been called or after two seconds.
bool WaitForCall(const CCountingSink& sink)
{
    for (int i = 0; i < 500 && sink.m_nCalls == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return sink.m_nCalls > 0;
}

// Long enough for a loaded machine's worker to be waiting again.
void Settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

} // namespace

TEST(FolderTreeWatcherTest, NamesChangedAnywhereInTheTreeCallTheSinkAndWritesDoNot)
{
    zultest::CTempFolder temp;
    std::filesystem::create_directories(temp.File("fav/deep/er"));
    std::ofstream(temp.File("fav/deep/er/old.mul")) << "a";
    // The sink is declared before the watcher, so it is destroyed after it and the watcher's
    // pointer to it stays valid.
    CCountingSink sink;
    CFolderTreeWatcher watcher;
    watcher.SetSink(&sink);
    watcher.SetFolder(ZulWindowsPath(temp.File("fav")));
    ASSERT_TRUE(watcher.Start());
    Settle();

    std::ofstream(temp.File("fav/deep/er/old.mul"), std::ios::app) << "more";
    Settle();
    EXPECT_EQ(sink.m_nCalls, 0) << "a write names nothing";

    // The order matters: the rename works on the file that the first row created.
    struct Change {
        const char* pszWhat;
        void (*change)(const zultest::CTempFolder&);
    } const changes[] = {
        {"a file created deep down", [](const zultest::CTempFolder& t) { std::ofstream(t.File("fav/deep/er/new.mul")) << ""; }},
        {"a file renamed", [](const zultest::CTempFolder& t) {
             std::filesystem::rename(t.File("fav/deep/er/new.mul"), t.File("fav/deep/er/renamed.mul"));
         }},
        {"a folder created", [](const zultest::CTempFolder& t) { std::filesystem::create_directory(t.File("fav/deep/F")); }},
        {"a file deleted", [](const zultest::CTempFolder& t) { std::filesystem::remove(t.File("fav/deep/er/old.mul")); }},
    };
    for (const Change& c : changes) {
        // The count is cleared just before the change. The pause at the end of the round lets
        // further calls for the same change arrive first, so they are not credited to the next
        // row.
        sink.m_nCalls = 0;
        c.change(temp);
        EXPECT_TRUE(WaitForCall(sink)) << c.pszWhat;
        Settle();
    }

    // A new folder stops the worker until the next start.
    watcher.SetFolder(ZulWindowsPath(temp.File("fav")));
    EXPECT_FALSE(watcher.IsRunning());
    sink.m_nCalls = 0;
    std::ofstream(temp.File("fav/unwatched.mul")) << "";
    Settle();
    EXPECT_EQ(sink.m_nCalls, 0);
}

TEST(FolderTreeWatcherTest, NoFolderStartsNothingAndAMissingOneNeverCalls)
{
    CCountingSink sink;
    CFolderTreeWatcher watcher;
    watcher.SetSink(&sink);
    // Without a folder the start fails. With one that does not exist it succeeds, so a true result
    // does not mean that anything is being watched.
    EXPECT_FALSE(watcher.Start());
    EXPECT_FALSE(watcher.IsRunning());

    zultest::CTempFolder temp;
    watcher.SetFolder(ZulWindowsPath(temp.File("missing")));
    EXPECT_TRUE(watcher.Start());
    // The worker looks for the folder as it starts: the folder comes after.
    Settle();
    std::filesystem::create_directory(temp.File("missing"));
    std::ofstream(temp.File("missing/a.mul")) << "";
    Settle();
    EXPECT_EQ(sink.m_nCalls, 0);
    watcher.Stop();
    EXPECT_FALSE(watcher.IsRunning());
}
