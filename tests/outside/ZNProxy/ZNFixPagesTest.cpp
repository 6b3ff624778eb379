/*
 * Checks the fixed text pages of Hong Kong quotes: the groups that list them, the symbols that
 * name them and the text itself. The group tests walk from the root through the sub-groups to the
 * page symbols, while the tests that read pages first connect a simulated market at a fixed time
 * and end it with ZNFini. A page is one run of bytes without line breaks, so the tests cut rows
 * out by offset: row 0 is the title, row 1 a rule, row 2 the column titles, and the listings start
 * at row 3.
 */
#include "outside/ZNProxy/ZNFixPages.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The call allocates the block and the caller has to free it, so the entries are copied out before
// ZNFreeBuffer. A null block gives an empty vector whatever the count says.
std::vector<ZNGroupEntry> SubGroups(int nID, const char* pszCode)
{
    void* pBlock = nullptr;
    int nCount = -1;
    EXPECT_TRUE(ZNGetSubGroup(nID, pszCode, &pBlock, &nCount)) << nID;
    const auto* pEntries = static_cast<const ZNGroupEntry*>(pBlock);
    std::vector<ZNGroupEntry> entries(pEntries, pEntries + (pEntries != nullptr ? nCount : 0));
    ZNFreeBuffer(pBlock);
    return entries;
}

// Copies the symbols into strings, so that nothing points into the block once it is freed. A group
// without pages still succeeds and gives an empty list; a failed call is a test failure.
std::vector<std::string> Pages(int nID, const char* pszCode)
{
    void* pBlock = nullptr;
    int nCount = -1;
    EXPECT_TRUE(ZNGetGroupSymbol(nID, pszCode, &pBlock, &nCount, 1)) << nID;
    std::vector<std::string> pages;
    const auto* pSymbols = static_cast<const ZNGroupSymbol*>(pBlock);
    for (int i = 0; pSymbols != nullptr && i < nCount; ++i)
        pages.push_back(pSymbols[i].m_szSymbol);
    ZNFreeBuffer(pBlock);
    return pages;
}

// The view walks two levels below the root and looks no deeper.
TEST(ZNFixPages, TheRootsTwoLevelsListPages0100To0112InOrder)
{
    std::vector<std::string> pages;
    std::vector<ZNGroupEntry> groups = SubGroups(ZN_FIXPAGE_ROOT_GROUP, "");
    ASSERT_EQ(groups.size(), 2u);
    for (const ZNGroupEntry& group : groups) {
        ASSERT_NE(group.m_bHasSubGroups, 0) << group.m_szCode;
        EXPECT_TRUE(Pages(group.m_nGroupID, group.m_szCode).empty()) << "pages lie only in the sub-groups";
        for (const ZNGroupEntry& sub : SubGroups(group.m_nGroupID, group.m_szCode)) {
            EXPECT_EQ(sub.m_bHasSubGroups, 0) << sub.m_szCode;
            // Pages are collected in the order of the walk, so the comparison at the end checks
            // the order as well as the set and would catch a page listed twice.
            for (const std::string& page : Pages(sub.m_nGroupID, sub.m_szCode))
                pages.push_back(page);
        }
    }
    std::vector<std::string> expected;
    // Gives thirteen names, from "0" + "100" + ".HK" to "0112.HK".
    for (int i = 100; i <= 112; ++i)
        expected.push_back("0" + std::to_string(i) + ".HK");
    EXPECT_EQ(pages, expected);
}

TEST(ZNFixPages, UnknownGroupsAndMissingOutputsAreRefused)
{
    void* pBlock = nullptr;
    int nCount = 0;
    EXPECT_FALSE(ZNGetSubGroup(99, "", &pBlock, &nCount));
    EXPECT_FALSE(ZNGetSubGroup(71, "HKMOVER", &pBlock, &nCount)) << "an id with another group's code";
    // The root has sub-groups but no symbol list, so asking it for symbols fails. The top groups
    // differ: they succeed with an empty list.
    EXPECT_FALSE(ZNGetGroupSymbol(ZN_FIXPAGE_ROOT_GROUP, "", &pBlock, &nCount, 1));
    EXPECT_FALSE(ZNGetSubGroup(ZN_FIXPAGE_ROOT_GROUP, "", nullptr, &nCount));
    EXPECT_FALSE(ZNGetGroupSymbol(711, "", &pBlock, nullptr, 1));
}

} // namespace

