#include "base/FontSetting.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickTSWnd.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TickTSWndTest : public CTickQuoteBoardDesktop {
protected:
    CTickTSWnd* OpenList(const char* pszSymbol, int nWidth = 420, int nHeight = 260)
    {
        CTickTSWnd* pList = Open<CTickTSWnd>(pszSymbol, nWidth, nHeight);
        EXPECT_NE(pList, nullptr);
        return pList;
    }
    static SCROLLINFO Info(CTickTSWnd* pList)
    {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        pList->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
        return si;
    }
    static void Key(CTickTSWnd* pList, UINT nKey) { pList->SendMessage(WM_KEYDOWN, nKey, 0); }
    // What the list's window shows.
    static std::vector<COLORREF> Pixels(CTickTSWnd* pList)
    {
        CRect rc;
        pList->GetClientRect(&rc);
        CClientDC dc(pList);
        std::vector<COLORREF> pixels;
        pixels.reserve(static_cast<size_t>(rc.Width()) * static_cast<size_t>(rc.Height()));
        for (int y = 0; y < rc.Height(); ++y)
            for (int x = 0; x < rc.Width(); ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
};

} // namespace

TEST(TickTSColumns, LayoutsBySymbolType)
{
    struct Case {
        int nType;
        int nLayout;
        std::vector<int> fields;
    };
    const Case cases[] = {
        {1, 0, {47, 49, 50, 48, 51, 52}},
        {2, 1, {47, 48, 51, 52}},
        {5, 4, {47, 49, 50, 51, 52}},
        {7, 2, {47, 48}},
        {17, 3, {47, 49, 50, 99}},
        {40, 4, {47, 49, 50, 51, 52}},
    };
    for (const Case& c : cases) {
        const int nLayout = CTickTSColumns::GetLayoutOfSymbolType(c.nType);
        EXPECT_EQ(nLayout, c.nLayout) << c.nType;
        ASSERT_EQ(CTickTSColumns::GetLayoutColumnCount(nLayout), static_cast<int>(c.fields.size())) << c.nType;
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(CTickTSColumns::GetLayoutFields(nLayout)[i], c.fields[i]) << c.nType;
    }
    EXPECT_EQ(CTickTSColumns::GetLayoutColumnCount(5), 0);
    // The gap: what the widths leave, 10 to 70; one column has none.
    const int widths[TS_MAX_COLUMNS] = {100, 100, 100, 0, 0, 0, 0};
    EXPECT_EQ(CTickTSColumns::GetColumnGap(400, widths, 3), 50);
    EXPECT_EQ(CTickTSColumns::GetColumnGap(305, widths, 3), 10);
    EXPECT_EQ(CTickTSColumns::GetColumnGap(900, widths, 3), 70);
    EXPECT_EQ(CTickTSColumns::GetColumnGap(900, widths, 1), 0);
    // Volumes: index-like types by the price move, others by the side.
    EXPECT_EQ(CTickTSColumns::GetVolumeColor(2, 100, 100, '1'), TS_COLOR_EVEN);
    EXPECT_EQ(CTickTSColumns::GetVolumeColor(2, 99, 100, '2'), TS_COLOR_DOWN);
    EXPECT_EQ(CTickTSColumns::GetVolumeColor(17, 101, 100, '1'), TS_COLOR_UP);
    EXPECT_EQ(CTickTSColumns::GetVolumeColor(1, 99, 100, '1'), TS_COLOR_DOWN);
    EXPECT_EQ(CTickTSColumns::GetVolumeColor(1, 99, 100, '2'), TS_COLOR_UP);
    EXPECT_EQ(CTickTSColumns::GetVolumeColor(1, 99, 100, 0), TS_COLOR_EVEN);
}

