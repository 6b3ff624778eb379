/*
 * Exercises the store that holds one process's temporary pages: opening on first use, replacing
 * and deleting pages, recovering from a failed opening, and clearing away databases of ended runs.
 * The tests share a single store object, so the fixture deletes its database before each one. For
 * the runs of other terminals, the last test starts child processes that store a page, report
 * their database path through a file and then wait to be killed.
 */
#include "pages/store/TempPageStore.h"

#include "base/AppPaths.h"
#include "platform/core/PathMap.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

class TempPageStoreTest : public zultest::CProgramFolderTest {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base's, so the base's set-up has to be called by name.
        CProgramFolderTest::SetUpTestSuite();
        GetAppPaths()->Init(NULL);
    }

    void SetUp() override
    {
        ::CreateDirectory(GetAppPaths()->GetConfigFolder(), NULL);
        // The store object outlives each test; deleting its database makes the next data call open
        // a new, empty one.
        CTempPageStore::Instance().DeleteDb();
    }
};

// Returns the loaded bytes as text, empty if nothing was loaded. It reads from the current
// position, so it relies on the load leaving that at the start, and it drops the error text.
CString ReadBack(LPCTSTR pszName, BOOL* pbFound)
{
    CMemFile file;
    CString strErr;
    *pbFound = CTempPageStore::Instance().LoadFile(pszName, &file, strErr);
    CString strText;
    UINT n = static_cast<UINT>(file.GetLength());
    if (n > 0) {
        file.Read(strText.GetBuffer(static_cast<int>(n)), n);
        strText.ReleaseBuffer(static_cast<int>(n));
    }
    return strText;
}

} // namespace

TEST_F(TempPageStoreTest, OpensOnFirstUseAndAgainAfterTheFileIsDeleted)
{
    CTempPageStore& store = CTempPageStore::Instance();
    // A find result of 0 means the path begins with the test's own folder, not merely that it
    // contains it.
    ASSERT_EQ(0, store.GetDbPath().Find(ZulWindowsPath(File(""))));
    EXPECT_FALSE(store.DbExists());
    CMemFile file;
    file.Write("<Page/>", 7);
    CString strErr;
    ASSERT_TRUE(store.InsertFile("\\Config\\0.TMP", &file, strErr)) << (LPCTSTR)strErr;
    EXPECT_TRUE(store.DbExists());
    BOOL bFound = FALSE;
    EXPECT_EQ("<Page/>", ReadBack("\\Config\\0.TMP", &bFound));
    EXPECT_TRUE(bFound);

    ASSERT_TRUE(store.DeleteDb());
    EXPECT_FALSE(store.DbExists());
    // This load finds nothing, but it opens the store again, which is why the database file exists
    // afterwards.
    ReadBack("\\Config\\0.TMP", &bFound);
    EXPECT_FALSE(bFound);
    EXPECT_TRUE(store.DbExists());
}

TEST_F(TempPageStoreTest, UpdateReplacesAndDeleteRemoves)
{
    CTempPageStore& store = CTempPageStore::Instance();
    CMemFile file;
    file.Write("one", 3);
    CString strErr;
    ASSERT_TRUE(store.InsertFile("p", &file, strErr));
    // Takes the position back to zero, so the update stores "two" alone.
    file.SetLength(0);
    file.Write("two", 3);
    ASSERT_TRUE(store.UpdateFile("p", &file, strErr));
    BOOL bFound = FALSE;
    EXPECT_EQ("two", ReadBack("p", &bFound));
    ASSERT_TRUE(store.DeleteFile("p", strErr));
    ReadBack("p", &bFound);
    EXPECT_FALSE(bFound);
}

