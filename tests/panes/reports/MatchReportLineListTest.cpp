/*
 * Feeds fixed-width report texts through the line list and the ticker. The builders compose such
 * texts, and CFills places them in a message symbol with the range and the changed entries of one
 * update, which AddFromMessage turns into lines. The list keeps them newest first, without repeats
 * and up to MATCHREPORT_MAX_LINES; the ticker keeps its newest few and hands them out one at a
 * time, going round.
 */
#include "panes/reports/MatchReportLineList.h"

#include "base/TextUtil.h"
#include "panes/reports/MatchReportTicker.h"
#include "servers/MsgSymbol.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MatchReportLineListTest = CLanguagePackDesktop;

// Arguments must come at full width, as the fields are found by position: a quantity of 8
// characters and a time of 6 make 77 in all with the default order number.
std::string StockText(const char* pszTime, const char* pszQty, const char* pszOrderNo = "Y1111")
{
    return std::string("1001") + "1111111" + pszOrderNo + "00B2330  " + "00061000" + pszQty + std::string(14, ' ')
        + "20260105" + pszTime + "00000001";
}

// One text holds both legs; pszLeg2 must be padded to 10 characters for the total of 94.
std::string FutOptText(const char* pszLeg2, const char* pszTime)
{
    return std::string("11F011111111F0001B0R0TXFA6     B0000001000") + pszLeg2 + "S0000003000" + "0002"
        + "     " + "20260105" + pszTime + "00000009";
}

CMatchReportLine Stock(const std::string& text)
{
    CMatchReportLine line;
    line.ParseStockReport(text.c_str(), 0, "RPT");
    return line;
}

// Gives -1 for an index without a line.
int TimeAt(const CMatchReportLineList& list, int nIndex)
{
    CMatchReportLine line;
    CString strTime;
    return list.GetLine(nIndex, &line) ? line.GetTime(strTime) : -1;
}