TEST_F(TickTSWndTest, PriceColoursAgainstTheReferenceAndLimits)
{
    CTickTSWnd* pList = OpenList("2330.TW");
    ASSERT_NE(pList, nullptr);
    CStockKey* pKey = pList->GetStockKey();
    const int nRef = pKey->GetField(MU_FIELD_REF);
    const int nUp = pKey->GetField(MU_FIELD_LIMITUP);
    const int nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
    ASSERT_GT(nRef, 0);
    struct Case {
        int nValue;
        BOOL bMarket;
        int nText;
        int nBack;
        int nString;
    };
    const Case cases[] = {
        {nUp, FALSE, TS_COLOR_LIMITUP_TEXT, TS_COLOR_LIMITUP_BACK, 0},
        {nDown, FALSE, TS_COLOR_LIMITDOWN_TEXT, TS_COLOR_LIMITDOWN_BACK, 0},
        {nRef, FALSE, TS_COLOR_EVEN, TS_COLOR_BACK, 0},
        {nRef + 50, FALSE, TS_COLOR_UP, TS_COLOR_BACK, 0},
        {nRef - 50, FALSE, TS_COLOR_DOWN, TS_COLOR_BACK, 0},
        {0, FALSE, TS_COLOR_EVEN, TS_COLOR_BACK, 39128},
        {MU_NOVALUE, FALSE, TS_COLOR_EVEN, TS_COLOR_BACK, 39128},
        {TS_MARKET_PRICE, TRUE, TS_COLOR_EVEN, TS_COLOR_BACK, 40700},
    };
    for (const Case& c : cases) {
        CString strText = "x";
        int nText = -1;
        int nBack = -1;
        CTickTSColumns::GetPriceColors(pKey, c.nValue, c.bMarket, &strText, &nText, &nBack);
        EXPECT_EQ(nText, c.nText) << c.nValue;
        EXPECT_EQ(nBack, c.nBack) << c.nValue;
        CString strExpected = "x";
        if (c.nString != 0)
            strExpected.LoadString(c.nString);
        EXPECT_EQ(strText, strExpected) << c.nValue;
    }
    CClientDC dc(pList);
    CString strText = "123456";
    EXPECT_FALSE(CTickTSColumns::FitText(&dc, strText, CRect(0, 0, 2, 10), TRUE));
    CString strOverflow;
    strOverflow.LoadString(39123);
    EXPECT_EQ(strText, strOverflow);
    strText = "12";
    EXPECT_TRUE(CTickTSColumns::FitText(&dc, strText, CRect(0, 0, 200, 10), TRUE));
    EXPECT_FALSE(CTickTSColumns::FitText(&dc, strText = "", CRect(0, 0, 200, 10), TRUE));
}

TEST_F(TickTSWndTest, ListsTheDaysDealsAndFollowsTheEnd)
{
    CTickTSWnd* pList = OpenList("2330.TW");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetLayout(), 0);
    const int nCount = pList->GetTickCount();
    const int nRows = pList->GetRowsPerPage();
    ASSERT_GT(nRows, 3);
    ASSERT_GT(nCount, nRows);
    EXPECT_TRUE(pList->NeedScrollBar());
    SCROLLINFO si = Info(pList);
    EXPECT_EQ(si.nMax, nCount - 1);
    EXPECT_EQ(static_cast<int>(si.nPage), nRows);
    // The newest deal in the last row.
    EXPECT_EQ(si.nPos, nCount - nRows);
    SaveWindowPng(pList->GetSafeHwnd(), "panes/tick-ts-list");

    // At the end it follows new deals.
    ZNSimAdvance(3 * 60000);
    Deliver();
    const int nMore = pList->GetTickCount();
    ASSERT_GT(nMore, nCount);
    si = Info(pList);
    EXPECT_EQ(si.nPos, nMore - nRows);

    // Scrolled back it stays.
    Key(pList, VK_PRIOR);
    si = Info(pList);
    EXPECT_EQ(si.nPos, nMore - nRows - (nRows - 1));
    const int nBack = si.nPos;
    Key(pList, VK_UP);
    EXPECT_EQ(Info(pList).nPos, nBack - 1);
    Key(pList, VK_HOME);
    Key(pList, VK_END);
    EXPECT_EQ(Info(pList).nPos, nBack - 1);
    ZNSimAdvance(3 * 60000);
    Deliver();
    EXPECT_EQ(Info(pList).nPos, nBack - 1);
    EXPECT_GT(Info(pList).nMax, nMore - 1);

    // Page down as far as it goes: the last page.
    for (int i = 0; i < 100; ++i)
        Key(pList, VK_NEXT);
    si = Info(pList);
    EXPECT_EQ(si.nPos, si.nMax - static_cast<int>(si.nPage) + 1);

    // The chart's inspector brings a deal to the top, the first page at most once.
    pList->SyncToDeal(5);
    EXPECT_EQ(Info(pList).nPos, 5);
    pList->SyncToDeal(-1);
    EXPECT_EQ(Info(pList).nPos, 0);
    pList->SyncToDeal(si.nMax);
    EXPECT_EQ(Info(pList).nPos, si.nMax - static_cast<int>(si.nPage) + 1);
}