TEST(ZNFixPages, OnlyTheDirectorysPageSymbolsNameAPage)
{
    // A page symbol is four digits and ".HK" in either case, with a number from 100 to 112.
    // "0099.HK" and "0113.HK" lie just outside. "101.HK" and "00101.HK" would both read as 101 but
    // have the wrong number of digits. A null pointer gives -1 like other bad input.
    struct Case {
        const char* pszSymbol;
        int nPage;
    } const cases[] = {
        {"0100.HK", 100}, {"0112.hk", 112}, {"0113.HK", -1}, {"0099.HK", -1}, {"101.HK", -1},
        {"0101.TW", -1}, {"01a1.HK", -1}, {"00101.HK", -1}, {".HK", -1}, {"", -1}, {nullptr, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZNFixPageID(c.pszSymbol), c.nPage) << (c.pszSymbol != nullptr ? c.pszSymbol : "null");
}

// Rows of 80 bytes: a heading with the page and the server's date, a rule,
// then the market's listings, different from page to page.
TEST(ZNFixPages, APageIsTheMarketsListingsUnderAHeading)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    const int nSize = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
    // The buffer and the request are ten bytes longer than a page, so a result of nSize shows that
    // the read stops at the page's end.
    std::string page(nSize + 10, '#');
    ASSERT_EQ(ZNReadFixPage(101, 0, nSize + 10, page.data()), nSize);
    page.resize(nSize);
    EXPECT_EQ(page.substr(0, 9), "0101.HK  ");
    EXPECT_NE(page.substr(0, 80).find("20240614"), std::string::npos);
    EXPECT_EQ(page.substr(80, 80), std::string(80, '-'));
    // Offset 160 is 2 * 80, the start of the column titles in row 2.
    EXPECT_NE(page.substr(160, 16), std::string(16, ' '));
    // Unused places hold blanks; a zero byte would end the text early wherever it is handled as a
    // C string.
    EXPECT_EQ(page.find('\0'), std::string::npos);

    std::string other(nSize, ' ');
    ASSERT_EQ(ZNReadFixPage(102, 0, nSize, other.data()), nSize);
    // Compared from row 2 on, since the title names the page and would differ anyway.
    EXPECT_NE(other.substr(160), page.substr(160));

    // A read is cut at the page's end: from nSize - 2, five bytes asked give two. From 78, four
    // bytes run over the row boundary at 80 and come back whole. A start at nSize or below zero, a
    // length of 0 and an unknown page give 0.
    struct Range {
        int nPage;
        int nStart;
        int nLength;
        int nRead;
    } const ranges[] = {
        {101, 78, 4, 4}, {101, nSize - 2, 5, 2}, {101, nSize, 1, 0}, {101, -1, 4, 0},
        {101, 0, 0, 0}, {113, 0, 4, 0}, {9999, 0, 4, 0},
    };
    for (const Range& r : ranges) {
        char szBuffer[8] = {};
        EXPECT_EQ(ZNReadFixPage(r.nPage, r.nStart, r.nLength, szBuffer), r.nRead) << r.nPage << " " << r.nStart;
        if (r.nRead > 0) {
            EXPECT_EQ(std::string(szBuffer, r.nRead), page.substr(r.nStart, r.nRead)) << r.nStart;
        }
    }
    ZNFini();
}

