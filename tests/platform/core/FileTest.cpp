#include "platform/core/File.h"
#include "platform/core/LastError.h"
#include "platform/core/MemFile.h"
#include "platform/core/MemoryException.h"
#include "platform/core/PathMap.h"
#include "platform/core/StdioFile.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void WriteAll(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// The system's backslash form of a native path.
CString Win(const std::string& nativePath)
{
    return ZulWindowsPath(nativePath);
}

// The exception's cause and the thread's last error of a failed Open.
std::pair<int, DWORD> OpenFailure(const std::string& nativePath, UINT nFlags)
{
    CFile file;
    CFileException error;
    SetLastError(0);
    if (file.Open(Win(nativePath), nFlags, &error))
        return {CFileException::none, 0};
    EXPECT_NE(error.m_lOsError, 0);
    EXPECT_FALSE(error.m_strFileName.IsEmpty());
    return {error.m_cause, GetLastError()};
}

} // namespace

TEST(FileTest, OpenFailuresGiveTheCauseWindowsGives)
{
    zultest::CTempFolder temp;
    std::filesystem::create_directory(temp.File("folder"));
    using Failure = std::pair<int, DWORD>;
    const Failure notFound{CFileException::fileNotFound, ERROR_FILE_NOT_FOUND};
    const Failure badPath{CFileException::badPath, ERROR_PATH_NOT_FOUND};
    const Failure denied{CFileException::accessDenied, ERROR_ACCESS_DENIED};
    struct Case {
        const char* name;
        UINT flags;
        Failure failure;
    } cases[] = {
        {"missing.txt", CFile::modeRead, notFound},
        {"nofolder/a.txt", CFile::modeRead, badPath},
        {"nofolder/a.txt", CFile::modeCreate | CFile::modeWrite, badPath},
        {"nofolder/a.txt", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, badPath},
        {"folder", CFile::modeRead, denied},
        {"folder", CFile::modeCreate | CFile::modeWrite, denied},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenFailure(temp.File(c.name), c.flags), c.failure) << c.name;

    if (geteuid() != 0) {
        WriteAll(temp.File("locked.txt"), "x");
        chmod(temp.File("locked.txt").c_str(), 0);
        EXPECT_EQ(OpenFailure(temp.File("locked.txt"), CFile::modeRead), denied);
    }
}

TEST(FileTest, TheOpeningConstructorThrows)
{
    zultest::CTempFolder temp;
    try {
        CFile file(Win(temp.File("missing.txt")), CFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e->m_lOsError, ENOENT);
        e->Delete();
    }
}

TEST(FileTest, OpensWithoutCaseAndNamesTheFileAsItIsOnDisk)
{
    zultest::CTempFolder temp;
    std::filesystem::create_directory(temp.File("data"));
    WriteAll(temp.File("data/a.txt"), "hello");
    CFile file;
    ASSERT_TRUE(file.Open(Win(temp.Path()) + "\\DATA\\A.TXT", CFile::modeRead));
    char text[8] = {};
    EXPECT_EQ(file.Read(text, sizeof(text)), 5u);
    EXPECT_STREQ(text, "hello");
    EXPECT_EQ(file.GetFilePath(), Win(temp.File("data/a.txt")));
    EXPECT_EQ(file.GetFileName(), "a.txt");
    EXPECT_EQ(file.GetFileTitle(), "a");
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    EXPECT_TRUE(file.GetFilePath().IsEmpty());
}

