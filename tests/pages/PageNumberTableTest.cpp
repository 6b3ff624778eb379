#include "pages/PageNumberTable.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

CString FolderOf(const zultest::CTempFolder& folder)
{
    return folder.Path().c_str();
}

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
        EXPECT_EQ(line.rfind("\t<Page ID='" + std::to_string(nNext) + "' URL='", 0), 0u) << line;
        ++nNext;
    }
    EXPECT_EQ(nNext, 1000);
    EXPECT_NE(text.find("URL='C:\\A&amp;B\\It&apos;s &lt;here>.mup'"), std::string::npos);

    CPageNumberTable read;
    ASSERT_TRUE(read.SetFolderAndLoad(FolderOf(folder)));
    CString strUrl, strName;
    ASSERT_TRUE(read.GetEntry(500, strUrl, strName));
    EXPECT_STREQ(strUrl, strOdd);
    EXPECT_STREQ(strName, "It's <here>");
    EXPECT_TRUE(read.HasEntry(999));
    EXPECT_FALSE(read.HasEntry(499));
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
    EXPECT_EQ(table.FindFreeUserNumber(), 501);
    for (int n = 500; n <= 999; ++n)
        table.SetEntry(n, "C:\\P.mup");
    EXPECT_EQ(table.FindFreeUserNumber(), -1);
}
