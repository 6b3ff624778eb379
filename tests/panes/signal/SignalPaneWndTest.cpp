/*
 * Opens a real signal pane over simulated signals and checks what its grid, tabs, title, scroll
 * bars, arrow buttons and marquee show. The fixture starts the stock manager, the string resources
 * and the signal proxy before it makes a pane, and takes them down with the pane first. Signals
 * come from the simulator or from batches built by hand and given to the callback adapter. Either
 * way they pass through the pane's data manager, which works on a thread of its own, so a test
 * calls Settle before it reads the result.
 */
#include "panes/signal/SignalPaneWnd.h"

#include "outside/ZNProxy/ZNSignalMessage.h"
#include "outside/ZNProxy/ZNSignals.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/signal/SignalModeData.h"
#include "quotedata/StockList.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include "platform/test/desktop/Artifacts.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

// The pane reads its settings through the overridden getter, so a test fills m_data before the
// window is created and can later read back what the pane stored there, such as column widths and
// start columns.
class CTestSignalPane : public CSignalPaneWnd {
public:
    CSignalModeData* GetSignalModeData() override { return &m_data; }
    BOOL IsReloadPending() const { return m_bReloadPending; }
    CSignalModeData m_data;
};

// GetWindowRect answers in screen coordinates. Converting to the parent's client area gives
// numbers that compare directly with the pane's own layout, wherever the windows stand on the
// screen.
CRect ChildRect(CWnd& parent, CWnd& child)
{
    CRect rc;
    child.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    return rc;
}

// Holds one pane at a time together with all it depends on. The windows and modules here have to
// outlive the pane, which is why the order in SetUp and TearDown matters.
class SignalPaneTest : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        // The hub's window makes its symbol lists, as the alert ids' list.
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        // The manager's window is a child of m_hubParent, so the parent must exist by now.
        ASSERT_TRUE(m_pStockMgr->Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        // The module supplies the string resources. It has to be the resource handle before a pane
        // is made, or LoadString would look in the test program instead.
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 500);
        ASSERT_NE(m_hParent, nullptr);
        // The proxy posts its notices to this window. Nothing dispatches them to the pane by
        // itself: Settle takes them from the queue and sends them on.
        m_hFeed = zultest::CreatePlainWindow();
        ASSERT_TRUE(m_hFeed != nullptr && ZNSInit(m_hFeed, 1, "ZUL", "1", 3));
    }
    // Takes things down from the user to the used: the pane while proxy and resources still stand,
    // the proxy before its notice window, the resource handle before the library is freed, and the
    // hub's parent after the stock manager.
    void TearDown() override
    {
        // The pane is null when SetUp failed early or the test never opened one, and its window
        // may already be gone.
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        ZNSFini();
        DestroyWindow(m_hFeed);
        DestroyWindow(m_hParent);
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
        m_hubParent.DestroyWindow();
    }

    // Returns a pane that already shows its first signals, or nullptr when the window can't be
    // created. Type 1 shows the grid and type 2 the marquee. With several ids, tab 0 holds all
    // alerts and tab n the n-th id; a single id has one tab of its own.
    CTestSignalPane* Open(std::vector<const char*> ids, int cy = 500, int nType = 1)
    {
        m_pPane = new CTestSignalPane;
        m_pPane->m_data.SetType(nType);
        // New settings may bring ids of their own. Without clearing them the tab counts in the
        // tests would not follow from the ids passed in.
        m_pPane->m_data.GetAlertID()->RemoveAll();
        for (const char* id : ids)
            m_pPane->m_data.GetAlertID()->Add(id);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, cy), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        m_pPane->InitialUpdate();
        Settle();
        return m_pPane;
    }
    // The proxy's signal thread's round, then the manager's worker, then the
    // server's records as the hub sends them on, then the posted messages.
    // The proxy's own thread is stopped first, once any round of its own has
    // handed on what it took: a round of its own in the meantime would take
    // the records and hand them on after the wait.
    void Settle()
    {
        CZNSignals::Get().Stop();
        m_pPane->GetDataManager().WaitIdle();
        CZNSignals::Get().Deliver();
        // The delivery has just given the worker new records, so the wait before it is not enough.
        m_pPane->GetDataManager().WaitIdle();
        MSG msg;
        // The filter takes only the proxy's notices, so other messages stay queued for
        // PumpUntilIdle.
        while (::PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            alignas(int) BYTE record[ZN_NOTIFY_SIZE];
            int nKind = -1;
            // A notice whose record can't be fetched is skipped. SendMessage returns only after
            // the pane has handled the record, so the buffer on the stack lives long enough.
            if (ZNGetNotify(msg.lParam, record, &nKind))
                m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
        }
        // The worker can't touch windows directly from its thread and asks by message, so the grid
        // is current only after the queue has run dry.
        PumpUntilIdle();
    }

    CWnd m_hubParent;
    HMODULE m_hPack = NULL;
    HWND m_hParent = NULL;
    HWND m_hFeed = NULL;
    // Settle and TearDown work on this pane. Opening a second one overwrites the pointer, so the
    // first must be destroyed before that.
    CTestSignalPane* m_pPane = nullptr;
};

} // namespace

