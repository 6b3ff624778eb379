/*
 * Checks that folder changes reach a window as posted messages whose wParam tells a file name, a
 * folder name and a write apart. A spy on the window collects the messages, and WaitFor pumps the
 * queue until the wanted code has come, then hands back what it saw and empties the spy. The
 * watcher works on a thread of its own, so the fixed pauses give it time to arm before a change is
 * made.
 */
#include "html/FolderWatcher.h"

#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

class FolderWatcherTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The window and its spy must exist before the watcher starts, since its worker posts to
        // that window.
        m_hwnd = zultest::CreatePlainWindow(WS_OVERLAPPED);
        ASSERT_NE(m_hwnd, nullptr);
        m_spy = std::make_unique<CMessageSpy>(m_hwnd);
        std::filesystem::create_directories(m_temp.File("one/sub"));
        std::filesystem::create_directories(m_temp.File("two"));
        m_watcher.SetWindow(m_hwnd);
        m_watcher.SetFolder(ZulWindowsPath(m_temp.File("one")));
        ASSERT_TRUE(m_watcher.Start());
        // The worker arms its notifications as it starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    void TearDown() override
    {
        // The worker is stopped first so that it cannot post to a window that is gone. The spy is
        // dropped while its window still exists.
        m_watcher.Stop();
        m_spy.reset();
        ::DestroyWindow(m_hwnd);
        CHeadlessDesktop::TearDown();
    }

    // The changes posted, once a change of the kind has come or after two seconds.
    std::vector<WPARAM> WaitFor(WPARAM change)
    {
        std::vector<WPARAM> changes;
        for (int i = 0; i < 200; ++i) {
            PumpUntilIdle();
            // The spy keeps its messages between rounds, so the result is built anew each time.
            // Without this, a message seen in two rounds would be returned twice.
            changes.clear();
            for (const CSpiedMessage& message : m_spy->Messages())
                if (message.message == WM_ZUL_FOLDERCHANGED)
                    changes.push_back(message.wParam);
            if (std::find(changes.begin(), changes.end(), change) != changes.end())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Clearing here keeps the codes of one change from being taken for the next. The result
        // may hold other codes besides the wanted one.
        m_spy->Clear();
        return changes;
    }
    static bool Has(const std::vector<WPARAM>& changes, WPARAM change)
    {
        return std::find(changes.begin(), changes.end(), change) != changes.end();
    }

    zultest::CTempFolder m_temp;
    HWND m_hwnd = nullptr;
    std::unique_ptr<CMessageSpy> m_spy;
    CFolderWatcher m_watcher;
};

} // namespace

TEST_F(FolderWatcherTest, EachKindOfChangeIsPostedAsItsOwnCode)
{
    // The file is created with content, so a write may be posted as well. For that reason the test
    // rules out the folder code and says nothing about writes.
    std::ofstream(m_temp.File("one/a.log")) << "x";
    std::vector<WPARAM> changes = WaitFor(FOLDERCHANGE_FILENAME);
    EXPECT_TRUE(Has(changes, FOLDERCHANGE_FILENAME));
    EXPECT_FALSE(Has(changes, FOLDERCHANGE_DIRNAME));

    // The file exists by now, so adding to it changes no name and the file name code must be
    // absent.
    std::ofstream(m_temp.File("one/a.log"), std::ios::app) << "more";
    changes = WaitFor(FOLDERCHANGE_WRITE);
    EXPECT_TRUE(Has(changes, FOLDERCHANGE_WRITE));
    EXPECT_FALSE(Has(changes, FOLDERCHANGE_FILENAME));

    std::filesystem::rename(m_temp.File("one/sub"), m_temp.File("one/moved"));
    changes = WaitFor(FOLDERCHANGE_DIRNAME);
    EXPECT_TRUE(Has(changes, FOLDERCHANGE_DIRNAME));
    EXPECT_TRUE(IsExistingFolder(ZulWindowsPath(m_temp.File("one/moved"))));
    // The path exists but is a file, which does not count as a folder.
    EXPECT_FALSE(IsExistingFolder(ZulWindowsPath(m_temp.File("one/a.log"))));
}

// A refresh moves the watch to the folder set now; a stop waits for the worker.
TEST_F(FolderWatcherTest, ARefreshWatchesTheNewFolder)
{
    // The worker is still running on "one". The new folder takes effect through the refresh,
    // without a stop and a start.
    m_watcher.SetFolder(ZulWindowsPath(m_temp.File("two")));
    m_watcher.Refresh();
    // Time for a loaded machine's worker to watch the new folder.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The old folder is changed first and found silent. The same kind of change in the new folder
    // is then reported, which shows that the watch has moved and not just ended.
    std::ofstream(m_temp.File("one/old.log")) << "x";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PumpUntilIdle();
    EXPECT_EQ(m_spy->Count(WM_ZUL_FOLDERCHANGED), 0) << "the old folder is no longer watched";
    std::ofstream(m_temp.File("two/new.log")) << "x";
    EXPECT_TRUE(Has(WaitFor(FOLDERCHANGE_FILENAME), FOLDERCHANGE_FILENAME));
    m_watcher.Stop();
    EXPECT_FALSE(m_watcher.IsRunning());
    // Messages posted before the stop may still be in the queue. They are delivered and discarded
    // here, so the final count covers nothing but the time after it.
    PumpUntilIdle();
    m_spy->Clear();
    std::ofstream(m_temp.File("two/after.log")) << "x";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PumpUntilIdle();
    EXPECT_EQ(m_spy->Count(WM_ZUL_FOLDERCHANGED), 0);
}