// Every page shows Hong Kong quotes: the board opens with the indexes, the
// gainers go from the best change down, the volume page from the most traded.
TEST(ZNFixPages, ThePagesListTheHongKongQuotesByTheirGroupsOrder)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 11 * 3600000LL)));
    const int nSize = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
    // Returns the listing rows of a page that are not blank, leaving out rows 0 to 2.
    auto rows = [&](int nPage) {
        std::string page(nSize, ' ');
        EXPECT_EQ(ZNReadFixPage(nPage, 0, nSize, page.data()), nSize);
        std::vector<std::string> listed;
        for (int nRow = 3; nRow < ZN_FIXPAGE_ROWS; ++nRow) {
            std::string row = page.substr(static_cast<size_t>(nRow) * ZN_FIXPAGE_COLUMNS, ZN_FIXPAGE_COLUMNS);
            if (row.find_first_not_of(' ') != std::string::npos)
                listed.push_back(row);
        }
        return listed;
    };
    for (int nPage = 100; nPage <= 112; ++nPage) {
        const std::vector<std::string> listed = rows(nPage);
        ASSERT_FALSE(listed.empty()) << nPage;
        for (const std::string& row : listed)
            EXPECT_NE(row.find(".HK"), std::string::npos) << nPage << ": " << row;
    }
    EXPECT_EQ(rows(100).front().substr(0, 6), "HSC.HK");
    // Column 5 is the change in percent, column 6 the volume.
    auto column = [](const std::string& row, int nColumn) {
        // Splits the row at white space, so columns count from 1: after five reads the word is the
        // fifth. stod reads the leading number and ignores what follows it, but throws if there is
        // none.
        std::istringstream in(row);
        std::string word;
        for (int i = 0; i < nColumn; ++i)
            in >> word;
        return std::stod(word);
    };
    std::vector<std::string> gainers;
    // The three pages are joined so that the order is checked across the page breaks too; the
    // volume pages 110 to 112 are treated alike.
    for (int nPage = 107; nPage <= 109; ++nPage)
        for (const std::string& row : rows(nPage))
            gainers.push_back(row);
    std::vector<std::string> traded;
    for (int nPage = 110; nPage <= 112; ++nPage)
        for (const std::string& row : rows(nPage))
            traded.push_back(row);
    ASSERT_GT(gainers.size(), 2u);
    for (size_t i = 1; i < gainers.size(); ++i) {
        // Equal neighbours pass, since the order need not be strict.
        EXPECT_GE(column(gainers[i - 1], 5), column(gainers[i], 5)) << gainers[i];
        EXPECT_GE(column(traded[i - 1], 6), column(traded[i], 6)) << traded[i];
    }
    ZNFini();
}


// A page's heading reads in the terminal's language, each column's title over
// its figures: the names start where the codes and sub-indexes start, the
// numbers' titles end where the numbers end.
TEST(ZNFixPages, EveryPagesHeadingIsChineseAndStandsOverItsColumns)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 11 * 3600000LL)));
    const int nSize = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
    // The start and end byte of each word of a row.
    auto words = [](const std::string& row) {
        std::vector<std::pair<size_t, size_t>> found;
        for (size_t i = row.find_first_not_of(' '); i != std::string::npos; i = row.find_first_not_of(' ', i)) {
            // A word that touches the end of the row has no blank after it; find then gives npos,
            // which min turns into the row's size.
            const size_t nEnd = std::min(row.find(' ', i), row.size());
            found.emplace_back(i, nEnd);
            i = nEnd;
        }
        return found;
    };
    for (int nPage = 100; nPage <= 112; ++nPage) {
        SCOPED_TRACE(nPage);
        std::string page(nSize, ' ');
        ASSERT_EQ(ZNReadFixPage(nPage, 0, nSize, page.data()), nSize);
        // The page is in Big5 and is converted to UTF-8 so that it can be compared with the titles
        // written below.
        const std::string strTitle(ZulBig5ToUtf8(CString(page.substr(0, 80).c_str())).GetString());
        const std::string strHeading(ZulBig5ToUtf8(CString(page.substr(160, 80).c_str())).GetString());
        // The first seven bytes of the title are the page symbol, such as "0100.HK", whose letters
        // would fail the check for Latin text.
        for (const std::string& strText : {strTitle.substr(7), strHeading})
            EXPECT_EQ(std::find_if(strText.begin(), strText.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }),
                strText.end())
                << strText;
        std::istringstream in(strHeading);
        std::vector<std::string> titles;
        for (std::string word; in >> word;)
            titles.push_back(word);
        EXPECT_EQ(titles, (std::vector<std::string> {"代號", "所屬指數", "成交", "漲跌", "幅度", "成交量"}));
        // Positions come from the Big5 bytes, not the converted text: a Chinese character takes
        // two bytes here but three in UTF-8, which would shift every later column. The second byte
        // of a Big5 character is never a blank, so the split cannot cut one in half.
        const auto heading = words(page.substr(160, 80));
        ASSERT_EQ(heading.size(), 6u);
        for (int nRow = 3; nRow < ZN_FIXPAGE_ROWS; ++nRow) {
            // Blank rows, and others that do not split into six words, have no cells to match with
            // the titles and are passed over.
            const auto cells = words(page.substr(static_cast<size_t>(nRow) * 80, 80));
            if (cells.size() != 6)
                continue;
            // Columns 0 and 1 are aligned on the left, so their starts are compared; columns 2 to
            // 5 hold numbers aligned on the right, so their ends are.
            for (size_t i = 0; i < 6; ++i)
                EXPECT_EQ(i < 2 ? heading[i].first : heading[i].second, i < 2 ? cells[i].first : cells[i].second)
                    << "row " << nRow << " column " << i;
        }
    }
    ZNFini();
}