TEST_F(SignalPaneTest, ShowsTheDaysAlertsNewestOnTopAndNewOnesPushInAboveAScrolledView)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW", "AL000003.TW"});
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetAlertSymbolList(), nullptr);
    EXPECT_EQ(pPane->GetAlertSymbolList()->GetCount(), 3) << "the hub lists the alert ids like symbols";
    CSignalGridWnd& grid = pPane->GetGrid();
    const int nRows = grid.GetRowCount();
    ASSERT_GT(nRows, 0);
    // Row 0 is the newest, so times may stay equal from one row to the next but never rise on the
    // way down.
    for (int row = 1; row < nRows; ++row)
        ASSERT_GE(grid.ItemAt(row - 1)->m_nTime, grid.ItemAt(row)->m_nTime) << row;
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/signal-pane");

    // Code 2 moves down by one row. At the very top new signals would take row 0, so the view has
    // to be off the top for this check.
    grid.ScrollRows(2);
    // Holding the item itself, not its row number, lets the test recognise it after new rows have
    // shifted the numbers.
    const SignalItemPtr shown = grid.ItemAt(0);
    // Thirty simulated minutes, 1,800,000 ms, bring further signals without a real wait.
    ZNSimAdvance(30 * 60 * 1000);
    Settle();
    ASSERT_GT(grid.GetRowCount(), nRows);
    EXPECT_EQ(grid.ItemAt(0), shown) << "the scrolled view stays put";
    // Code 11 goes back to the top, where a signal later than the remembered one must now stand.
    grid.ScrollRows(11);
    EXPECT_GT(grid.ItemAt(0)->m_nTime, shown->m_nTime);
}

// Two ids make three tabs. Rotation goes 0, 1, 2, 1 and leaves out tab 0, while Backspace and
// Space step through every tab and wrap: Backspace goes 1, 0, 2 and Space then 2, 0.
TEST_F(SignalPaneTest, TabsRotateSkippingTabZeroAndBackspaceAndSpaceStep)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW"});
    ASSERT_NE(pPane, nullptr);
    CSignalTabCtrl& tabs = pPane->GetTabs();
    ASSERT_EQ(tabs.GetTabCount(), 3);
    pPane->RotateTab();
    EXPECT_EQ(tabs.GetCurSel(), 1);
    pPane->RotateTab();
    EXPECT_EQ(tabs.GetCurSel(), 2);
    pPane->RotateTab();
    EXPECT_EQ(tabs.GetCurSel(), 1) << "rotation skips the tab of all alerts";
    pPane->SendMessage(WM_CHAR, VK_BACK);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    pPane->SendMessage(WM_CHAR, VK_BACK);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    pPane->SendMessage(WM_CHAR, ' ');
    EXPECT_EQ(tabs.GetCurSel(), 0);
    // The tab control and the grid each know a current tab, and the two must agree after a key
    // press.
    EXPECT_EQ(pPane->GetGrid().GetShownTab(), 0);
    CString tip;
    EXPECT_TRUE(pPane->GetTabTip(1, tip));
    EXPECT_STREQ(tip, "台股創當日新高(台股)");
}