// At the end a few new deals move the shown rows up and paint only theirs:
// the list looks as it does painted whole.
TEST_F(TickTSWndTest, NewDealsAtTheEndShowAsAWholePaint)
{
    CTickTSWnd* pList = OpenList("2330.TW");
    ASSERT_NE(pList, nullptr);
    pList->UpdateWindow();
    const int nRows = pList->GetRowsPerPage();
    ASSERT_GT(nRows, 3);
    int nMoved = 0;
    for (int nStep = 0; nStep < 40 && nMoved < 3; ++nStep) {
        const int nBefore = pList->GetTickCount();
        ZNSimAdvance(2000);
        Deliver();
        const int nAdded = pList->GetTickCount() - nBefore;
        pList->UpdateWindow();
        const std::vector<COLORREF> shown = Pixels(pList);
        pList->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(shown == Pixels(pList)) << nAdded << " deals at step " << nStep;
        EXPECT_EQ(Info(pList).nPos, pList->GetTickCount() - nRows);
        nMoved += nAdded > 0 && nAdded < nRows - 1 ? 1 : 0;
    }
    EXPECT_EQ(nMoved, 3) << "steps of a few deals";
}

TEST_F(TickTSWndTest, AnIndexListsTimeIndexAndVolumes)
{
    CTickTSWnd* pList = OpenList("TSE.TW");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetLayout(), 1);
    CString strTitle;
    strTitle.LoadString(39004);
    EXPECT_EQ(pList->GetColumnTitle(MU_FIELD_LAST), strTitle);
    EXPECT_GT(pList->GetTickCount(), 0);
}

TEST_F(TickTSWndTest, NoDealsNoRowsAndNoScrollBar)
{
    m_nMarketStart = SimUtcMillis(20240614, 8 * 3600000LL);
    m_nRunIn = 0;
    TearDown();
    SetUp();
    CTickTSWnd* pList = OpenList("2330.TW");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetTickCount(), 0);
    EXPECT_FALSE(pList->NeedScrollBar());
    EXPECT_EQ(Info(pList).fMask, 0u);
    int nFirst = 0;
    int nLast = 0;
    pList->GetVisibleRange(TRUE, &nFirst, &nLast);
    EXPECT_EQ(nFirst, -1);
    EXPECT_EQ(nLast, -1);
    // Keys and the inspector do nothing without a bar.
    Key(pList, VK_NEXT);
    pList->SyncToDeal(3);
    EXPECT_EQ(Info(pList).fMask, 0u);
}