// A subscription of account 1111111 whose last update brought texts.
class CFills {
public:
    CFills() : m_symbol(0, 1, "RPT", "1111111", "1111111", 1) { }
    void Update(int nFirst, std::vector<std::string> texts, std::vector<UINT> changed = {})
    {
        // The records grow to fit but are not cut, so entries outside an update keep their earlier
        // texts.
        if (m_symbol.m_arRecords.GetSize() < nFirst + static_cast<int>(texts.size()))
            m_symbol.m_arRecords.SetSize(nFirst + static_cast<int>(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i)
            m_symbol.m_arRecords[nFirst + static_cast<int>(i)] = texts[i].c_str();
        m_symbol.m_arChanged.RemoveAll();
        for (UINT n : changed)
            m_symbol.m_arChanged.Add(n);
        m_symbol.m_nFirst = nFirst;
        m_symbol.m_nCount = static_cast<int>(texts.size());
    }
    CMsgSymbol m_symbol;
};

TEST_F(MatchReportLineListTest, LinesStayNewestFirstWithoutRepeatedReports)
{
    CMatchReportLineList list;
    list.Insert(Stock(StockText("100000", "00001000")));
    list.Insert(Stock(StockText("110000", "00001000")));
    list.Insert(Stock(StockText("090000", "00001000")));
    // Equal to the first line in every field, so it is dropped; the next one differs in quantity
    // and stays despite the same second.
    list.Insert(Stock(StockText("100000", "00001000")));
    list.Insert(Stock(StockText("100000", "00002000")));
    ASSERT_EQ(list.GetCount(), 4) << "the same report at the same second once";
    EXPECT_EQ(TimeAt(list, 0), 110000);
    EXPECT_EQ(TimeAt(list, 1), 100000);
    EXPECT_EQ(TimeAt(list, 2), 100000);
    EXPECT_EQ(TimeAt(list, 3), 90000);
    CMatchReportLine line;
    EXPECT_FALSE(list.GetLine(4, &line));
    EXPECT_FALSE(list.GetLine(-1, &line));
    EXPECT_FALSE(list.GetLine(0, nullptr));
    CMatchReportLineList first;
    EXPECT_EQ(list.CopyFirst(2, first), 2);
    EXPECT_EQ(TimeAt(first, 1), 100000);
    // CopyFirst appends: the 2 lines already there and all 4 of the list make 6, repeats included.
    // A count beyond the list copies what there is.
    EXPECT_EQ(list.CopyFirst(10, first), 4);
    EXPECT_EQ(first.GetCount(), 6);
}

TEST_F(MatchReportLineListTest, AFullListDropsItsOldestOrTheOlderLine)
{
    CMatchReportLineList list;
    // The times count up from 100000, so that value is the oldest line and the first to go.
    for (int i = 0; i < MATCHREPORT_MAX_LINES; ++i) {
        char time[8];
        snprintf(time, sizeof time, "%06d", 100000 + i);
        list.Insert(Stock(StockText(time, "00001000")));
    }
    ASSERT_EQ(list.GetCount(), MATCHREPORT_MAX_LINES);
    list.Insert(Stock(StockText("090000", "00001000")));
    EXPECT_EQ(list.GetCount(), MATCHREPORT_MAX_LINES);
    EXPECT_EQ(TimeAt(list, MATCHREPORT_MAX_LINES - 1), 100000) << "an older line than all is dropped";
    list.Insert(Stock(StockText("130000", "00001000")));
    EXPECT_EQ(list.GetCount(), MATCHREPORT_MAX_LINES);
    EXPECT_EQ(TimeAt(list, 0), 130000);
    EXPECT_EQ(TimeAt(list, MATCHREPORT_MAX_LINES - 1), 100001) << "the oldest went";
}

TEST_F(MatchReportLineListTest, MessagesAddTheirUpdateAndReplaceChangedEntries)
{
    CFills fills;
    // The third and fourth texts have 78 and 95 characters, one more than the 77 and 94 the
    // builders make, and the last is empty. None of them gives a line, which leaves one stock line
    // and two legs.
    fills.Update(0, { StockText("100000", "00001000"), FutOptText("TXFB6     ", "100500"), "10" + std::string(76, '0'),
                        "11" + std::string(93, ' '), "" });
    CMatchReportLineList list;
    EXPECT_FALSE(list.AddFromMessage(nullptr));
    ASSERT_TRUE(list.AddFromMessage(&fills.m_symbol));
    ASSERT_EQ(list.GetCount(), 3) << "a two-leg fill gives two lines; too long texts none";
    CMatchReportLine line;
    // A line of the same second goes before the ones there.
    ASSERT_TRUE(list.GetLine(0, &line));
    // The two-leg fill is the newest, and its second leg, put in after the first, stands before
    // it.
    EXPECT_TRUE(line.IsSecondLeg());

    // Entry 0 is named as changed, so its line of 100000 gives way to the new one and the count
    // stays 3.
    fills.Update(0, { StockText("101000", "00003000") }, { 0 });
    ASSERT_TRUE(list.AddFromMessage(&fills.m_symbol));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(TimeAt(list, 0), 101000) << "the entry's new text replaced its old line";

    // An update past the texts held names nothing.
    fills.m_symbol.m_nFirst = 5;
    // Five texts are held, 0 to 4, so a start of 5 lies just past the end; the call still returns
    // TRUE.
    fills.m_symbol.m_nCount = 3;
    fills.m_symbol.m_arChanged.RemoveAll();
    EXPECT_TRUE(list.AddFromMessage(&fills.m_symbol));
    EXPECT_EQ(list.GetCount(), 3);

    CStringArray ids;
    CStringArray accounts;
    ids.Add("RPT");
    accounts.Add("1111111");
    CMatchReportLineList kept;
    // Filter takes lines out in place, so it is tried on a copy.
    list.CopyFirst(3, kept);
    kept.Filter(ids, accounts, FALSE);
    EXPECT_EQ(kept.GetCount(), 3);
    // With FALSE the lines matching the ids and accounts stay; with TRUE they are the ones taken
    // out.
    kept.Filter(ids, accounts, TRUE);
    EXPECT_EQ(kept.GetCount(), 0);
}

TEST_F(MatchReportLineListTest, TheTickerRotatesItsNewestLinesOrAPlaceholder)
{
    CMatchReportTicker ticker;
    CMatchReportLine line;
    EXPECT_FALSE(ticker.GetNextLine(nullptr));
    // Asked twice, since an empty ticker must go on giving the placeholder.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ticker.GetNextLine(&line));
        EXPECT_EQ(line.GetNote(), LoadResString(47460));
    }
    CFills fills;
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) {
        char time[8];
        snprintf(time, sizeof time, "%06d", 100000 + i);
        texts.push_back(StockText(time, "00001000"));
    }
    texts.push_back(FutOptText("TXFB6     ", "110000"));
    fills.Update(0, texts);
    ASSERT_TRUE(ticker.AddFromMessage(&fills.m_symbol));
    EXPECT_EQ(ticker.GetRecentCount(), MATCHREPORT_TICKER_LINES);
    ASSERT_TRUE(ticker.GetNextLine(&line));
    EXPECT_NE(line.GetName().Find('/'), -1) << "the two-leg fill is one line of both legs";
    for (int i = 1; i < MATCHREPORT_TICKER_LINES; ++i)
        ASSERT_TRUE(ticker.GetNextLine(&line));
    CString strTime;
    // After the two-leg fill come the stock fills from 100011 down to 100003, nine of them, so a
    // round has ten lines.
    EXPECT_EQ(line.GetTime(strTime), 100003);
    ASSERT_TRUE(ticker.GetNextLine(&line));
    // The placeholder has a note and these fills have none, which tells them apart.
    EXPECT_TRUE(line.GetNote().IsEmpty()) << "the recent lines come round again";

    // Loading an empty list succeeds and drops the recent lines, which brings the placeholder
    // back.
    ASSERT_TRUE(ticker.LoadFromList(CMatchReportLineList()));
    ASSERT_TRUE(ticker.GetNextLine(&line));
    EXPECT_EQ(line.GetNote(), LoadResString(47460));
}

}
