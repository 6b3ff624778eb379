#include "quotedata/SideVolumeBar.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A Monday morning an hour into the session.
class SideVolumeBarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL)));
    }
    void TearDown() override
    {
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
};

TEST_F(SideVolumeBarTest, TheDaysSidesThenTheLastFifteenMinutes)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    for (const char* pszCode : {"2330.TW", "TSE.TW"}) {
        CStockKey key;
        ASSERT_TRUE(key.Setup(pszCode, 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(key.LoadSnapshot());
        CArray<int, int> values;
        ASSERT_TRUE(GetSideVolumeArray(&key, &values)) << pszCode;
        ASSERT_EQ(values.GetSize(), 4) << pszCode;
        EXPECT_EQ(values[0], key.GetField(MU_FIELD_BIDSIDEVOL)) << pszCode;
        EXPECT_EQ(values[1], key.GetField(MU_FIELD_ASKSIDEVOL)) << pszCode;
        // A quarter of an hour holds some of the day's trades, never more than all.
        EXPECT_GT(values[2] + values[3], 0) << pszCode;
        EXPECT_LE(values[2], values[0]) << pszCode;
        EXPECT_LE(values[3], values[1]) << pszCode;

        // The ask side's share of the day's side volumes at the right, the rest at the left.
        CString strLeft = "x";
        CString strRight = "x";
        DrawSideVolumeCell(nullptr, nullptr, CRect(), &key, static_cast<HFONT>(font.GetSafeHandle()), &strLeft,
            &strRight, &values);
        const long long nBid = key.GetField(MU_FIELD_BIDSIDEVOL);
        const long long nAsk = key.GetField(MU_FIELD_ASKSIDEVOL);
        ASSERT_GT(nBid + nAsk, 0) << pszCode;
        CString strShare;
        strShare.Format("%.2f%%", static_cast<double>(nAsk * 10000 / (nBid + nAsk)) / 100);
        EXPECT_EQ(strRight, strShare) << pszCode;
        strShare.Format("%.2f%%", 100 - static_cast<double>(nAsk * 10000 / (nBid + nAsk)) / 100);
        EXPECT_EQ(strLeft, strShare) << pszCode;
    }

    CStockKey idle;
    CArray<int, int> values;
    values.Add(1);
    EXPECT_FALSE(GetSideVolumeArray(&idle, &values));
    EXPECT_EQ(values.GetSize(), 0);
    EXPECT_FALSE(GetSideVolumeArray(nullptr, &values));
    EXPECT_FALSE(GetSideVolumeArray(&idle, nullptr));
}

// Minute entries of running side totals, 60 seconds apart from 09:01.
class CMinuteKey : public CStockKey {
public:
    explicit CMinuteKey(int nMinutes, int nType = 2)
    {
        BaseAttr attr {};
        attr.m_nSymbolType = nType;
        SetAttr(attr);
        for (int i = 0; i < nMinutes; ++i)
            m_rows.push_back({9 * 3600 + 60 * (i + 1), 100 * (i + 1), 10 * (i + 1)});
    }
    int GetTickCurrentIndex(int nList) const override
    {
        return nList == MU_TICKLIST_TOTALS ? static_cast<int>(m_rows.size()) : 0;
    }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        if (nList != MU_TICKLIST_TOTALS || nIndex < 0 || nIndex >= static_cast<int>(m_rows.size()))
            return MU_NOVALUE;
        const Row& row = m_rows[static_cast<size_t>(nIndex)];
        return nFieldID == MU_FIELD_TIME ? row.nTime : nFieldID == MU_FIELD_BIDSIDEVOL ? row.nSide1
            : nFieldID == MU_FIELD_ASKSIDEVOL ? row.nSide2 : MU_NOVALUE;
    }
    int GetField(int nFieldID) const override
    {
        const auto it = m_given.find(nFieldID);
        return it != m_given.end() ? it->second : CStockKey::GetField(nFieldID);
    }
    void Give(int nFieldID, int nValue) { m_given[nFieldID] = nValue; }
    struct Row {
        int nTime;
        int nSide1;
        int nSide2;
    };
    std::vector<Row> m_rows;
    std::map<int, int> m_given;
};

} // namespace

