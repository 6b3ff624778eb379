/*
 * Drives one tick table window inside a test pane through its book view, its statistics, its
 * scrolling trade list and the notice shown while system page editing is off. The fixture writes
 * the ini setting and reads it in, then OpenTyped() opens the window and hands the pane m_key,
 * whose quote fields the test fills itself. The tests script rows into the simulator, pass them on
 * with DeliverToKey() and compare texts, colour numbers, scroll positions and sampled pixels. A
 * delivery has to follow each script before the window is looked at.
 */
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "outside/ZNProxy/ZNSim.h"
#include "platform/kernel/AppPaths.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickHTSTableWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

const char* const kSymbol = "2330.TW";

class TickHTSTableWndTest : public CHKModuleDesktop {
protected:
    void SetUp() override
    {
        CHKModuleDesktop::SetUp();
        EditSystemPages(TRUE);
    }
    void TearDown() override
    {
        // The base goes first, so whatever it closes still finds the app context. m_app is empty
        // when the context already existed, and the reset then does nothing.
        CHKModuleDesktop::TearDown();
        m_app.reset();
    }
    void EditSystemPages(BOOL bEdit)
    {
        // An earlier test's end may have taken the folder away.
        std::filesystem::create_directories(ZulWritableRoot());
        // The temporary stream closes at the semicolon, so the whole file is written before
        // ReadAppIniSettings() reads it.
        std::ofstream(ZulWritableRoot() + "/mu.ini") << "[App]\nEditSystemPage=" << (bEdit ? 1 : 0) << "\n";
        // An app is made only when no context exists; a second call within a test just rewrites
        // the setting and reads it again.
        if (m_app == nullptr && GetAppContext() == nullptr)
            m_app = zultest::MakeApp();
        ASSERT_NE(GetAppContext(), nullptr);
        zultest::ReadAppIniSettings();
        ASSERT_EQ(GetAppContext()->IsEditSystemPage() != 0, bEdit != FALSE);
    }
    // n trades a second apart from 9:00; the third at time 0 when bHole.
    static void ScriptTrades(int n, BOOL bHole)
    {
        std::vector<ZNListRow> rows;
        for (int i = 0; i < n; ++i) {
            ZNListRow row = {};
            const short fields[7] = {47, 48, 49, 50, 51, 52, 53};
            // Trade 0 gets 32400, nine hours in seconds, and price 50000; trade 1 gets 32401,
            // price 50100 and '2' in the last field. Prices repeat every three trades.
            const int values[7] = {bHole && i == 2 ? 0 : 32400 + i, 50000 + 100 * (i % 3), 49900, 50100, 5 + i, 100 + i,
                i % 2 == 0 ? '1' : '2'};
            row.m_nCount = 7;
            for (int f = 0; f < 7; ++f) {
                row.m_nFields[f] = fields[f];
                row.m_nValues[f] = values[f];
            }
            rows.push_back(row);
        }
        // A failed ASSERT leaves only this helper, and the test body runs on. With n 0 the count
        // passed is 0, which is how a test empties the list.
        ASSERT_TRUE(ZNSimSetTickList(kSymbol, HTS_TICK_SERIES, rows.data(), static_cast<int>(rows.size()), TRUE));
    }
    static void ScriptStats(int nBids, int nBidCount, int nAsks, int nAskCount)
    {
        ZNListRow row = {};
        const short fields[4] = {40, 41, 42, 43};
        const int values[4] = {nBids, nBidCount, nAsks, nAskCount};
        row.m_nCount = 4;
        for (int f = 0; f < 4; ++f) {
            row.m_nFields[f] = fields[f];
            row.m_nValues[f] = values[f];
        }
        ASSERT_TRUE(ZNSimSetTickList(kSymbol, HTS_STAT_SERIES, &row, 1, TRUE));
    }
    // The window over a key of symbol type nType with the book the test sets;
    // its lists are scripted once it has asked for them.
    CTickHTSTableWnd* OpenTyped(int nType, int cx = 360, int cy = 320)
    {
        auto* pWnd = Open<CTickHTSTableWnd>(kSymbol, cx, cy);
        if (pWnd == nullptr)
            return nullptr;
        // The attributes start from the key that Open() gave the pane, so only the symbol type
        // differs. The checks below are EXPECTs because an ASSERT cannot stand in a function that
        // returns a value.
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        attr.m_nSymbolType = nType;
        EXPECT_TRUE(m_key.Setup(kSymbol, 0, &attr, "ZUL", 1, FALSE));
        EXPECT_TRUE(m_key.LoadSnapshot());
        // Set after LoadSnapshot(), so nothing it loads can replace these values.
        m_key.SetField(MU_FIELD_REF, 50000);
        m_key.SetField(MU_FIELD_LIMITUP, 55000);
        m_key.SetField(MU_FIELD_LIMITDOWN, 45000);
        // Fields 397 to 401 fall from 50000 in steps of 100 and 407 to 411 rise from 50100. Fields
        // 402 to 406 hold 10 to 50, together 150, and 412 to 416 hold 20 to 100, together 300.
        for (int i = 0; i < 5; ++i) {
            m_key.SetField(397 + i, 50000 - 100 * i);
            m_key.SetField(402 + i, 10 * (i + 1));
            m_key.SetField(407 + i, 50100 + 100 * i);
            m_key.SetField(412 + i, 20 * (i + 1));
        }
        // Replaces the loop's 50000 with the limit-up price, so that one cell can be checked for
        // the limit colours.
        m_key.SetField(397, 55000);
        // The pane works with this very object after the function returns, which is why m_key is a
        // fixture member and not a local.
        m_pPane->UseKey(&m_key);
        pWnd->OnWindowStatus(TRUE);
        DeliverToKey(&m_key);
        pWnd->OnSymbolChange();
        return pWnd;
    }
    // Sent straight to the window, so it works even while the button is hidden, and it has been
    // handled by the time the call returns.
    void Click(CWnd* pWnd, UINT nID) { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    SCROLLINFO Info(CTickHTSTableWnd* pWnd)
    {
        // fMask starts as SIF_ALL, so a mask of 0 read back later can only come from the bar.
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        pWnd->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
        return si;
    }
    CValueKey m_key;
    std::unique_ptr<CWinApp> m_app;
};

} // namespace

