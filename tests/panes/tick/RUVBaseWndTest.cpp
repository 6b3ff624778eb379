#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/RUVBaseWnd.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The base list with what it paints recorded, and, for the scroll model, a
// given number of rows of the day's first trades and widths held still.
class CRecordingList : public RUVBaseWnd {
public:
    void RebuildRows(BOOL bReset) override
    {
        ++m_nRebuilds;
        if (m_nScriptedRows < 0) {
            RUVBaseWnd::RebuildRows(bReset);
            return;
        }
        m_aryDisplayRows.clear();
        for (int i = 0; i < m_nScriptedRows; ++i)
            m_aryDisplayRows.push_back(i);
    }
    void DrawRegion(CDC* pDC, int left, int top, int right, int bottom) override
    {
        m_drawn.emplace_back(left, top, right, bottom);
        RUVBaseWnd::DrawRegion(pDC, left, top, right, bottom);
    }
    using RUVBaseWnd::ForgetRowWidths;
    using RUVBaseWnd::m_aColumnIds;
    BOOL UpdateColumnWidths(int nUnused, BOOL bScanRows) override
    {
        const BOOL bChanged = RUVBaseWnd::UpdateColumnWidths(nUnused, bScanRows);
        return m_bHoldWidths ? FALSE : bChanged;
    }

    int m_nScriptedRows = -1;
    int m_nRebuilds = 0;
    BOOL m_bHoldWidths = FALSE;
    std::vector<CRect> m_drawn;
};

// An extra-list entry: its type text (up to four bytes), its position among
// the trades, its time and its volume.
ZNListRow ExtraRow(const char* pszType, int nPos, int nTime, int nVolume = 7)
{
    ZNListRow row = {};
    int nPacked = 0;
    for (int i = 0; i < 4 && pszType[i] != '\0'; ++i)
        nPacked |= static_cast<int>(static_cast<unsigned char>(pszType[i])) << (8 * i);
    const short fields[] = {MU_FIELD_TICKMARK, MU_FIELD_TICKPOS, MU_FIELD_TIME, MU_FIELD_LAST, MU_FIELD_TICKVOL};
    const int values[] = {nPacked, nPos, nTime, 1050, nVolume};
    row.m_nCount = 5;
    for (int f = 0; f < 5; ++f) {
        row.m_nFields[f] = fields[f];
        row.m_nValues[f] = values[f];
    }
    return row;
}

// A record of kinds 3 to 6: the symbol, then for kinds 4 and 5 the count
// and ids, for kind 6 one id.
struct CRecord {
    alignas(int) BYTE bytes[ZN_NOTIFY_SIZE] = {};
    CRecord(const char* pszSymbol, int nKind, std::vector<short> ids)
    {
        strncpy(reinterpret_cast<char*>(bytes), pszSymbol, 19);
        if (nKind == 6) {
            memcpy(bytes + 20, ids.data(), sizeof(short));
            return;
        }
        const int nCount = static_cast<int>(ids.size());
        memcpy(bytes + 20, &nCount, sizeof(nCount));
        if (!ids.empty())
            memcpy(bytes + 24, ids.data(), ids.size() * sizeof(short));
    }
};

class RUVBaseWndTest : public CTickQuoteBoardDesktop {
protected:
    // The list over a key of the test's own: 2330.TW as a symbol with an
    // extra list (type 16, sub type 2), or as it is.
    CRecordingList* OpenList(int nWidth, int nHeight, BOOL bExtra, int nScriptedRows = -1)
    {
        CRecordingList* pList = Open<CRecordingList>("2330.TW", nWidth, nHeight);
        if (pList == nullptr)
            return nullptr;
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        if (bExtra) {
            attr.m_nSymbolType = 16;
            attr.m_nSubType = 2;
        }
        EXPECT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        EXPECT_TRUE(m_key.LoadSnapshot());
        m_pPane->UseKey(&m_key);
        pList->m_nScriptedRows = nScriptedRows;
        pList->OnSymbolChange();
        DeliverToKey(&m_key);
        return pList;
    }
    void TearDown() override
    {
        if (m_pPane != NULL)
            m_pPane->UseKey(NULL);
        CTickQuoteBoardDesktop::TearDown();
    }
    static SCROLLINFO Info(RUVBaseWnd* pList)
    {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        pList->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
        return si;
    }
    // The client height that shows exactly nRows rows.
    int HeightFor(RUVBaseWnd* pList, int nRows) { return 2 + pList->GetHeaderHeight() + nRows * pList->GetRowHeight(); }

    CStockKey m_key;
};

} // namespace