// With 25 rows and 10 visible, the highest first row is 25 - 10 = 15. The scroll commands are
// checked against that limit, and the pane's bar and the grid's own bar against the first row.
TEST_F(SignalPaneTest, PagingKeepsToTheListsEnds)
{
    CTestSignalPane* pPane = Open({"AL000009.TW"});
    ASSERT_NE(pPane, nullptr);
    CSignalGridWnd& grid = pPane->GetGrid();
    std::vector<ZNSignalRecord> records(25);
    for (int i = 0; i < 25; ++i) {
        records[static_cast<size_t>(i)].nTime = 36000 + i;
        records[static_cast<size_t>(i)].pszSymbol = "2330.TW";
    }
    // The batch names the bare code, while the pane's list holds it with ".TW". The record numbers
    // start at 0, and the date makes it one trading day.
    const std::vector<char> msg = ZNMakeSignalData(1, "AL000009", 20240614, 24, 0, records);
    CSignalCallBackDataAdapter::Instance().DoSignalCallBack(reinterpret_cast<const SignalCallBackData*>(msg.data()));
    Settle();
    ASSERT_EQ(grid.GetRowCount(), 25);
    const int nRowHeight = grid.GetRowHeight();
    // Room for ten and a half rows: the half row is not counted as visible, so a page stays at 10.
    grid.MoveWindow(0, 0, 900, grid.GetHeaderHeight() + 10 * nRowHeight + nRowHeight / 2);
    ASSERT_EQ(grid.GetVisibleRows(), 10);
    // Each pair is the first row and the page-key row after a page down. The first row goes 10,
    // then 20 held at 15, then stays at 15; the page-key row goes 10, 20, then 30 held at the last
    // row, 24.
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 3; ++i) {
        grid.ScrollRows(4);
        seen.emplace_back(grid.GetFirstRow(), grid.GetPageKeyRow());
        EXPECT_EQ(pPane->GetScrollBar().GetScrollPos(), grid.GetFirstRow()) << "the pane's bar follows";
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 10}, {15, 20}, {15, 24}}));
    // Paints at once, so the saved image shows the scrolled state and not an older one.
    pPane->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ZulWindowImage(grid.GetSafeHwnd()).save(QString::fromStdString(zultest::ArtifactFile("panes/signal/grid-scrolled.png")), "PNG");
    grid.ScrollRows(11);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    grid.ScrollRows(12);
    EXPECT_EQ(grid.GetFirstRow(), 15);
    grid.ScrollRows(9, 40);
    EXPECT_EQ(grid.GetFirstRow(), 1) << "a thumb past the end counts back from the page-key row";
    grid.SetFirstRow(-1);
    EXPECT_EQ(grid.GetFirstRow(), 1) << "a negative first row is ignored";
    // SetFirstRow may ask for more than the last page allows; UpdateScroll then brings 22 back to
    // 15.
    grid.SetFirstRow(22);
    grid.UpdateScroll();
    EXPECT_EQ(grid.GetFirstRow(), 15) << "the last page stays full";
    EXPECT_EQ(pPane->GetScrollBar().GetScrollPos(), 15);
    // Looked up as a child of the grid, so this is not the pane's visible bar. Its position holds
    // the grid's first row even though it is never shown, and both bars must say 15.
    auto* pKept = dynamic_cast<CFlatScrollbar*>(grid.GetDlgItem(SIGNAL_SCROLL_ID));
    ASSERT_NE(pKept, nullptr);
    EXPECT_FALSE(pKept->IsWindowVisible());
    EXPECT_EQ(pKept->GetScrollPos(), 15) << "the grid's own hidden bar keeps its first row";
    grid.SendMessage(WM_COMMAND, SIGNAL_TOP_ID);
    EXPECT_EQ(grid.GetFirstRow(), 0) << "the top command scrolls to the first row";
    EXPECT_EQ(pPane->GetScrollBar().GetScrollPos(), 0);

    TOOLINFO info = {};
    const int nSecondRowY = grid.GetHeaderHeight() + nRowHeight + nRowHeight / 2;
    EXPECT_EQ(grid.OnToolHitTest(CPoint(5, nSecondRowY), &info), 1000) << "row 1, column 0";
    // The callback value tells the tooltip control to ask for the text when it is about to show,
    // so no string has to be kept for each cell.
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_EQ(grid.OnToolHitTest(CPoint(5, grid.GetHeaderHeight() / 2), &info), -1) << "the header is no cell";
    // Now 30 rows fit and only 25 exist. 25 - 30 would be negative, so the first row must be held
    // at 0.
    grid.MoveWindow(0, 0, 900, grid.GetHeaderHeight() + 30 * nRowHeight);
    grid.UpdateScroll();
    EXPECT_EQ(grid.GetFirstRow(), 0) << "rows that fit start at the top";
}