TEST_F(TickHTSTableWndTest, OutsideSystemPageEditingOnlyTheNoticeShows)
{
    EditSystemPages(FALSE);
    CTickHTSTableWnd* pWnd = OpenTyped(6);
    ASSERT_NE(pWnd, nullptr);
    for (int nView : {HTS_BOOKVIEW_ID, HTS_LISTVIEW_ID}) {
        Click(pWnd, static_cast<UINT>(nView));
        const QImage image = Paint();
        EXPECT_FALSE(pWnd->GetBookViewButton()->IsWindowVisible());
        EXPECT_FALSE(pWnd->GetListViewButton()->IsWindowVisible());
        EXPECT_FALSE(pWnd->GetRowOrderButton()->IsWindowVisible());
        EXPECT_FALSE(pWnd->GetScrollBar()->IsWindowVisible());
        EXPECT_FALSE(pWnd->IsListActive());
        // Below the notice's line the window is its background alone.
        EXPECT_TRUE(IsColor(image, 180, 200, Color(20)));
    }
}

TEST_F(TickHTSTableWndTest, TheBookAndStatisticsOfATypeSixSymbol)
{
    CTickHTSTableWnd* pWnd = OpenTyped(6);
    ASSERT_NE(pWnd, nullptr);
    ScriptStats(300, 12, 200, 10);
    DeliverToKey(&m_key);
    EXPECT_EQ(pWnd->GetViewMode(), 0);
    EXPECT_EQ(pWnd->GetBookViewButton()->GetCheck(), 1);
    CString strText;
    // The sums of the five volumes on each side: 10+20+30+40+50 and 20+40+60+80+100.
    EXPECT_EQ(pWnd->FormatBookField(106, strText), 150);
    EXPECT_EQ(strText, "150");
    EXPECT_EQ(pWnd->FormatBookField(107, strText), 300);
    EXPECT_EQ(pWnd->FormatBookField(300, strText), MU_NOVALUE);
    EXPECT_EQ(strText, "---");
    // The largest single level of either side, 20 * 5.
    EXPECT_EQ(pWnd->GetMaxBookVolume(), 100);
    struct Case {
        int nField;
        const char* pszText;
        int nColor;
    };
    // From 300 in 12 and 200 in 10: 300-200 is +100, 12-10 is +2, 300/12 is 25.00, 200/10 is
    // 20.00, and the two averages differ by +5.00.
    const Case cases[] = {
        {40, "300", 28}, {43, "10", 29}, {115, "+100", 28}, {116, "+2", 28}, {117, "25.00", 28}, {118, "20.00", 29},
        {120, "+5.00", 28},
    };
    // The current index stands one past the last row, so one scripted row gives index 0.
    const int nIndex = m_key.GetTickCurrentIndex(HTS_STAT_SERIES) - 1;
    ASSERT_EQ(nIndex, 0);
    for (const Case& c : cases) {
        int nColor = 0;
        EXPECT_EQ(pWnd->GetStatText(c.nField, nIndex, &nColor), c.pszText) << c.nField;
        EXPECT_EQ(nColor, c.nColor) << c.nField;
    }
    int nText = 0;
    int nBack = 0;
    // 55000 equals the limit-up price and gets a background of its own; 49900 is merely below the
    // reference 50000 and keeps background 20.
    pWnd->GetBookCellColors(397, 55000, &nText, &nBack);
    EXPECT_EQ(std::make_pair(nText, nBack), std::make_pair(347, 31));
    pWnd->GetBookCellColors(398, 49900, &nText, &nBack);
    EXPECT_EQ(std::make_pair(nText, nBack), std::make_pair(29, 20));
    // The first column keeps its 50 and the remaining 40 of the 90 is split evenly between the
    // other two.
    int anWidths[3] = {50, 5, 5};
    EXPECT_TRUE(CTickHTSTableWnd::ShareWidths(90, anWidths, 3));
    EXPECT_EQ(std::vector<int>(anWidths, anWidths + 3), (std::vector<int> {50, 20, 20}));

    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-hts-book.png")), "PNG");
    // The buffer is twice the 360 by 320 window each way, to match the scale of 2.
    pWnd->Print(m_pPane->GetBufferDC(720, 640, FALSE), 2);
    EXPECT_TRUE(pWnd->IsBarBook());
    // A narrow window drops the bars.
    pWnd->MoveWindow(0, 0, 150, 320);
    Paint();
    EXPECT_FALSE(pWnd->IsBarBook());
}