TEST_F(RUVBaseWndTest, ExtraRowsMergeBeforeTheirTradeAndMarksMarkIt)
{
    CString strMarkA;
    strMarkA.LoadString(39146);
    const ZNListRow rows[] = {
        ExtraRow("T", 2, 36000), ExtraRow("T", 2, 36001), ExtraRow("T", 5, 36002),
        ExtraRow(strMarkA, 3, 36003), ExtraRow("T", 4, 0), ExtraRow("P", 100000, 36004),
    };
    ASSERT_TRUE(ZNSimSetTickList("2330.TW", RUV_EXTRA_SERIES, rows, 6, TRUE));
    CRecordingList* pList = OpenList(420, 300, TRUE);
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(m_key.GetTickCurrentIndex(RUV_EXTRA_SERIES), 6);
    const int n = m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(n, 10);
    std::vector<int> expected = {0, 1, ~0, ~1, 2, 3, 4, ~2};
    for (int i = 5; i < n; ++i)
        expected.push_back(i);
    // Beyond the trades: appended, not dropped.
    expected.push_back(~5);
    EXPECT_EQ(pList->GetMergedRows(), expected);
    EXPECT_EQ(pList->GetDisplayRows(), expected);
    EXPECT_TRUE(pList->IsMarkedA(3));
    EXPECT_FALSE(pList->IsMarkedB(3));
    // An extra row reads the extra list, a trade the trades.
    EXPECT_EQ(pList->GetRowField(~2, MU_FIELD_TIME), 36002);
    EXPECT_EQ(pList->GetRowField(4, MU_FIELD_TIME), m_key.GetTickField(MU_TICKLIST_TRADES, 4, MU_FIELD_TIME));
    // Marked "P", its price text takes option 3 and its volume unit 1.
    EXPECT_EQ(pList->GetPriceOption(MU_FIELD_LAST, &m_key, ~5), 3);
    EXPECT_EQ(pList->GetVolumeUnit(MU_FIELD_TICKVOL, &m_key, ~5), 1);
    EXPECT_EQ(pList->GetVolumeUnit(MU_FIELD_TICKVOL, &m_key, 2), m_key.GetField(MU_FIELD_MULTIPLIER));
    pList->ScrollToTick(3);
    EXPECT_EQ(Info(pList).nPos, 5);
    pList->UpdateWindow();
    SaveWindowPng(pList->GetSafeHwnd(), "panes/tick-ts-base");

    // New trades extend the rows; the entry beyond the trades stays last and
    // the trade that takes its place is not lost.
    ZNSimAdvance(2 * 60000);
    pList->m_nRebuilds = 0;
    DeliverToKey(&m_key);
    const int nMore = m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nMore, n);
    EXPECT_GT(pList->m_nRebuilds, 0);
    EXPECT_EQ(pList->GetRowCount(), nMore + 4);
    EXPECT_EQ(pList->GetDisplayRows(), pList->GetMergedRows());
    EXPECT_EQ(pList->GetDisplayRows().back(), ~5);
    CRecord kind5("2330.TW", 5, {1});
    pList->OnZNDataNotify(5, kind5.bytes, FALSE);
    EXPECT_EQ(pList->GetDisplayRows(), pList->GetMergedRows());
}

TEST_F(RUVBaseWndTest, ASymbolWithoutExtraRowsListsItsTrades)
{
    CRecordingList* pList = OpenList(420, 300, FALSE);
    ASSERT_NE(pList, nullptr);
    EXPECT_FALSE(pList->HasExtraTicks(&m_key));
    EXPECT_FALSE(m_key.IsTickSubscribed(RUV_EXTRA_SERIES));
    EXPECT_EQ(pList->GetRowCount(), m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES));
    const SCROLLINFO si = Info(pList);
    EXPECT_EQ(si.nMax, pList->GetRowCount() - 1);
    EXPECT_EQ(si.nPos + static_cast<int>(si.nPage) - 1, si.nMax);
    // The price column's title: an index's for index-like types, a deal's for others.
    CString strDeal;
    CString strIndex;
    strDeal.LoadString(39001);
    strIndex.LoadString(39004);
    EXPECT_EQ(pList->GetColumnTitle(MU_FIELD_LAST), strDeal);
    for (int nType : {1, 2, 3, 4, 6, 11, 15, 16, 17}) {
        BaseAttr attr = m_key.GetBaseAttr();
        attr.m_nSymbolType = nType;
        CStockAttr typed;
        typed.SetAttr(attr);
        const BOOL bIndex = nType == 2 || nType == 3 || nType == 4 || nType == 11 || nType == 15;
        EXPECT_EQ(CTickTSColumns::GetColumnTitle(MU_FIELD_LAST, &typed), bIndex ? strIndex : strDeal) << nType;
    }
    EXPECT_TRUE(CTickTSColumns::GetColumnTitle(MU_FIELD_LAST, NULL).IsEmpty());
}

