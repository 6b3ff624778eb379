/*
 * Checks the table that gives pages their numbers, and its file PageNo.xml. Numbers 500 to 999
 * belong to the user and are saved; system pages lie outside them and are cleared separately. The
 * tests change a table, save it and read the file through a second table or as text, including two
 * tables that share one folder and a file that does not parse.
 */
#include "pages/PageNumberTable.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

CString FolderOf(const zultest::CTempFolder& folder)
{
    return folder.Path().c_str();
}

// Text mode turns the platform's line ends into a plain newline, so the searches need only one
// form.
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(PageNumberTable, SaveWritesEveryUserNumberInOrderAndReadsEscapedAddressesBack)
{
    zultest::CTempFolder folder;
    CPageNumberTable table;
    // The folder has no file yet, so the result is not checked; the call is needed because Save
    // takes no folder of its own.
    table.SetFolderAndLoad(FolderOf(folder));
    const CString strOdd = "C:\\A&B\\It's <here>.mup";
    table.SetEntry(500, strOdd);
    table.SetEntry(999, "C:\\Last.mup");
    // Outside the user's numbers nothing is taken.
    table.SetEntry(499, "C:\\Program.mup");
    ASSERT_TRUE(table.Save());

    const std::string text = ReadAll(folder.File("PageNo.xml"));
    std::istringstream lines(text);
    std::string line;
    int nNext = 500;
    while (std::getline(lines, line)) {
        if (line.find("<Page ") == std::string::npos)
            continue;
        // rfind with position 0 tests only the start of the line, so each Page line must begin
        // with the next number, including those without a page.
        EXPECT_EQ(line.rfind("\t<Page ID='" + std::to_string(nNext) + "' URL='", 0), 0u) << line;
        ++nNext;
    }
    // The 500 lines run from 500 to 999, which leaves the counter at 1000.
    EXPECT_EQ(nNext, 1000);
    EXPECT_NE(text.find("URL='C:\\A&amp;B\\It&apos;s &lt;here>.mup'"), std::string::npos);

    CPageNumberTable read;
    ASSERT_TRUE(read.SetFolderAndLoad(FolderOf(folder)));
    CString strUrl, strName;
    ASSERT_TRUE(read.GetEntry(500, strUrl, strName));
    EXPECT_STREQ(strUrl, strOdd);
    // The name is derived from the address: folder and extension are cut off, and the escaped
    // characters are back.
    EXPECT_STREQ(strName, "It's <here>");
    EXPECT_TRUE(read.HasEntry(999));
    EXPECT_FALSE(read.HasEntry(499));
}

// Two terminals give pages numbers in one folder: each save keeps the
// numbers the other gave or cleared since, but those it changed itself.
TEST(PageNumberTable, EachTerminalsSaveKeepsTheNumbersTheOtherSaved)
{
    zultest::CTempFolder folder;
    CPageNumberTable first;
    first.SetFolderAndLoad(FolderOf(folder));
    first.SetEntry(500, "C:\\Pages\\Old.mup");
    first.SetEntry(503, "C:\\Pages\\Gone.mup");
    ASSERT_TRUE(first.Save());
    // The second table loads 500 and 503 here, before either makes its next changes, so each later
    // works from an outdated copy.
    CPageNumberTable second;
    second.SetFolderAndLoad(FolderOf(folder));

    first.SetEntry(501, "C:\\Pages\\First.mup");
    first.SetEntry(504, "C:\\Pages\\Both1.mup");
    second.SetEntry(502, "C:\\Pages\\Second.mup");
    second.SetEntry(503, CString());
    second.SetEntry(504, "C:\\Pages\\Both2.mup");
    ASSERT_TRUE(first.Save());
    // The second save meets a file with 500, 501, 503 and 504=Both1. It keeps 500 and 501, adds
    // its own 502, removes 503, which it cleared, and puts Both2 over 504, so the later save wins
    // where both changed a number.
    ASSERT_TRUE(second.Save());

    CPageNumberTable read;
    ASSERT_TRUE(read.SetFolderAndLoad(FolderOf(folder)));
    // The second table is checked along with the file, because its save must also bring 501 into
    // its own memory.
    for (CPageNumberTable* pTable : {&read, &second}) {
        std::string numbers;
        for (int n = 500; n < 510; ++n) {
            CString strUrl, strName;
            if (pTable->HasEntry(n) && pTable->GetEntry(n, strUrl, strName))
                numbers += std::to_string(n) + "=" + strName.GetString() + " ";
        }
        EXPECT_EQ(numbers, "500=Old 501=First 502=Second 504=Both2 ");
    }
}