TEST_F(SideVolumeBarTest, MinuteTotalsGiveTheDayAndAWindowOfTheLastMinutes)
{
    CMinuteKey key(40);
    key.Give(MU_FIELD_BIDSIDEVOL, 4000);
    key.Give(MU_FIELD_ASKSIDEVOL, 400);
    EXPECT_EQ(GetSideVolumes(&key), std::make_pair(4000, 400));
    // Entries exactly a minute apart: the last 16 make a window of 15 minutes.
    EXPECT_EQ(GetSideVolumesLastMinutes(&key, 15), std::make_pair(1500, 150));
    EXPECT_EQ(GetSideVolumesLastMinutes(&key, 0), std::make_pair(0, 0));
    // A gap: the window starts at the latest entry 15 minutes before the last.
    key.m_rows[39].nTime += 120;
    EXPECT_EQ(GetSideVolumesLastMinutes(&key, 15), std::make_pair(1300, 130));
    // Fewer minutes than the window: from the first timed entry.
    CMinuteKey young(5);
    young.m_rows[0].nTime = 0;
    EXPECT_EQ(GetSideVolumesLastMinutes(&young, 15), std::make_pair(300, 30));
    CMinuteKey empty(0);
    EXPECT_EQ(GetSideVolumes(&empty), std::make_pair(0, 0));
    EXPECT_EQ(GetSideVolumes(nullptr), std::make_pair(0, 0));
}

// The bar and its shares read the figures the board shows beside them, the
// key's fields, whatever the last minute of running totals holds.
TEST_F(SideVolumeBarTest, TheDaysPairAndItsSharesAreTheFiguresBesideTheBar)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    const struct {
        int nType;
        int nSide1;
        int nSide2;
        const char* pszText1;
        const char* pszText2;
    } cases[] = {{2, 19200, 18300, "51.20%", "48.80%"}, {2, 0, 500, "0.00%", "100.00%"}, {3, 300, 0, "100.00%", "0.00%"},
        {11, 1, 2, "33.34%", "66.66%"}, {4, 0, 0, "0.00%", "0.00%"}, {2, MU_NOVALUE, 10, "0.00%", "0.00%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << ": " << c.nSide1 << "/" << c.nSide2);
        CMinuteKey key(20, c.nType);
        // The last minute's totals lack side 2 altogether.
        for (CMinuteKey::Row& row : key.m_rows)
            row.nSide2 = 0;
        key.Give(MU_FIELD_BIDSIDEVOL, c.nSide1);
        key.Give(MU_FIELD_ASKSIDEVOL, c.nSide2);
        const BOOL bPair = c.nSide1 != MU_NOVALUE;
        EXPECT_EQ(GetSideVolumes(&key), bPair ? std::make_pair(c.nSide1, c.nSide2) : std::make_pair(0, 0));
        CArray<int, int> values;
        const CSideVolumes day = GetSideVolumes(&key);
        values.Add(day.first);
        values.Add(day.second);
        values.Add(0);
        values.Add(0);
        CString strText1;
        CString strText2;
        DrawSideVolumeCell(nullptr, nullptr, CRect(), &key, static_cast<HFONT>(font.GetSafeHandle()), &strText1,
            &strText2, &values);
        EXPECT_EQ(strText1, c.pszText1);
        EXPECT_EQ(strText2, c.pszText2);
    }
}

TEST_F(SideVolumeBarTest, TheBarSplitsEachRowAtSideOnesShare)
{
    zultest::CIndexColors colors;
    zultest::CCellCanvas canvas(102, 12);
    const COLORREF cr1 = zultest::CIndexColors::Of(33);
    const COLORREF cr2 = zultest::CIndexColors::Of(28);
    const CRect rc(0, 0, 102, 12);
    // Side 2 alone fills the day row from the bar's left edge.
    DrawSideVolumeBar(canvas.DC(), &colors, 0, 50, 0, 0, rc);
    EXPECT_EQ(canvas.Count(cr1), 0);
    EXPECT_EQ(canvas.FirstColumnOf(cr2), 1);
    EXPECT_EQ(canvas.Count(cr2), 100 * 10);
    // Day 25:75 over recent 50:50; the recent row takes the top four rows, a
    // pixel less at each end.
    canvas.Clear();
    DrawSideVolumeBar(canvas.DC(), &colors, 25, 75, 5, 5, rc);
    EXPECT_EQ(canvas.Count(cr1, CRect(0, 4, 102, 11)), 25 * 7);
    EXPECT_EQ(canvas.Count(cr2, CRect(0, 4, 102, 11)), (101 - 27) * 7);
    EXPECT_EQ(canvas.Count(cr1, CRect(0, 0, 102, 4)), 50 * 2);
    EXPECT_EQ(canvas.Count(cr2, CRect(0, 0, 102, 4)), (101 - 52) * 2);
    zultest::CCellSheet sheet(102, 1, 12);
    sheet.Add(&canvas);
    EXPECT_TRUE(sheet.Save("quotedata/side-volume-bar.png"));
    // No volume at all: the plain strip inside the background.
    canvas.Clear();
    DrawSideVolumeBar(canvas.DC(), &colors, 0, 0, 0, 0, rc);
    EXPECT_EQ(canvas.Count(zultest::CIndexColors::Of(302)), 100 * 10);
    EXPECT_EQ(canvas.Count(zultest::CIndexColors::Of(301)), 102 * 12 - 100 * 10);
}