// One handmade signal, 110 against a reference of 100, gives a rising price. Its cell is read once
// between the limits and once at the upper limit.
TEST_F(SignalPaneTest, CellsColourByReferenceAndLimitsAndShowTheVolumeProductOnly)
{
    CTestSignalPane* pPane = Open({"AL000009.TW"});
    ASSERT_NE(pPane, nullptr);
    ZNSignalRecord up;
    up.nTime = 36000;
    up.nPrice = 110;
    up.nRefPrice = 100;
    up.nVolume = 3;
    up.cFlag = '2';
    up.pszSymbol = "2330.TW";
    const std::vector<char> msg = ZNMakeSignalData(1, "AL000009", 20240614, 24, 0, {up});
    CSignalCallBackDataAdapter::Instance().DoSignalCallBack(reinterpret_cast<const SignalCallBackData*>(msg.data()));
    Settle();
    CSignalGridWnd& grid = pPane->GetGrid();
    SignalItemPtr item = grid.ItemAt(0);
    ASSERT_TRUE(item);
    // The columns are found by field number, 2 for the price and 5 for the volume, so the test
    // does not depend on their order on the screen.
    int nPriceCol = -1;
    int nVolumeCol = -1;
    for (int col = 0; col < grid.GetColumnCount(); ++col) {
        if (grid.FieldAt(col) == 2)
            nPriceCol = col;
        if (grid.FieldAt(col) == 5)
            nVolumeCol = col;
    }
    CString text;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    BOOL bOpaque = FALSE;
    // The limits are set on the item the grid itself reads, so the next GetCellText sees them
    // without another delivery. First the price of 110 lies between 80 and 120, and only the text
    // has a colour.
    item->m_nLimitUp = 120;
    item->m_nLimitDown = 80;
    grid.GetCellText(0, nPriceCol, text, crText, crBack, bOpaque);
    EXPECT_FALSE(bOpaque);
    // Remembered because at the limit the same colour moves from the text to the background.
    const COLORREF crUp = crText;
    item->m_nLimitUp = 110;
    grid.GetCellText(0, nPriceCol, text, crText, crBack, bOpaque);
    EXPECT_TRUE(bOpaque) << "at the limit the price cell is filled";
    EXPECT_EQ(crBack, crUp);
    // Asked twice on purpose: a conversion written back into the shared item would show another
    // number the second time.
    grid.GetCellText(0, nVolumeCol, text, crText, crBack, bOpaque);
    grid.GetCellText(0, nVolumeCol, text, crText, crBack, bOpaque);
    EXPECT_EQ(item->m_nVolume, 3) << "the shared item keeps its volume";
    EXPECT_STREQ(text, "3") << "in lots, as the quote and tick panes show a trade";
    const CString tip = grid.GetTooltipText(0);
    // The tip has several parts divided by a carriage return; Find answers -1 when there is none.
    EXPECT_NE(tip.Find("\r"), -1);
}