TEST_F(RUVBaseWndTest, TheScrollModel)
{
    CRecordingList* pList = OpenList(420, 300, FALSE, 0);
    ASSERT_NE(pList, nullptr);
    pList->m_bHoldWidths = TRUE;
    // No deals: the header alone, no bar, nothing to scroll.
    EXPECT_EQ(pList->GetLastRow(), -1);
    EXPECT_EQ(Info(pList).fMask, 0u);
    int nFirst = 0;
    int nLast = 0;
    pList->GetVisibleRowRange(TRUE, nFirst, nLast);
    EXPECT_EQ(std::make_pair(nFirst, nLast), std::make_pair(-1, -1));
    pList->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    pList->ScrollToTick(0);

    const int h = pList->GetRowHeight();
    pList->MoveWindow(0, 0, 420, HeightFor(pList, 10), TRUE);
    CClientDC dc(pList);
    ASSERT_EQ(pList->GetVisibleRowCount(&dc), 10);
    auto add = [&](int nRows) {
        pList->m_nScriptedRows = nRows;
        pList->RebuildRows(FALSE);
        pList->m_drawn.clear();
        pList->ValidateRect(NULL);
        pList->OnTicksAdded(FALSE);
    };
    auto invalid = [&]() {
        CRect rc;
        return ::GetUpdateRect(pList->GetSafeHwnd(), &rc, FALSE) ? rc : CRect();
    };
    // Rows just fitting: no bar, the new rows painted.
    add(10);
    EXPECT_EQ(Info(pList).fMask, 0u);
    EXPECT_FALSE(pList->GetScrollBar()->IsWindowVisible());
    ASSERT_FALSE(pList->m_drawn.empty());
    // One more: the bar, at the end.
    add(11);
    SCROLLINFO si = Info(pList);
    EXPECT_EQ(si.nMax, 10);
    EXPECT_EQ(static_cast<int>(si.nPage), 10);
    EXPECT_EQ(si.nPos, 1);
    EXPECT_TRUE(pList->GetScrollBar()->IsWindowVisible());
    // Three more at the end: the band moves up three rows, three are painted.
    add(14);
    EXPECT_EQ(Info(pList).nPos, 4);
    const CRect rcBody = pList->GetBodyRect(&dc, TRUE);
    ASSERT_EQ(pList->m_drawn.size(), 1u);
    EXPECT_EQ(pList->m_drawn[0].top, rcBody.top + 7 * h);
    EXPECT_EQ(pList->m_drawn[0].Height(), 3 * h);
    EXPECT_TRUE(invalid().IsRectEmpty());
    // The newest row changed in place: that row alone.
    add(14);
    ASSERT_EQ(pList->m_drawn.size(), 1u);
    EXPECT_EQ(pList->m_drawn[0].top, rcBody.top + 9 * h);
    EXPECT_EQ(pList->m_drawn[0].Height(), h);
    // Nine more: the body is painted again whole.
    add(23);
    EXPECT_TRUE(pList->m_drawn.empty());
    EXPECT_EQ(invalid(), rcBody);
    EXPECT_EQ(Info(pList).nPos, 13);

    // Page up moves a page less a row; scrolled back, new rows change the bar alone.
    pList->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(Info(pList).nPos, 13 - 9);
    add(30);
    si = Info(pList);
    EXPECT_EQ(si.nPos, 4);
    EXPECT_EQ(si.nMax, 29);
    EXPECT_TRUE(pList->m_drawn.empty());
    EXPECT_TRUE(invalid().IsRectEmpty());
    // Home and End are no scroll keys; the position stays within the rows.
    pList->SendMessage(WM_KEYDOWN, VK_HOME, 0);
    pList->SendMessage(WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(Info(pList).nPos, 4);
    for (int i = 0; i < 10; ++i)
        pList->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(Info(pList).nPos, 0);
    for (int i = 0; i < 10; ++i)
        pList->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(Info(pList).nPos, 20);
    // The chart's deal to the top, the last page at most.
    pList->SyncToDeal(7);
    EXPECT_EQ(Info(pList).nPos, 7);
    pList->SyncToDeal(29);
    EXPECT_EQ(Info(pList).nPos, 20);
    // Fewer rows than the position reached: nothing past them is read.
    pList->m_nScriptedRows = 3;
    pList->RebuildRows(TRUE);
    pList->GetVisibleRowRange(TRUE, nFirst, nLast);
    EXPECT_EQ(std::make_pair(nFirst, nLast), std::make_pair(-1, -1));
    pList->UpdateWindow();
}

TEST_F(RUVBaseWndTest, NotificationsByKind)
{
    CRecordingList* pList = OpenList(420, 300, FALSE);
    ASSERT_NE(pList, nullptr);
    struct Case {
        const char* pszName;
        int nKind;
        const char* pszSymbol;
        std::vector<short> ids;
        BOOL bRedraw;
        int nRebuilds;
    };
    const Case cases[] = {
        {"kind 3, own symbol", 3, "2330.TW", {}, FALSE, 1},
        {"kind 3, letter case differs", 3, "2330.tw", {}, FALSE, 0},
        {"kind 4 ignores letter case", 4, "2330.tw", {1}, FALSE, 1},
        {"kind 5, count 0: every list", 5, "2330.TW", {}, FALSE, 1},
        {"kind 5, the trades", 5, "2330.TW", {1}, FALSE, 1},
        {"kind 5, another list", 5, "2330.TW", {3}, FALSE, 0},
        {"kind 5, another symbol", 5, "2317.TW", {1}, FALSE, 0},
        {"kind 6, the trades", 6, "2330.TW", {1}, FALSE, 1},
        {"kind 1 without redraw", 1, "2330.TW", {}, FALSE, 0},
        {"kind 2 with redraw", 2, "2330.TW", {}, TRUE, 1},
    };
    for (const Case& c : cases) {
        CRecord record(c.pszSymbol, c.nKind, c.ids);
        pList->m_nRebuilds = 0;
        pList->OnZNDataNotify(c.nKind, record.bytes, c.bRedraw);
        EXPECT_EQ(pList->m_nRebuilds, c.nRebuilds) << c.pszName;
    }
    // Another symbol's quote still repaints when this symbol's limits moved.
    pList->UpdateWindow();
    CRecord other("2317.TW", 4, {1});
    pList->OnZNDataNotify(4, other.bytes, FALSE);
    CRect rc;
    EXPECT_FALSE(::GetUpdateRect(pList->GetSafeHwnd(), &rc, FALSE));
    BaseAttr attr = m_key.GetBaseAttr();
    attr.m_nLimitUp += 100;
    ASSERT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
    pList->OnZNDataNotify(4, other.bytes, FALSE);
    EXPECT_TRUE(::GetUpdateRect(pList->GetSafeHwnd(), &rc, FALSE));
}

TEST_F(RUVBaseWndTest, KeptRowWidthsAreTheRowsMeasuredAfresh)
{
    CString strMarkA;
    strMarkA.LoadString(39146);
    const ZNListRow rows[] = {ExtraRow("T", 2, 36000), ExtraRow(strMarkA, 3, 36003), ExtraRow("P", 100000, 36004)};
    ASSERT_TRUE(ZNSimSetTickList("2330.TW", RUV_EXTRA_SERIES, rows, 3, TRUE));
    CRecordingList* pList = OpenList(420, 300, TRUE);
    ASSERT_NE(pList, nullptr);
    // The widths of the rows shown as the list keeps them, then measured with nothing kept.
    auto expectFresh = [&](const char* pszStep) {
        const std::vector<int> kept = pList->CalcRowWidths().first;
        pList->ForgetRowWidths();
        EXPECT_EQ(kept, pList->CalcRowWidths().first) << pszStep;
        return kept;
    };
    expectFresh("at the end");
    pList->ScrollToTick(0);
    expectFresh("at the first trades, the marked one among them");
    pList->ScrollToTick(m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES) / 2);
    expectFresh("in the middle");
    pList->ScrollToTick(m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES) - 1);
    const std::vector<int> before = expectFresh("back at the end");

    // New trades, then the last entry's volume rewritten under the same row.
    ZNSimAdvance(60000);
    DeliverToKey(&m_key);
    expectFresh("new trades");
    const ZNListRow grown[] = {
        ExtraRow("T", 2, 36000), ExtraRow(strMarkA, 3, 36003), ExtraRow("P", 100000, 36004, 987654321)};
    ASSERT_TRUE(ZNSimSetTickList("2330.TW", RUV_EXTRA_SERIES, grown, 3, TRUE));
    // The key reads it; the list hears only that the extra list grew.
    DeliverRecords([this](int nKind, BYTE* pRecord) { m_key.OnZNSDataNotify(nKind, pRecord); });
    ASSERT_EQ(pList->GetRowField(~2, MU_FIELD_TICKVOL), 987654321);
    CRecord kind5("2330.TW", 5, {RUV_EXTRA_SERIES});
    pList->OnZNDataNotify(5, kind5.bytes, FALSE);
    const std::vector<int> after = expectFresh("a volume rewritten");
    const int* pColumns = pList->m_aColumnIds[pList->GetLayoutIndex(m_key.GetSymbolType())];
    const size_t nVolume = static_cast<size_t>(std::find(pColumns, pColumns + RUV_MAX_COLUMNS, MU_FIELD_TICKVOL) - pColumns);
    ASSERT_LT(nVolume, static_cast<size_t>(RUV_MAX_COLUMNS));
    EXPECT_GT(after[nVolume], before[nVolume]);
}
