/*
 * Checks the helpers for program paths, file kinds and deleting by pattern against real files in
 * temporary folders. The functions take Windows paths while the tests create files by their native
 * ones, so ZulWindowsPath converts between the two. All tests share one program folder, named by
 * ZUL_HOME.
 */
#include "base/FileUtil.h"

#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class FileUtilTest : public ::testing::Test {
protected:
    // GetAppPath is worked out once per process: every test shares one root.
    static void SetUpTestSuite()
    {
        s_root = new zultest::CTempFolder;
        // The variable is set before the reset, so that the paths worked out afterwards use the
        // test folder.
        setenv("ZUL_HOME", s_root->Path().c_str(), 1);
        ZulResetAppPaths();
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    static zultest::CTempFolder* s_root;
};

zultest::CTempFolder* FileUtilTest::s_root = nullptr;

}

// Whatever the instance: the program folder the platform keeps, which a
// test's own folder replaces once the platform's folders are reset.
TEST_F(FileUtilTest, AppPathIsTheWritableRootWhateverTheInstance)
{
    CString strRoot = ZulWindowsPath(s_root->Path());
    EXPECT_EQ(GetAppPath(NULL), strRoot);
    // A handle of 1 is no real module; the same answer shows that the instance plays no part.
    EXPECT_EQ(GetAppPath(reinterpret_cast<HINSTANCE>(1)), strRoot);
    // The program path has no closing backslash, but the data and sound paths below do.
    EXPECT_NE(strRoot.Right(1), "\\");

    zultest::CTempFolder other;
    setenv("ZUL_HOME", other.Path().c_str(), 1);
    ZulResetAppPaths();
    EXPECT_EQ(GetAppPath(NULL), ZulWindowsPath(other.Path()));
    // The other folder is local to this test, so the shared root has to be put back for the tests
    // that follow.
    setenv("ZUL_HOME", s_root->Path().c_str(), 1);
    ZulResetAppPaths();

    EXPECT_EQ(GetUserDataPath(NULL), strRoot + "\\user\\data\\");
    EXPECT_EQ(GetUserSoundPath(NULL), strRoot + "\\User\\Sound\\");
}

TEST_F(FileUtilTest, ExeExtensionNeedsNoDot)
{
    // Just the last three letters count, in either case: "fooexe" passes without a dot, and "ex"
    // is too short to hold them.
    struct {
        LPCTSTR path;
        BOOL expected;
    } cases[] = {{"setup.EXE", TRUE}, {"fooexe", TRUE}, {"a.ex", FALSE}, {"", FALSE}, {"ex", FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(HasExeExtension(c.path), c.expected) << c.path;
}

TEST_F(FileUtilTest, FilesAndFolders)
{
    std::string folder = s_root->File("Kinds");
    mkdir(folder.c_str(), 0700);
    Touch(folder + "/a.txt");
    CString strFolder = ZulWindowsPath(folder);
    EXPECT_TRUE(IsDirectory(strFolder));
    EXPECT_FALSE(FileExists(strFolder));
    // The file on disk is a.txt: names are found whatever their case, even on a file system that
    // tells cases apart.
    EXPECT_TRUE(FileExists(strFolder + "\\A.TXT"));
    EXPECT_FALSE(IsDirectory(strFolder + "\\a.txt"));
    EXPECT_FALSE(IsDirectory(strFolder + "\\missing"));
    EXPECT_FALSE(FileExists(strFolder + "\\missing"));
}

TEST_F(FileUtilTest, OpenForExecuteTakesBareNamesUnderTheProgramFolder)
{
    Touch(s_root->File("tool.exe"));
    // A name without a folder is looked up in the program folder, whatever the current directory
    // is.
    EXPECT_TRUE(CanOpenForExecute("tool.exe"));
    EXPECT_TRUE(CanOpenForExecute(GetAppPath(NULL) + "\\tool.exe"));
    EXPECT_FALSE(CanOpenForExecute("missing.exe"));
    EXPECT_FALSE(CanOpenForExecute(""));

    // This test program runs: its image is busy.
    char szSelf[4096] = {};
    // readlink adds no terminating zero; the zeroed buffer and the size less one make sure there
    // is one.
    ASSERT_GT(readlink("/proc/self/exe", szSelf, sizeof(szSelf) - 1), 0);
    EXPECT_FALSE(CanOpenForExecute(ZulWindowsPath(szSelf)));
}

TEST_F(FileUtilTest, DeleteFilesByPatternLeavesTheRest)
{
    std::string folder = s_root->File("Purge");
    mkdir(folder.c_str(), 0700);
    Touch(folder + "/a.tmp");
    Touch(folder + "/b.TMP");
    Touch(folder + "/keep.log");
    CString strFolder = ZulWindowsPath(folder);
    DeleteFilesInFolder(strFolder, "*.tmp");
    EXPECT_FALSE(Exists(folder + "/a.tmp"));
    EXPECT_FALSE(Exists(folder + "/b.TMP"));
    EXPECT_TRUE(Exists(folder + "/keep.log"));

    // "*.*" lists "." and ".." and sub-folders too; the files still go.
    mkdir((folder + "/sub").c_str(), 0700);
    Touch(folder + "/sub/inner.txt");
    Touch(folder + "/c.dat");
    // The folder may be given with or without a closing backslash.
    DeleteFilesInFolder(strFolder + "\\", "*.*");
    EXPECT_FALSE(Exists(folder + "/keep.log"));
    EXPECT_FALSE(Exists(folder + "/c.dat"));
    // Deleting does not go down into sub-folders.
    EXPECT_TRUE(Exists(folder + "/sub/inner.txt"));

    // There is nothing to compare here: a missing folder just has to be survived.
    DeleteFilesInFolder(strFolder + "\\missing", "*.*");
}