TEST_F(SignalPaneTest, TypeTwoShowsTheNewestSignalsOnTheMarquee)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW"}, 24, 2);
    ASSERT_NE(pPane, nullptr);
    CSignalMarqueeWnd& marquee = pPane->GetMarquee();
    EXPECT_TRUE(marquee.IsWindowVisible());
    EXPECT_FALSE(pPane->GetGrid().IsWindowVisible());
    // The second alert's signals may come a delivery round after the marquee
    // filled, and the marquee goes on with its round. Wait until the beat
    // brings no more.
    CSignalUIDataManager& manager = pPane->GetDataManager();
    // Starting from -1 makes the loop run at least once. It ends when a whole wait and delivery
    // leave the count as it was.
    for (int nCount = -1; nCount != manager.GetItemCount();) {
        nCount = manager.GetItemCount();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        Settle();
    }
    const CMarqueeItemArray& row = marquee.GetRow(0);
    ASSERT_GT(row.GetSize(), 0);
    EXPECT_LE(row.GetSize(), 50);
    // The row holds items of the marquee's base type, and the cast proves that this one carries a
    // signal's fields.
    auto* first = dynamic_cast<CSignalMarqueeItem*>(row[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->GetSymbolID().IsEmpty()) << "a signal, not the placeholder";
    // A round runs through the 50 newest: within one the newest comes round,
    // and the next ones follow it down the list.
    const int nCount = manager.GetItemCount();
    // The loop below compares items 0 to 3, so fewer than four would prove nothing.
    ASSERT_GE(nCount, 4);
    int nFromNewest = -1;
    // At most 103 refills: the newest must turn up within a round, and three more follow it.
    // nFromNewest stays -1 until item 0 is seen, then counts the step that each refill has to
    // match.
    for (int i = 0; i < 2 * 50 + 3 && nFromNewest < 3; ++i) {
        // A lone item on the stack stands in for a marquee row. FillItems writes the next signal
        // into it, and so moves the manager's marquee position on.
        CSignalMarqueeItem next;
        CMarqueeItemArray arr;
        arr.Add(&next);
        marquee.FillItems(arr);
        if (nFromNewest >= 0)
            EXPECT_EQ(next.GetSignal(), manager.GetItem(++nFromNewest)) << nFromNewest;
        else if (next.GetSignal() == manager.GetItem(0))
            nFromNewest = 0;
    }
    EXPECT_EQ(nFromNewest, 3) << "the newest signal comes round and leads its round";
    // Ticks by hand move the text into view for the picture. The limit of 2000 ends the loop even
    // if the offset stops growing.
    for (int i = 0; i < 2000 && marquee.GetOffset() < 600; ++i)
        marquee.SendMessage(WM_MARQUEE_TICK);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/signal-marquee");
}

// With no signals the marquee shows one placeholder per refill: the login
// message, no symbol, nothing to click.
TEST_F(SignalPaneTest, WithoutSignalsTheMarqueeShowsTheLoginState)
{
    CTestSignalPane* pPane = Open({}, 24, 2);
    ASSERT_NE(pPane, nullptr);
    const CMarqueeItemArray& row = pPane->GetMarquee().GetRow(0);
    ASSERT_EQ(row.GetSize(), 1);
    auto* pItem = dynamic_cast<CSignalMarqueeItem*>(row[0]);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(pItem->GetSymbolID().IsEmpty());
    CString strExpected;
    strExpected.LoadString(MUSIsLogin() ? 47245 : 47247);
    EXPECT_EQ(pItem->GetMessage(), strExpected);
    // If the string were missing from the resources, both sides could be empty and the comparison
    // above would still hold.
    EXPECT_FALSE(strExpected.IsEmpty());
}