// A Hong Kong symbol's deals are found among list 52's entries of their time
// by the entry linked to them; 200,000 entries in blocks of 2,000.
TEST_F(TickTSWndTest, DealsAreFoundAmongList52sEntries)
{
    CStockKey probe;
    ASSERT_TRUE(probe.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE) && probe.LoadSnapshot());
    const int nDeals = probe.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nDeals, 50);
    const int nPerDeal = 200000 / nDeals + 1;
    const int nMissing = nDeals / 2;
    auto script = [&](int nEntries) {
        std::vector<ZNListRow> rows;
        for (int d = 0; d < nDeals && static_cast<int>(rows.size()) < nEntries; ++d) {
            for (int k = 0; k < nPerDeal && static_cast<int>(rows.size()) < nEntries; ++k) {
                ZNListRow row = {};
                row.m_nCount = 2;
                row.m_nFields[0] = MU_FIELD_TIME;
                row.m_nValues[0] = probe.GetTickField(MU_TICKLIST_TRADES, d, MU_FIELD_TIME);
                row.m_nFields[1] = MU_FIELD_TICKLINK;
                // Links at every place in a group, so some fall on a block's first entry.
                row.m_nValues[1] = k == (d * 7) % nPerDeal && d != nMissing ? d + 1 : 0;
                rows.push_back(row);
            }
        }
        ASSERT_TRUE(ZNSimSetTickList("2330.TW", 52, rows.data(), static_cast<int>(rows.size()), TRUE));
    };
    script(200000);
    CTickTSWnd* pList = OpenList("2330.TW");
    ASSERT_NE(pList, nullptr);
    CStockKey key;
    BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
    attr.m_nSymbolType = 16;
    attr.m_nSubType = 2;
    ASSERT_TRUE(key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE) && key.LoadSnapshot());
    m_pPane->UseKey(&key);
    pList->OnSymbolChange();
    DeliverToKey(&key);
    ASSERT_EQ(key.GetTickCurrentIndex(52), 200000);
    ASSERT_EQ(pList->GetBlockTimes().size(), 100u);
    int nAtBlockStart = 0;
    for (int d = 0; d < nDeals; ++d) {
        const int nRow = pList->DealToRow(d);
        // The last deals' entries lie past the list's 200,000: not found.
        if (d == nMissing || d * nPerDeal + (d * 7) % nPerDeal >= 200000) {
            EXPECT_EQ(nRow, -1);
            continue;
        }
        ASSERT_GE(nRow, 0) << d;
        EXPECT_EQ(key.GetTickField(52, nRow, MU_FIELD_TICKLINK), d + 1) << d;
        nAtBlockStart += nRow % 2000 == 0 ? 1 : 0;
    }
    // One entry: no block to search.
    script(1);
    key.UpdateNotsequenceTick(52);
    DeliverToKey(&key);
    ASSERT_EQ(key.GetTickCurrentIndex(52), 1);
    EXPECT_EQ(pList->DealToRow(0), -1);
    m_pPane->UseKey(NULL);
    pList->OnSymbolChange();
    RecordProperty("links at a block's first entry", nAtBlockStart);
}

// At every size the pane's strip steps through, over narrow and wide lists of
// a stock, an index and a future, each title and figure is drawn whole where
// the table's smallest size would hold it in its cell.
TEST_F(TickTSWndTest, EveryTitleAndFigureIsDrawnWholeAtEveryFontSize)
{
    const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
    for (const char* pszSymbol : {"2330.TW", "TSE.TW", "FITX202406.TF"}) {
        for (int nWidth : {420, 600}) {
            SCOPED_TRACE(std::string(pszSymbol) + " " + std::to_string(nWidth));
            m_nFontSize = sizes.front();
            CTickTSWnd* pList = OpenList(pszSymbol, nWidth, 400);
            ASSERT_NE(pList, nullptr);
            for (int nSize : sizes) {
                SCOPED_TRACE(nSize);
                StepFontSize(pList, nSize);
                const auto& cells = pList->GetDrawnCells();
                // The titles and at least a row of figures.
                ASSERT_GT(cells.size(), 2u * static_cast<size_t>(CTickTSColumns::GetLayoutColumnCount(pList->GetLayout())));
                size_t nWhole = 0;
                for (const auto& cell : cells) {
                    if (SmallestSizeHolds(pList, cell.strText, cell.rcCell.Width())) {
                        EXPECT_TRUE(cell.bWhole) << cell.strText.GetString();
                    }
                    nWhole += cell.bWhole ? 1 : 0;
                }
                EXPECT_GT(nWhole, cells.size() / 2);
            }
            ClosePane();
        }
    }
}