TEST(PageNumberTable, TheFreeNumberIsTheLowestUserNumberWithoutAPage)
{
    CPageNumberTable table;
    EXPECT_EQ(table.FindFreeUserNumber(), 500);
    for (int n = 500; n <= 502; ++n)
        table.SetEntry(n, "C:\\P.mup");
    EXPECT_EQ(table.FindFreeUserNumber(), 503);
    // An empty address frees the number again.
    table.SetEntry(501, "");
    // The search takes the lowest gap: 501 is free again and comes before the still unused 503.
    EXPECT_EQ(table.FindFreeUserNumber(), 501);
    for (int n = 500; n <= 999; ++n)
        table.SetEntry(n, "C:\\P.mup");
    // With all 500 numbers taken there is none to offer, and -1 lies outside the valid numbers.
    EXPECT_EQ(table.FindFreeUserNumber(), -1);
}

// Only the whole number 500 to 999 is a user number; a file that does not
// parse is set aside, so that the next save does not lose it.
TEST(PageNumberTable, LoadTakesWholeUserNumbersAndSetsADamagedFileAside)
{
    zultest::CTempFolder folder;
    // 66036 is 65536 + 500 and would turn into 500 if cut to 16 bits; 499 and 1000 lie just
    // outside the range on either side.
    std::ofstream(folder.File("PageNo.xml")) << "<Configuration><Page ID='66036' URL='a.mup'/>"
                                                "<Page ID='499' URL='b.mup'/><Page ID='500' URL='c.mup'/>"
                                                "<Page ID='999' URL='d.mup'/><Page ID='1000' URL='e.mup'/>"
                                                "<Page ID='501x' URL='f.mup'/></Configuration>";
    CPageNumberTable table;
    ASSERT_TRUE(table.SetFolderAndLoad(FolderOf(folder)));
    for (int n : {499, 501, 1000})
        EXPECT_FALSE(table.HasEntry(n)) << n;
    EXPECT_TRUE(table.HasEntry(500));
    EXPECT_TRUE(table.HasEntry(999));
    // This also shows that 501x was not read as 501.
    EXPECT_EQ(table.FindFreeUserNumber(), 501);

    std::ofstream(folder.File("PageNo.xml")) << "<Configuration><Page";
    EXPECT_FALSE(table.Load());
    // A failed load leaves no page of the earlier one behind.
    EXPECT_FALSE(table.HasEntry(500));
    // The prefix ends in a dot, so it matches only a file renamed with something after PageNo.xml,
    // not PageNo.xml itself. Exactly one such file may exist.
    int nAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        nAside += entry.path().filename().string().rfind("PageNo.xml.", 0) == 0;
    EXPECT_EQ(nAside, 1);

    // One system and one user page are set, so that each clearing can be seen to leave the other
    // kind alone.
    table.SetSystemPage(3, "page://x", "x");
    table.SetEntry(600, "y.mup");
    table.ClearSystemPages();
    EXPECT_FALSE(table.HasEntry(3));
    EXPECT_TRUE(table.HasEntry(600));
    table.ClearUserPages();
    EXPECT_FALSE(table.HasEntry(600));
}

TEST(PageNumberTable, ReplaceInFileRewritesEveryLineAndNothingWithoutAFile)
{
    zultest::CTempFolder folder;
    CPageNumberTable table;
    // There is nothing to rewrite yet, and the call must not create a file. It also leaves the
    // table with this folder, which the Save below relies on.
    table.ReplaceInFile("Shared", "Mine", FolderOf(folder));
    EXPECT_FALSE(std::filesystem::exists(folder.File("PageNo.xml")));
    table.SetEntry(500, "C:\\Shared\\A.mup");
    table.SetEntry(501, "C:\\Shared\\B.mup");
    ASSERT_TRUE(table.Save());
    // The appended line starts with spaces and has no line end, so the rewrite has to trim it and
    // add one.
    std::ofstream(folder.File("PageNo.xml"), std::ios::app) << "  <!-- Shared -->";
    table.ReplaceInFile("Shared", "Mine", FolderOf(folder));
    const std::string text = ReadAll(folder.File("PageNo.xml"));
    EXPECT_EQ(text.find("Shared"), std::string::npos) << text;
    EXPECT_NE(text.find("\n<!-- Mine -->\n"), std::string::npos) << "a last line without its end is trimmed too";
    // A fresh table reads the rewritten file, which shows that it still parses and that the
    // address itself changed.
    CPageNumberTable read;
    ASSERT_TRUE(read.SetFolderAndLoad(FolderOf(folder)));
    CString strUrl, strName;
    ASSERT_TRUE(read.GetEntry(501, strUrl, strName));
    EXPECT_EQ(strUrl, "C:\\Mine\\B.mup");
}