TEST_F(SignalPaneTest, MessagesTakeTheirAlertsDirectionAndANameUnderlinesOnlyUnderTheMouse)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW"});
    ASSERT_NE(pPane, nullptr);
    // The lookup works on the full id with its market and also for alerts this pane has not
    // opened. AL999999.TW gets an index of its own, 27, apart from the 28 and 29 of the others.
    const struct {
        const char* id;
        int colour;
    } directions[] = {{"AL000001.TW", 28}, {"AL000002.TW", 29}, {"AL000135.TW", 29}, {"AL000057.HK", 28},
        {"AL999999.TW", 27}};
    for (const auto& d : directions)
        EXPECT_EQ(pPane->GetAlertTables().GetMessageColorIndex(d.id), d.colour) << d.id;

    CSignalGridWnd& grid = pPane->GetGrid();
    ASSERT_GT(grid.GetRowCount(), 0);
    CSignalModeData& data = pPane->m_data;
    // The name's column gets 300 so that free space is left to the right of its text.
    // ReloadColumns must follow, since the grid takes the stored widths from there.
    data.SetColumnWidths(0, {60, 300, 60, 60, 60, 60, 60, 200});
    grid.ReloadColumns();
    int nNameCol = -1;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        if (grid.FieldAt(col) == 1)
            nNameCol = col;
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(0, nNameCol, &cell));
    // Three pixels from the left edge lie on the text, two from the right edge lie in the same
    // cell but beyond the text, so the two points tell a text hit from a cell hit.
    const CPoint onName(cell.left + 3, cell.CenterPoint().y);
    grid.UpdateHover(onName);
    EXPECT_EQ(grid.GetHoverRow(), 0);
    grid.UpdateHover(CPoint(cell.right - 2, cell.CenterPoint().y));
    EXPECT_EQ(grid.GetHoverRow(), -1) << "right of the name's text";
    grid.UpdateHover(onName);
    grid.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(grid.GetHoverRow(), -1);

    // A double click on the name's title fits that column and keeps the others' widths.
    grid.FitColumn(nNameCol);
    ASSERT_EQ((*data.GetColumnWidths())[0].size(), 8u);
    // The stored width is indexed by column, but MeasureColumn takes the field number, which is 1
    // for the name.
    EXPECT_EQ((*data.GetColumnWidths())[0][static_cast<size_t>(nNameCol)], static_cast<UINT>(grid.MeasureColumn(1)));
    EXPECT_LT((*data.GetColumnWidths())[0][static_cast<size_t>(nNameCol)], 300u);
    EXPECT_EQ((*data.GetColumnWidths())[0][7], 200u);
}

// A title appears only where a single alert is shown. When it comes, the grid's top moves down by
// the title's height; over the tab of all alerts the height is 0 and the grid starts at the pane's
// top.
TEST_F(SignalPaneTest, TheTitleNamesTheShownAlertAndStandsAboveTheGrid)
{
    CTestSignalPane* pPane = Open({"AL000001.TW"});
    ASSERT_NE(pPane, nullptr);
    EXPECT_STREQ(pPane->GetTitleText(), "台股創當日新高(台股)") << "one alert id: its caption over the only tab";
    ASSERT_GT(pPane->GetTitleHeight(), 0);
    EXPECT_EQ(ChildRect(*pPane, pPane->GetGrid()).top, pPane->GetTitleHeight());
    // The next Open overwrites m_pPane and uses the same parent and child id, so the first window
    // has to go now.
    pPane->DestroyWindow();

    pPane = Open({"AL000001.TW", "AL000002.TW", "AL000003.TW"});
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(pPane->GetTitleHeight(), 0) << "no title over the tab of all alerts";
    EXPECT_TRUE(pPane->GetTitleText().IsEmpty());
    EXPECT_EQ(ChildRect(*pPane, pPane->GetGrid()).top, 0);
    pPane->SelectTab(2);
    CString caption;
    pPane->GetDataManager().GetTabCaption(caption, 2);
    ASSERT_FALSE(caption.IsEmpty());
    EXPECT_EQ(pPane->GetTabs().GetCurSel(), 2);
    EXPECT_STREQ(pPane->GetTitleText(), caption);
    EXPECT_EQ(ChildRect(*pPane, pPane->GetGrid()).top, pPane->GetTitleHeight());
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/signal-pane-title");
}