TEST_F(TempPageStoreTest, AReadOnlyFileLeftBehindIsStillDeleted)
{
    CTempPageStore& store = CTempPageStore::Instance();
    CMemFile file;
    file.Write("x", 1);
    CString strErr;
    ASSERT_TRUE(store.InsertFile("p", &file, strErr));
    // Closed first, so the attribute is set on a file the store no longer holds open.
    ASSERT_TRUE(store.CloseDb());
    EXPECT_TRUE(store.NeedsReopening());
    // Windows refuses to delete a file with this attribute, so DeleteDb has to cope with it to
    // return TRUE.
    ASSERT_TRUE(::SetFileAttributes(store.GetDbPath(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(store.DeleteDb());
    EXPECT_FALSE(store.DbExists());
    EXPECT_FALSE(store.IsOpened());
}

// An opening that fails is tried again at every data call; meanwhile the
// caller's error text and memory file stay as they were.
TEST_F(TempPageStoreTest, AStoreThatCannotOpenFailsQuietlyAndRecoversLater)
{
    CTempPageStore& store = CTempPageStore::Instance();
    // Only an empty folder can be removed this way, so it depends on the fixture having deleted
    // the database. Without the folder the store has nowhere to create its file.
    ASSERT_TRUE(::RemoveDirectory(GetAppPaths()->GetConfigFolder()));
    CMemFile file;
    file.Write("kept", 4);
    CString strErr = "before";
    EXPECT_FALSE(store.LoadFile("p", &file, strErr));
    EXPECT_EQ(strErr, "before");
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_TRUE(store.NeedsReopening());
    EXPECT_FALSE(store.InsertFile("p", &file, strErr));

    ASSERT_TRUE(::CreateDirectory(GetAppPaths()->GetConfigFolder(), NULL));
    // No explicit reopening is needed: the insert itself opens the database and prepares the
    // table.
    EXPECT_TRUE(store.InsertFile("p", &file, strErr));
    EXPECT_FALSE(store.NeedsReopening());
    EXPECT_TRUE(store.IsOpened() && store.IsTableReady());

    CMemFile missing;
    // The same promise holds when the store is open but has no such page: the nine bytes stay.
    missing.Write("as it was", 9);
    EXPECT_FALSE(store.LoadFile("never stored", &missing, strErr));
    EXPECT_EQ(missing.GetLength(), 9u);
}

// A second terminal on the same folder: it keeps a page in its own store
// until it is stopped.
ZUL_TEST_CHILD(KeepATempPage)
{
    // The child is a separate process, so the paths set up by the fixture do not exist in it.
    GetAppPaths()->Init(NULL);
    CMemFile file;
    file.Write("theirs", 6);
    CString strErr;
    if (!CTempPageStore::Instance().InsertFile("\\Config0.TMP", &file, strErr))
        return 1;
    // Written only after the insert succeeded, so a path in this file tells the parent that the
    // database is in place.
    std::ofstream(args.at(0)) << CTempPageStore::Instance().GetDbPath().GetString();
    // Keeps the process alive, and with it its claim to the store, until a signal ends it.
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

namespace {

// Starts a terminal that keeps a page in its store; the store's path.
std::string StartKeeping(const std::string& told, pid_t* pPid)
{
    *pPid = zultest::SpawnChild("KeepATempPage", {told});
    std::string path;
    // Polls in steps of one millisecond, so it gives up after 30000 tries, or about half a minute.
    // A child that failed to store its page ends here as well, with an empty path that the caller
    // asserts against.
    for (int nWait = 0; nWait < 30000 && (path = zultest::ReadAll(told)).empty(); ++nWait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ZulNativePath(path.c_str());
}

} // namespace

// Each terminal's history keeps its pages under the same names: a start
// deletes the stores of runs that ended, and leaves a running one's alone.
TEST_F(TempPageStoreTest, EachRunKeepsItsOwnStoreAndAStartDeletesOnlyEndedOnes)
{
    CTempPageStore& store = CTempPageStore::Instance();
    pid_t running = 0;
    const std::string runningStore = StartKeeping(File("running"), &running);
    pid_t killed = 0;
    const std::string killedStore = StartKeeping(File("killed"), &killed);
    // This signal cannot be handled, so the child gets no chance to delete its own database.
    kill(killed, SIGKILL);
    // Waiting collects the ended child, so it no longer lingers in the process table when the
    // store looks for ended runs.
    zultest::WaitChild(killed);
    ASSERT_FALSE(runningStore.empty());
    ASSERT_FALSE(killedStore.empty());

    CMemFile file;
    file.Write("ours", 4);
    CString strErr;
    // The same page name as in both children; reading "ours" back shows that the stores do not
    // mix.
    ASSERT_TRUE(store.InsertFile("\\Config0.TMP", &file, strErr));
    EXPECT_NE(ZulNativePath(store.GetDbPath()), runningStore);
    BOOL bFound = FALSE;
    EXPECT_EQ("ours", ReadBack("\\Config0.TMP", &bFound));

    const std::filesystem::path config = ZulNativePath(GetAppPaths()->GetConfigFolder());
    // Of the time all runs shared one store.
    std::ofstream(config / "MuTempFileSQLiteTW.db") << "old";
    std::ofstream(config / "Other.db") << "not a store";
    // Five databases are in the folder now. The killed child's, the old shared one and this
    // process's own go; the running child's and the unrelated file stay.
    store.DeleteEndedRunsDbs();
    // A set, because directory iteration promises no order.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(config))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{std::filesystem::path(runningStore).filename().string(), "Other.db"}));
    EXPECT_FALSE(store.DbExists());
    kill(running, SIGKILL);
    zultest::WaitChild(running);
    // Ended now, its store goes at the next start too; the folder is left as found.
    store.DeleteEndedRunsDbs();
    EXPECT_FALSE(std::filesystem::exists(runningStore));
    // The test that removes the configuration folder needs it empty, and the store leaves this
    // file alone.
    std::filesystem::remove(config / "Other.db");
}