TEST(FileTest, ReadWriteSeekAndLengthInPlace)
{
    zultest::CTempFolder temp;
    CFile file(Win(temp.File("a.bin")), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    char tail[8] = {};
    EXPECT_EQ(file.Read(tail, 8), 4u);
    EXPECT_STREQ(tail, "6789");
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    EXPECT_EQ(file.Seek(3, CFile::current), 5u);
    file.SetLength(3);
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_EQ(file.SeekToEnd(), 3u);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
    try {
        file.Seek(-1, CFile::begin);
        FAIL() << "seek before the start";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    file.Close();
    EXPECT_EQ(zultest::ReadAll(temp.File("a.bin")), "012");

    CFile reader(Win(temp.File("a.bin")), CFile::modeRead);
    try {
        reader.Write("x", 1);
        FAIL() << "wrote through a read-only file";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        e->Delete();
    }
}

TEST(FileTest, CreatingReplacesTheOldContentOnlyOnClose)
{
    zultest::CTempFolder temp;
    std::string path = temp.File("a.txt");
    WriteAll(path, "old");
    chmod(path.c_str(), 0600);

    CFile file(Win(path), CFile::modeCreate | CFile::modeReadWrite);
    file.Write("new content", 11);
    EXPECT_EQ(zultest::ReadAll(path), "old");
    file.SeekToBegin();
    char head[4] = {};
    EXPECT_EQ(file.Read(head, 3), 3u);
    EXPECT_STREQ(head, "new");
    file.Close();
    EXPECT_EQ(zultest::ReadAll(path), "new content");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a private file stays private";

    {
        CFile aborted(Win(path), CFile::modeCreate | CFile::modeWrite);
        aborted.Write("torn", 4);
        aborted.Abort();
    }
    EXPECT_EQ(zultest::ReadAll(path), "new content");

    {
        CFile dropped(Win(path), CFile::modeCreate | CFile::modeWrite);
        dropped.Write("saved by the destructor", 23);
    }
    EXPECT_EQ(zultest::ReadAll(path), "saved by the destructor");

    try {
        CFile failing(Win(path), CFile::modeCreate | CFile::modeWrite);
        failing.Write("half", 4);
        AfxThrowFileException(CFileException::diskFull, ENOSPC, failing.GetFilePath());
    } catch (CFileException* e) {
        e->Delete();
    }
    EXPECT_EQ(zultest::ReadAll(path), "saved by the destructor") << "a save cut by an exception is discarded";

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1) << "no temporary left";
}

TEST(FileTest, ANewFileGetsTheUsualMode)
{
    zultest::CTempFolder temp;
    mode_t mask = umask(022);
    CFile(Win(temp.File("new.txt")), CFile::modeCreate | CFile::modeWrite).Close();
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat(temp.File("new.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(FileTest, StatusRenameAndRemove)
{
    zultest::CTempFolder temp;
    WriteAll(temp.File("a.txt"), "12345");
    WriteAll(temp.File("b.txt"), "b");
    std::filesystem::create_directory(temp.File("Sub"));

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(Win(temp.Path()) + "\\A.TXT", status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(status.m_attribute & CFile::directory, 0);
    EXPECT_STREQ(status.m_szFullName, Win(temp.File("a.txt")).GetString());
    EXPECT_GT(status.m_mtime.GetTime(), 0);
    ASSERT_TRUE(CFile::GetStatus(Win(temp.File("sub")), status));
    EXPECT_NE(status.m_attribute & CFile::directory, 0);
    EXPECT_FALSE(CFile::GetStatus(Win(temp.File("missing")), status));

    auto causeOf = [](auto action) {
        try {
            action();
        } catch (CFileException* e) {
            int cause = e->m_cause;
            e->Delete();
            return cause;
        }
        return static_cast<int>(CFileException::none);
    };
    EXPECT_EQ(causeOf([&] { CFile::Rename(Win(temp.File("a.txt")), Win(temp.File("b.txt"))); }),
              CFileException::accessDenied)
        << "as MoveFile, an existing target is not replaced";
    EXPECT_EQ(zultest::ReadAll(temp.File("b.txt")), "b");
    EXPECT_EQ(causeOf([&] { CFile::Rename(Win(temp.File("A.txt")), Win(temp.File("sub/c.txt"))); }),
              CFileException::none);
    EXPECT_EQ(zultest::ReadAll(temp.File("Sub/c.txt")), "12345");
    EXPECT_EQ(causeOf([&] { CFile::Remove(Win(temp.File("SUB/C.TXT"))); }), CFileException::none);
    EXPECT_FALSE(std::filesystem::exists(temp.File("Sub/c.txt")));
    EXPECT_EQ(causeOf([&] { CFile::Remove(Win(temp.File("missing.txt"))); }), CFileException::fileNotFound);
    EXPECT_EQ(causeOf([&] { CFile::Remove(Win(temp.File("Sub"))); }), CFileException::accessDenied);
}

TEST(FileTest, LockedRangesExcludeOtherOpenings)
{
    zultest::CTempFolder temp;
    WriteAll(temp.File("shared.dat"), std::string(100, 'x'));
    CFile first(Win(temp.File("shared.dat")), CFile::modeReadWrite);
    CFile second(Win(temp.File("shared.dat")), CFile::modeReadWrite);
    first.LockRange(10, 20);
    second.LockRange(30, 10);
    try {
        second.LockRange(25, 10);
        FAIL() << "two openings locked one range";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::lockViolation);
        e->Delete();
    }
    first.UnlockRange(10, 20);
    second.LockRange(25, 5);

    std::unique_ptr<CFile> copy(first.Duplicate());
    copy->Seek(7, CFile::begin);
    EXPECT_EQ(first.GetPosition(), 7u) << "a duplicate shares the position";
}

// Saves one of two contents over the file, alternately, until killed.
ZUL_TEST_CHILD(SaveForever)
{
    const std::string& path = args.at(0);
    for (int round = 0;; ++round) {
        std::string content(round % 2 ? 384 << 10 : 256 << 10, round % 2 ? 'b' : 'a');
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        for (size_t done = 0; done < content.size(); done += 16 * 1024)
            file.Write(content.data() + done, 16 * 1024);
        file.Close();
        if (round == 0)
            WriteAll(path + ".started", "1");
    }
}

// Every kill lands in some save; the next save, the next child's or ours,
// removes the temporary file the killed one left.
TEST(FileTest, AKilledSaveLeavesTheOldOrTheNewFileAndNoTemporaryAfterTheNextSave)
{
    zultest::CTempFolder temp;
    std::string path = temp.File("big.dat");
    const std::string small(256 << 10, 'a');
    const std::string large(384 << 10, 'b');
    WriteAll(path, small);
    std::mt19937 random(std::random_device{}());
    int torn = 0;
    for (int round = 0; round < 200; ++round) {
        std::filesystem::remove(path + ".started");
        pid_t child = zultest::SpawnChild("SaveForever", {path});
        ASSERT_GT(child, 0);
        for (int wait = 0; wait < 30000 && !std::filesystem::exists(path + ".started"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(std::filesystem::exists(path + ".started")) << "the child never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        kill(child, SIGKILL);
        ASSERT_EQ(zultest::WaitChild(child), 128 + SIGKILL);
        std::string content = zultest::ReadAll(path);
        torn += content != small && content != large;
    }
    EXPECT_EQ(torn, 0) << "torn files";
    std::filesystem::remove(path + ".started");
    CFile(Win(path), CFile::modeCreate | CFile::modeWrite).Close();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"big.dat"});
}

TEST(StdioFileTest, ReadsLinesOfCrLfAndLfFiles)
{
    zultest::CTempFolder temp;
    const char* contents[] = {"one\r\ntwo\r\n\r\nlast", "one\ntwo\n\nlast"};
    for (UINT mode : {CFile::typeText, CFile::typeBinary}) {
        for (const char* content : contents) {
            WriteAll(temp.File("lines.txt"), content);
            CStdioFile file(Win(temp.File("lines.txt")), CFile::modeRead | mode);
            CString line;
            std::vector<std::string> lines;
            while (file.ReadString(line))
                lines.push_back(line.GetString());
            EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"})) << content;
            EXPECT_FALSE(file.ReadString(line));
            EXPECT_TRUE(line.IsEmpty());
        }
    }
}

TEST(StdioFileTest, BufferedLinesKeepTheirNewlineAndTheirLimit)
{
    zultest::CTempFolder temp;
    WriteAll(temp.File("lines.txt"), "abcdef\r\nxy\n");
    CStdioFile file(Win(temp.File("lines.txt")), CFile::modeRead);
    char buffer[5];
    EXPECT_STREQ(file.ReadString(buffer, sizeof(buffer)), "abcd");
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_STREQ(file.ReadString(buffer, sizeof(buffer)), "ef\n");
    EXPECT_STREQ(file.ReadString(buffer, sizeof(buffer)), "xy\n");
    EXPECT_EQ(file.ReadString(buffer, sizeof(buffer)), nullptr);
}

TEST(StdioFileTest, TextModeWritesCrLfAndBinaryWritesBytes)
{
    zultest::CTempFolder temp;
    {
        CStdioFile text(Win(temp.File("text.txt")), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        text.WriteString("a\nb\n");
        CStdioFile binary(Win(temp.File("binary.txt")), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        binary.WriteString("a\nb\n");
    }
    EXPECT_EQ(zultest::ReadAll(temp.File("text.txt")), "a\r\nb\r\n");
    EXPECT_EQ(zultest::ReadAll(temp.File("binary.txt")), "a\nb\n");

    char back[8] = {};
    CStdioFile text(Win(temp.File("text.txt")), CFile::modeRead);
    EXPECT_EQ(text.Read(back, sizeof(back)), 4u);
    EXPECT_STREQ(back, "a\nb\n");
    CStdioFile binary(Win(temp.File("text.txt")), CFile::modeRead | CFile::typeBinary);
    EXPECT_EQ(binary.Read(back, sizeof(back)), 6u);
}

TEST(StdioFileTest, WritingAfterReadingWritesWhereReadingStopped)
{
    zultest::CTempFolder temp;
    WriteAll(temp.File("log.txt"), "first\nsecond\n");
    CStdioFile file(Win(temp.File("log.txt")), CFile::modeReadWrite | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    file.WriteString("SECOND\n");
    file.Close();
    EXPECT_EQ(zultest::ReadAll(temp.File("log.txt")), "first\nSECOND\n");
}

TEST(MemFileTest, GrowsSeeksAndReadsBack)
{
    CMemFile file(16);
    std::string data(100, 'x');
    file.Write(data.data(), 100);
    EXPECT_EQ(file.GetLength(), 100u);
    file.Seek(10, CFile::end);
    file.Write("!", 1);
    EXPECT_EQ(file.GetLength(), 111u);
    file.Seek(-11, CFile::end);
    char gap[11];
    EXPECT_EQ(file.Read(gap, sizeof(gap)), 11u);
    EXPECT_EQ(std::string(gap, 11), std::string(10, '\0') + "!");
    EXPECT_EQ(file.Read(gap, sizeof(gap)), 0u);
    file.SetLength(5);
    EXPECT_EQ(file.GetPosition(), 5u);

    UINT length = static_cast<UINT>(file.GetLength());
    BYTE* buffer = file.Detach();
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), "xxxxx");
    EXPECT_EQ(file.GetLength(), 0u);
    free(buffer);
}

TEST(MemFileTest, AFixedBufferIsTheContentAndCannotGrow)
{
    BYTE bytes[4] = {'a', 'b', 'c', 'd'};
    CMemFile file(bytes, sizeof(bytes));
    EXPECT_EQ(file.GetLength(), 4u);
    file.Seek(1, CFile::begin);
    file.Write("X", 1);
    EXPECT_EQ(bytes[1], 'X');
    file.SeekToEnd();
    try {
        file.Write("overflow", 8);
        FAIL() << "a fixed buffer grew";
    } catch (CMemoryException* e) {
        e->Delete();
    }
    EXPECT_EQ(file.Detach(), bytes);
}