// At a width of 900 all columns fit and the arrows hide. At 320 they appear, and each step is
// stored in the settings under the tab's index.
TEST_F(SignalPaneTest, ColumnButtonsStepThroughTheColumnsAndTheTabKeepsItsFirstColumn)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW"});
    ASSERT_NE(pPane, nullptr);
    CSignalGridWnd& grid = pPane->GetGrid();
    CSignalArrowButton& left = pPane->GetArrow(SIGNAL_ARROW_LEFT);
    CSignalArrowButton& right = pPane->GetArrow(SIGNAL_ARROW_RIGHT);
    ASSERT_FALSE(grid.ColumnsOverflow());
    EXPECT_FALSE(left.IsWindowVisible());
    EXPECT_FALSE(right.IsWindowVisible());

    pPane->MoveWindow(0, 0, 320, 500);
    ASSERT_TRUE(grid.ColumnsOverflow());
    ASSERT_TRUE(left.IsWindowVisible());
    ASSERT_TRUE(right.IsWindowVisible());
    // The right arrow starts at 304 in a pane 320 wide.
    EXPECT_EQ(ChildRect(*pPane, right).left, 320 - 16);
    EXPECT_EQ(ChildRect(*pPane, left).bottom, ChildRect(*pPane, right).top) << "left above right in the header";
    const int nFirst = grid.GetFirstScrolledColumn();
    EXPECT_FALSE(left.IsWindowEnabled()) << "nothing scrolled out yet";
    EXPECT_TRUE(right.IsWindowEnabled());

    // Sent as a click on the button would send it, so the pane's command handling is tested and
    // not only the grid.
    pPane->SendMessage(WM_COMMAND, SIGNAL_ARROW_RIGHT);
    const int nScrolled = grid.GetFirstScrolledColumn();
    EXPECT_GT(nScrolled, nFirst);
    EXPECT_EQ(static_cast<int>((*pPane->m_data.GetStartColumns())[0]), nScrolled) << "kept as the tab's first column";
    EXPECT_TRUE(left.IsWindowEnabled());

    pPane->SendMessage(WM_COMMAND, SIGNAL_ARROW_LEFT);
    EXPECT_EQ(grid.GetFirstScrolledColumn(), nFirst);
    // Stepping back must be stored too, or the tab would open at the scrolled column the next
    // time.
    EXPECT_EQ(static_cast<int>((*pPane->m_data.GetStartColumns())[0]), nFirst);
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/signal-pane-narrow");

    pPane->MoveWindow(0, 0, 900, 500);
    EXPECT_FALSE(right.IsWindowVisible()) << "the columns fit again";
}