TEST_F(TickHTSTableWndTest, OtherSymbolTypesLeaveTheBookViewEmpty)
{
    CTickHTSTableWnd* pWnd = OpenTyped(1);
    ASSERT_NE(pWnd, nullptr);
    const QImage image = Paint();
    // Samples every seventh pixel from y 40 down; what stands above that is not judged.
    for (int y = 40; y < 300; y += 7)
        for (int x = 2; x < 350; x += 7)
            ASSERT_TRUE(IsColor(image, x, y, Color(20))) << x << "," << y;
}

TEST_F(TickHTSTableWndTest, TheTickListFollowsTheNewestRowInEitherOrder)
{
    CTickHTSTableWnd* pWnd = OpenTyped(6, 360, 240);
    ASSERT_NE(pWnd, nullptr);
    ScriptTrades(5, TRUE);
    DeliverToKey(&m_key);
    Click(pWnd, HTS_LISTVIEW_ID);
    ASSERT_EQ(pWnd->GetViewMode(), 1);
    EXPECT_TRUE(pWnd->IsListActive());
    EXPECT_EQ(pWnd->GetLayout(), 0);
    // The third trade has no valid time: four rows.
    EXPECT_EQ(pWnd->GetDisplayRows(), (std::vector<int> {0, 1, 3, 4}));
    int nText = 0;
    int nBack = 0;
    EXPECT_EQ(pWnd->GetCellText(0, 47, &nText, &nBack), "09:00:00");
    pWnd->GetCellText(0, 51, &nText, &nBack);
    EXPECT_EQ(nText, 29);
    // Trade 1 costs 50100, above the reference 50000, so its price takes the same colour 28 as the
    // positive statistics.
    pWnd->GetCellText(1, 48, &nText, &nBack);
    EXPECT_EQ(nText, 28);
    // Clicking the shown view again changes nothing.
    Click(pWnd, HTS_LISTVIEW_ID);
    EXPECT_EQ(pWnd->GetDisplayRows().size(), 4u);

    ScriptTrades(100, FALSE);
    DeliverToKey(&m_key);
    ASSERT_EQ(pWnd->GetDisplayRows().size(), 100u);
    // Read once and reused below, since the window keeps its size and the page with it.
    const int nPage = static_cast<int>(Info(pWnd).nPage);
    ASSERT_GT(nPage, 2);
    EXPECT_EQ(Info(pWnd).nMax, 99);
    EXPECT_EQ(Info(pWnd).nPos, 100 - nPage);
    // A new trade at the end: still at the end.
    ScriptTrades(101, FALSE);
    DeliverToKey(&m_key);
    EXPECT_EQ(Info(pWnd).nPos, 101 - nPage);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-hts-list.png")), "PNG");
    pWnd->Print(m_pPane->GetBufferDC(720, 480, FALSE), 2);
    pWnd->ScrollToTick(40);
    EXPECT_EQ(Info(pWnd).nPos, 40);
    // Scrolled back, a new trade moves nothing.
    ScriptTrades(102, FALSE);
    DeliverToKey(&m_key);
    EXPECT_EQ(Info(pWnd).nPos, 40);

    // Newest first from the end: the top, the newest row first.
    pWnd->ScrollToTick(101);
    const CString strOldest = pWnd->GetRowOrderTip();
    Click(pWnd, HTS_ROWORDER_CMD);
    ASSERT_TRUE(pWnd->IsNewestFirst());
    EXPECT_NE(pWnd->GetRowOrderTip(), strOldest);
    EXPECT_EQ(pWnd->GetRowOrderTip(), LoadResString(40123));
    EXPECT_EQ(Info(pWnd).nPos, 0);
    int nFirst = -1;
    int nLast = -1;
    pWnd->GetVisibleRowRange(TRUE, nFirst, nLast);
    // With 102 trades the newest has index 101, and a full page runs down to 102 - nPage.
    EXPECT_EQ(nFirst, 101);
    EXPECT_EQ(nLast, 102 - nPage);
    ScriptTrades(103, FALSE);
    DeliverToKey(&m_key);
    pWnd->GetVisibleRowRange(TRUE, nFirst, nLast);
    EXPECT_EQ(nFirst, 102);
    pWnd->ScrollToTick(40);
    // Of 103 rows shown newest first, trade 40 stands at position 62. It comes to the bottom of
    // the page: with a page of 10 the position is 53 and trades 49 down to 40 show.
    EXPECT_EQ(Info(pWnd).nPos, std::max(102 - 40 - nPage + 1, 0));
    Paint();
    // The list restarted empty: no rows, nothing read, the bar cleared.
    ScriptTrades(0, FALSE);
    DeliverToKey(&m_key);
    EXPECT_TRUE(pWnd->GetDisplayRows().empty());
    EXPECT_EQ(Info(pWnd).fMask, 0u);
    EXPECT_FALSE(pWnd->GetScrollBar()->IsWindowVisible());
    Paint();
    // Another window of the pane takes the order.
    Click(pWnd, HTS_BOOKVIEW_ID);
    EXPECT_EQ(pWnd->GetViewMode(), 0);
    // The order lives in the pane's data, not in this window, so it outlasts the change of view.
    EXPECT_TRUE(m_pPane->m_data.GetSeriesDescending());
}
