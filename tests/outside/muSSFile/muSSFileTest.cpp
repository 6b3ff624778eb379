#include "outside/muSSFile/muSSFile.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

ISSFile* Open(const std::string& path, int nMode)
{
    ISSFile* pFile = nullptr;
    return ssFileOpen(path.c_str(), "Test", 0, nMode, &pFile) < 0 ? nullptr : pFile;
}

} // namespace

TEST(MuSSFile, EntriesWrittenComeBackWithTheirSizesAndNothingShowsBeforeRelease)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("list.muo");
    ISSFile* pFile = Open(path, SSFILE_MODE_CREATE);
    ASSERT_NE(pFile, nullptr);
    EXPECT_FALSE(pFile->Exists("FileHeadFileCount"));
    EXPECT_TRUE(pFile->Create("FileHeadFileCount"));
    EXPECT_TRUE(pFile->Exists("FileHeadFileCount"));
    const int nCount = 3;
    EXPECT_TRUE(pFile->Write("FileHeadFileCount", &nCount, sizeof(nCount)));
    const std::string text("a\0b", 3);
    EXPECT_TRUE(pFile->Write("Text", text.data(), 3));
    EXPECT_TRUE(pFile->Create("Empty"));
    // The path is taken only at the end, whole.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(pFile->Release());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    pFile = Open(path, SSFILE_MODE_READ);
    ASSERT_NE(pFile, nullptr);
    DWORD nSize = 0;
    EXPECT_TRUE(pFile->GetSize("FileHeadFileCount", &nSize));
    EXPECT_EQ(nSize, 4u);
    int nRead = 0;
    EXPECT_TRUE(pFile->Read("FileHeadFileCount", &nRead, 4, 0));
    EXPECT_EQ(nRead, 3);
    char buffer[4] = {};
    EXPECT_TRUE(pFile->Read("Text", buffer, 3, 0));
    EXPECT_EQ(std::string(buffer, 3), text);
    EXPECT_TRUE(pFile->Read("Text", buffer, 1, 2));
    EXPECT_EQ(buffer[0], 'b');
    // More than the entry holds, or past its end, is no read.
    EXPECT_FALSE(pFile->Read("Text", buffer, 4, 0));
    EXPECT_FALSE(pFile->Read("Text", buffer, 1, 3));
    EXPECT_TRUE(pFile->GetSize("Empty", &nSize));
    EXPECT_EQ(nSize, 0u);
    EXPECT_FALSE(pFile->GetSize("Missing", &nSize));
    EXPECT_FALSE(pFile->Read("Missing", buffer, 1, 0));
    // A file opened to read takes no writes.
    EXPECT_FALSE(pFile->Write("Text", "x", 1));
    EXPECT_TRUE(pFile->Release());
}

TEST(MuSSFile, ADiscardedFileLeavesWhatWasThereAndAReleasedOneReplacesIt)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("list.muo");
    ISSFile* pFile = Open(path, SSFILE_MODE_CREATE);
    ASSERT_NE(pFile, nullptr);
    pFile->Write("Old", "1", 1);
    ASSERT_TRUE(pFile->Release());

    pFile = Open(path, SSFILE_MODE_CREATE);
    ASSERT_NE(pFile, nullptr);
    pFile->Write("New", "2", 1);
    pFile->Discard();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    pFile = Open(path, SSFILE_MODE_READ);
    ASSERT_NE(pFile, nullptr);
    EXPECT_TRUE(pFile->Exists("Old"));
    EXPECT_FALSE(pFile->Exists("New"));
    pFile->Release();

    pFile = Open(path, SSFILE_MODE_CREATE);
    ASSERT_NE(pFile, nullptr);
    pFile->Write("New", "2", 1);
    ASSERT_TRUE(pFile->Release());
    pFile = Open(path, SSFILE_MODE_READ);
    ASSERT_NE(pFile, nullptr);
    EXPECT_FALSE(pFile->Exists("Old"));
    EXPECT_TRUE(pFile->Exists("New"));
    pFile->Release();
}

TEST(MuSSFile, MissingForeignAndUnknownOpensFail)
{
    zultest::CTempFolder folder;
    ISSFile* pFile = reinterpret_cast<ISSFile*>(1);
    EXPECT_LT(ssFileOpen(folder.File("none.muo").c_str(), "Test", 0, SSFILE_MODE_READ, &pFile), 0);
    EXPECT_EQ(pFile, nullptr);
    std::ofstream(folder.File("text.muo")) << "not a section file";
    EXPECT_LT(ssFileOpen(folder.File("text.muo").c_str(), "Test", 0, SSFILE_MODE_READ, &pFile), 0);
    EXPECT_LT(ssFileOpen(folder.File("x.muo").c_str(), "Test", 0, 3, &pFile), 0);
    EXPECT_LT(ssFileOpen(folder.File("no/such/folder/x.muo").c_str(), "Test", 0, SSFILE_MODE_CREATE, &pFile), 0);
    EXPECT_LT(ssFileOpen("", "Test", 0, SSFILE_MODE_CREATE, &pFile), 0);
    // Sections of one file are apart.
    const std::string path = folder.File("two.muo");
    ISSFile* pA = nullptr;
    ASSERT_GE(ssFileOpen(path.c_str(), "A", 0, SSFILE_MODE_CREATE, &pA), 0);
    pA->Write("Key", "1", 1);
    ASSERT_TRUE(pA->Release());
    ISSFile* pB = nullptr;
    ASSERT_GE(ssFileOpen(path.c_str(), "B", 0, SSFILE_MODE_READ, &pB), 0);
    EXPECT_FALSE(pB->Exists("Key"));
    pB->Release();
}