TEST_F(SignalPaneTest, ARebuiltSymbolTableReloadsTheTabsAndWaitsWhileThePaneIsHidden)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW", "AL000003.TW"});
    ASSERT_NE(pPane, nullptr);
    CSignalGridWnd& grid = pPane->GetGrid();
    pPane->SelectTab(2);
    // Room for three rows only, so there is something to scroll and a reset to row 0 can be seen.
    grid.MoveWindow(0, 0, 900, grid.GetHeaderHeight() + 3 * grid.GetRowHeight());
    ASSERT_TRUE(grid.RowsOverflow());
    grid.ScrollRows(2);
    ASSERT_EQ(grid.GetFirstRow(), 1);

    pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_ExchChange, 0);
    // Three ids and the tab of all alerts make 4. A reload that added tabs without clearing the
    // old ones would give more.
    EXPECT_EQ(pPane->GetTabs().GetTabCount(), 4);
    EXPECT_EQ(pPane->GetTabs().GetCurSel(), 2) << "the shown tab stays";
    EXPECT_EQ(grid.GetShownTab(), 2);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    EXPECT_FALSE(pPane->IsReloadPending());

    // A hidden pane only notes that a reload is due. The flag falls once the pane is shown and
    // active again, and the tab count is still 4.
    pPane->ShowWindow(SW_HIDE);
    pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_ExchChange, 0);
    EXPECT_TRUE(pPane->IsReloadPending());
    pPane->ShowWindow(SW_SHOW);
    pPane->SetPaneActive(TRUE);
    EXPECT_FALSE(pPane->IsReloadPending());
    EXPECT_EQ(pPane->GetTabs().GetTabCount(), 4);
}

TEST_F(SignalPaneTest, TheLoginServersAlertNoticeReloadsTheList)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW", "AL000003.TW"});
    ASSERT_NE(pPane, nullptr);
    CSignalGridWnd& grid = pPane->GetGrid();
    grid.MoveWindow(0, 0, 900, grid.GetHeaderHeight() + 3 * grid.GetRowHeight());
    ASSERT_TRUE(grid.RowsOverflow());
    // The scroll position gives the reload away: command 24 leaves the first row at 1, while 25
    // reloads and puts it back to 0.
    const struct {
        int nCommand;
        int nFirstRow;
    } notices[] = {{24, 1}, {25, 0}};
    for (const auto& notice : notices) {
        // To the top and one row down, so each notice starts from first row 1 whatever the one
        // before it did.
        grid.ScrollRows(11);
        grid.ScrollRows(2);
        std::vector<BYTE> record(MUS_NOTIFY_CMD_CODE_OFFSET + 8, 0);
        // The command code is copied in as bytes at its offset, which needs no aligned address.
        // The rest of the record stays zero.
        memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &notice.nCommand, sizeof(notice.nCommand));
        pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
        EXPECT_EQ(grid.GetFirstRow(), notice.nFirstRow) << notice.nCommand;
    }
}

TEST_F(SignalPaneTest, FollowingThePagesListShowsOnlyItsSymbolsSignals)
{
    CTestSignalPane* pPane = Open({"AL000001.TW", "AL000002.TW"});
    ASSERT_NE(pPane, nullptr);
    CSignalGridWnd& grid = pPane->GetGrid();
    ASSERT_GT(grid.GetRowCount(), 0);
    std::set<CString> shown;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        shown.insert(pPane->GetDataManager().GetItem(row)->m_strSymbol);
    // At least two symbols must be on show, or a filter that did nothing would pass the last
    // check.
    ASSERT_GE(shown.size(), 2u);
    const CString kept = *shown.begin();

    // A list of type 3 must leave the stored list id as it is. Sending it first shows that the
    // change further down comes from the second list.
    CListID special;
    special.SetData(3, "1", 0);
    pPane->m_data.SetSymbolList(1);
    pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&special));
    EXPECT_NE(pPane->m_data.GetListID(1)->GetType(), 3) << "a special list is not followed";

    CListID list;
    list.SetData(5, kept, 0);
    pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&list));
    // The new list makes the manager rebuild on its worker, so the rows are read only after
    // everything has been delivered.
    Settle();
    EXPECT_EQ(*pPane->m_data.GetListID(1), list);
    ASSERT_GT(grid.GetRowCount(), 0);
    for (int row = 0; row < grid.GetRowCount(); ++row)
        ASSERT_STREQ(pPane->GetDataManager().GetItem(row)->m_strSymbol, kept) << row;
}
