// The order-queue window in a tick pane over the simulated market: marks
// built from the queue commands, settling on its clock, layout, scrolling,
// drawing, the timer thread's end, and pictures under
// build/test-artifacts/level2/.
#include "panes/level2/TickBAOrderQueueWnd.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "base/ColorSet.h"

#include "outside/ZNProxy/ZNSim.h"
#include "tests/panes/level2/QueueArrayKey.h"
#include "tests/panes/tick/HKQueueRows.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Replacing Now() freezes the clock the marks are timed against. It moves just when a test adds to
// m_dwNow, so marks do not age while a test sleeps, pumps messages or advances the market.
class CClockedQueueWnd : public CTickBAOrderQueueWnd {
public:
    DWORD m_dwNow = 50000;

protected:
    DWORD Now() const override { return m_dwNow; }
};

typedef std::vector<std::array<int, 3>> CCellList;

// Flattens the cells into {volume, kind, extra} triples, so that a whole queue compares in one
// EXPECT_EQ and a literal row in a test reads like the cell it stands for.
CCellList CellsOf(const COrderQueueCells& cells)
{
    CCellList out;
    for (const COrderQueueCell& cell : cells)
        out.push_back({cell.nVol, cell.nKind, cell.nExtra});
    return out;
}

// Queue(59600, 3, 7) gives {59600, 3, 7, 7, 7}: price, order count, then one volume for each
// order. No command follows, so a test may append its own.
std::vector<int> Queue(int nPrice, int nOrders, int nVolume)
{
    std::vector<int> values = {nPrice, nOrders};
    values.insert(values.end(), static_cast<size_t>(nOrders), nVolume);
    return values;
}

TEST(TickBAOrderQueueCellsTest, CommandsMarkJoinedChangedAndRemovedOrders)
{
    struct CCase {
        const char* pszName;
        std::vector<int> array;
        CCellList cells;
        int nTotal;
    };
    // After the price, the count and that many volumes come commands, each a code and its
    // arguments. Code 1 takes a count and the volumes that join. Code 3 takes a count and pairs of
    // index and new volume: 3, 1, 0, 120 turns the 200 at index 0 into 120 and keeps the decrease,
    // 80. Code 4 takes a count and the indexes to remove, and code 5 the total of waiting orders.
    // A change to -5, a fraction, counts as a change to zero lots, so its decrease is the full
    // 200.
    const std::vector<CCase> cases = {
        {"joined", {100, 2, 10, 20, 1, 2, 30, 40}, {{10, 0, 0}, {20, 0, 0}, {30, 1, 0}, {40, 1, 0}}, 0},
        {"changed", {100, 1, 200, 3, 1, 0, 120}, {{120, 2, 80}}, 0},
        {"changed to a fraction", {100, 1, 200, 3, 1, 0, -5}, {{-5, 2, 200}}, 0},
        {"change past the cells", {100, 2, 1, 2, 3, 1, 9, 100}, {{1, 0, 0}, {2, 0, 0}}, 0},
        {"head and inner removals", {100, 4, 1, 2, 3, 4, 4, 3, 3, 1, 0},
            {{1, 3, 0}, {2, 3, 0}, {3, 0, 0}, {4, 4, 0}}, 0},
        {"a head index after an inner one stops", {100, 4, 1, 2, 3, 4, 4, 3, 0, 1, 3},
            {{1, 0, 0}, {2, 3, 0}, {3, 0, 0}, {4, 4, 0}}, 0},
        {"order count", {100, 1, 5, 5, 80}, {{5, 0, 0}}, 80},
        {"no orders", {100, 0}, {}, 0},
    };
    CClockedQueueWnd wnd;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQueueArrayKey key;
        key.SetArray(30, c.array);
        COrderQueueData q;
        q.Load(&key, 30);
        COrderQueueCells cells;
        int nPending = -1;
        DWORD dwTime = 0;
        int nTotal = -1;
        // An empty queue is still a successful build. It differs in leaving nothing pending,
        // whereas a queue with cells is pending even if no command marked one of them.
        EXPECT_TRUE(wnd.BuildCells(q, cells, &nPending, &dwTime, &nTotal));
        EXPECT_EQ(CellsOf(cells), c.cells);
        EXPECT_EQ(nTotal, c.nTotal);
        EXPECT_EQ(nPending, c.cells.empty() ? 0 : 1);
        EXPECT_EQ(dwTime, wnd.m_dwNow);
    }
}

TEST(TickBAOrderQueueCellsTest, VolumesFormatAsLotsOrFractions)
{
    // A negative volume carries the digits after "0.", not hundredths: -5 reads 0.5 and -500 reads
    // 0.500, with no padding and no trimming of zeros.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"}, {499, "499"}, {-12, "0.12"}, {-37, "0.37"}, {-500, "0.500"}, {-5, "0.5"}};
    for (const auto& [nVolume, pszText] : cases) {
        CString strText;
        CTickBAOrderQueueWnd::FormatVolume(nVolume, strText);
        EXPECT_STREQ(strText, pszText) << nVolume;
    }
}

TEST(TickBAOrderQueueCellsTest, ScrollCodesStayWithinTheRange)
{
    // Positions 0 to 20 with a page of 6 end at 20 - 6 + 1 = 15, which is the limit for each code.
    // A page step is one less than the page, so a row stays in view: 10 goes to 5 or 15.
    SCROLLINFO info = {};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 20;
    info.nPage = 6;
    const std::vector<std::array<int, 3>> cases = {
        // position, code, new position
        {10, SB_PAGEUP, 5}, {3, SB_PAGEUP, 0}, {10, SB_PAGEDOWN, 15}, {14, SB_LINEDOWN, 15}, {15, SB_LINEDOWN, 15},
        {0, SB_LINEUP, 0}, {7, SB_LINEUP, 6}, {7, SB_ENDSCROLL, 7}};
    for (const auto& c : cases) {
        info.nPos = c[0];
        EXPECT_EQ(CVSContainer::ScrolledPos(info, static_cast<UINT>(c[1])), c[2]) << c[0] << " " << c[1];
    }
    // A thumb dragged to 40 is held to the same limit as the steps.
    info.nTrackPos = 40;
    EXPECT_EQ(CVSContainer::ScrolledPos(info, SB_THUMBTRACK), 15);
}

class TickBAOrderQueueWndTest : public CTickQuoteBoardDesktop {
protected:
    // Stacking, book and layout are set on the pane before the window is told it is shown and laid
    // out, so the first records fed already meet the arrangement the test asked for. Returns NULL
    // when the window did not open.
    CClockedQueueWnd* OpenQueue(int cx = 640, int cy = 480, int nStacked = 0, int nBook = 0)
    {
        m_bDeliverOnOpen = TRUE;
        CClockedQueueWnd* pWnd = Open<CClockedQueueWnd>("2330.TW", cx, cy);
        if (pWnd == NULL)
            return NULL;
        // The window hears the pane's key itself, as a pane of the program tells it.
        m_pPane->m_pBoard = NULL;
        m_pPane->m_data.SetBAVertical(nStacked);
        m_pPane->m_data.SetBAShow(nBook);
        m_pPane->m_data.SetLayout(1);
        pWnd->OnWindowStatus(TRUE);
        CRect rc;
        pWnd->GetClientRect(&rc);
        pWnd->CalcLayout(rc);
        Feed(pWnd);
        return pWnd;
    }
    void Feed(CTickBAOrderQueueWnd* pWnd)
    {
        // The order matters: the pane and the feed take the record first, which brings the key up
        // to date, and then the window is told and rebuilds from that key. Notifying the window
        // first would make it read the previous queue.
        DeliverRecords([this, pWnd](int nKind, BYTE* pRecord) {
            m_pPane->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pRecord));
            muStockZNSDataNotify(m_hFeed, nKind, reinterpret_cast<LPARAM>(pRecord));
            pWnd->OnZNDataNotify(nKind, pRecord, pWnd->IsRecordOfKey(reinterpret_cast<const char*>(pRecord)));
        });
    }
    void Script(CTickBAOrderQueueWnd* pWnd, int nList, const std::vector<int>& values)
    {
        // Replaces the whole array of the list and delivers it at once. A failed ASSERT here
        // leaves just this helper, so the calling test goes on with the old cells and fails at its
        // next check.
        const std::vector<ZNListRow> rows = HKQueueRows(values);
        ASSERT_TRUE(ZNSimSetTickList("2330.TW", nList, rows.data(), static_cast<int>(rows.size()), TRUE));
        Feed(pWnd);
    }
    // Until the window's own timer thread settles the side, or about two seconds.
    BOOL SettledByTimer(CTickBAOrderQueueWnd* pWnd)
    {
        // Sleeping lets the timer thread run, and pumping lets this thread handle what it sent.
        // Real time passes here but the window's clock does not, so the test must move m_dwNow
        // past the limit beforehand.
        for (int i = 0; i < 200 && pWnd->IsBidPending(); ++i) {
            ::Sleep(10);
            PumpUntilIdle();
        }
        return !pWnd->IsBidPending();
    }
};

TEST_F(TickBAOrderQueueWndTest, MarksSettleNoSoonerThanASecondAfterTheLastBuild)
{
    CClockedQueueWnd* pWnd = OpenQueue();
    ASSERT_NE(pWnd, nullptr);
    ASSERT_TRUE(pWnd->IsTimerRunning());
    // Index 0 is removed and 40 joins, so the four cells show kinds 3, 0, 0 and 1. Once settled,
    // the removed cell is gone and the joined one is an ordinary cell.
    Script(pWnd, 30, {59500, 3, 10, 20, 30, 4, 1, 0, 1, 1, 40});
    EXPECT_FALSE(pWnd->GetBidPriceText().IsEmpty());
    EXPECT_EQ(CellsOf(pWnd->GetBidCells()), (CCellList {{10, 3, 0}, {20, 0, 0}, {30, 0, 0}, {40, 1, 0}}));
    ASSERT_TRUE(pWnd->IsBidPending());

    // The message is sent directly, so that the refusal at 999 does not depend on whether the
    // timer thread happened to tick. One more makes the full 1000.
    pWnd->m_dwNow += 999;
    pWnd->SendMessage(WM_ORDERQUEUE_SETTLE, 1, 0);
    EXPECT_TRUE(pWnd->IsBidPending());
    pWnd->m_dwNow += 1;
    ASSERT_TRUE(SettledByTimer(pWnd));
    EXPECT_EQ(CellsOf(pWnd->GetBidCells()), (CCellList {{20, 0, 0}, {30, 0, 0}, {40, 0, 0}}));

    // A second change half-way restarts the second.
    Script(pWnd, 30, {59500, 3, 20, 30, 40, 3, 1, 0, 5});
    // The change to 4 comes 500 after the change to 5. At 500 + 600 the first build is 1100 old
    // but the latest one just 600, so the side stays pending until another 400 makes it 1000.
    pWnd->m_dwNow += 500;
    Script(pWnd, 30, {59500, 3, 20, 30, 40, 3, 1, 0, 4});
    pWnd->m_dwNow += 600;
    pWnd->SendMessage(WM_ORDERQUEUE_SETTLE, 1, 0);
    EXPECT_TRUE(pWnd->IsBidPending());
    pWnd->m_dwNow += 400;
    EXPECT_TRUE(SettledByTimer(pWnd));
    // Settled cells keep the decrease they showed.
    EXPECT_EQ(CellsOf(pWnd->GetBidCells()), (CCellList {{4, 0, 16}, {30, 0, 0}, {40, 0, 0}}));
}

TEST_F(TickBAOrderQueueWndTest, TheSidesShareTheWindowAndLeaveTheTimeStripFree)
{
    CClockedQueueWnd* pWnd = OpenQueue(600, 400);
    ASSERT_NE(pWnd, nullptr);
    CTickModeData& data = m_pPane->m_data;
    const CRect rc(0, 0, 600, 400);
    pWnd->CalcLayout(rc);
    EXPECT_EQ(pWnd->GetBidRect(), CRect(0, 0, 300, 400));
    EXPECT_EQ(pWnd->GetAskRect(), CRect(300, 0, 600, 400));
    // The command flips the setting and lays the window out again by itself: two halves 300 wide
    // become two halves 200 high, without a CalcLayout from the test.
    pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_VERTICAL_ID, 0);
    EXPECT_EQ(data.GetBAVertical(), 1);
    EXPECT_EQ(pWnd->GetBidRect(), CRect(0, 0, 600, 200));
    EXPECT_EQ(pWnd->GetAskRect(), CRect(0, 200, 600, 400));

    // With layout 3 and no tabs, a strip is kept free at the bottom, and the stacked sides halve
    // what remains above it. Its height is measured rather than fixed.
    data.SetShowTab(FALSE);
    data.SetLayoutOverride(3);
    pWnd->CalcLayout(rc);
    const int nStrip = 400 - pWnd->GetAskRect().bottom;
    EXPECT_GT(nStrip, 3);
    EXPECT_EQ(pWnd->GetBidRect().bottom, pWnd->GetAskRect().top);
    EXPECT_EQ(pWnd->GetBidRect().bottom, (400 - nStrip) / 2);
    // With the tabs shown and aligned as type 2 the free strip is 20 shorter. Side by side, both
    // sides must stop at the same line above it.
    data.SetShowTab(TRUE);
    data.SetTabAlignType(2);
    pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_VERTICAL_ID, 0);
    EXPECT_EQ(data.GetBAVertical(), 0);
    EXPECT_EQ(400 - pWnd->GetBidRect().bottom, nStrip - 20);
    EXPECT_EQ(pWnd->GetAskRect().bottom, pWnd->GetBidRect().bottom);
    // Layout 1 keeps no strip, even though the tab settings are still in force.
    data.SetLayoutOverride(1);
    pWnd->CalcLayout(rc);
    EXPECT_EQ(pWnd->GetAskRect().bottom, 400);
}

TEST_F(TickBAOrderQueueWndTest, RowsCountFiftyCellsAndTheMarkAndTheBooks)
{
    CClockedQueueWnd* pWnd = OpenQueue();
    ASSERT_NE(pWnd, nullptr);
    const auto cellsOf = [](int n) { return COrderQueueCells(static_cast<size_t>(n), COrderQueueCell {7, 0, 0}); };
    // The width holds a single column, so rows equal cells until the cap: 49 cells need 49 rows,
    // while 50 or 80 need 50 and one more for the mark.
    const int nColumn = pWnd->GetMaxVolWidth(cellsOf(1)) + 10;
    for (const auto& [nCells, nRows] : std::vector<std::pair<int, int>> {{0, 0}, {49, 49}, {50, 51}, {80, 51}}) {
        EXPECT_EQ(pWnd->GetRowsNeeded(cellsOf(nCells), nColumn), nRows) << nCells;
        // The command toggles the book, so it is sent twice to leave each case starting without
        // it. The book adds 9 rows even to an empty queue.
        pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_BOOK_ID, 0);
        EXPECT_EQ(pWnd->GetRowsNeeded(cellsOf(nCells), nColumn), nRows + 9) << nCells;
        pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_BOOK_ID, 0);
    }
    CClientDC dc(pWnd);
    const int nTwoRows = pWnd->GetTitleRowHeight(0) + pWnd->GetInfoRowHeight(0) + 2 * pWnd->GetCellRowHeight(0);
    EXPECT_EQ(pWnd->GetVisibleRowCount(&dc, nTwoRows), 2);
    // Without a device context no row height can be measured, and the count is zero.
    EXPECT_EQ(pWnd->GetVisibleRowCount(NULL, nTwoRows), 0);
}

TEST_F(TickBAOrderQueueWndTest, SideBySideOneBarScrollsBothAndTheKeysMoveIt)
{
    CClockedQueueWnd* pWnd = OpenQueue(200, 150);
    ASSERT_NE(pWnd, nullptr);
    Script(pWnd, 31, Queue(59600, 30, 7));
    SCROLLINFO ask = pWnd->GetContainerA().GetScrollInfo();
    ASSERT_NE(ask.fMask, 0u);
    const int nAskRows = ask.nMax;
    // A longer bid queue widens the shared range; the second bar stays away.
    Script(pWnd, 30, Queue(59500, 40, 7));
    // Side by side, container A carries the range of the longer queue for both sides. Container B
    // then has a zero fMask and an empty rectangle, which is how an unused bar is told here.
    const SCROLLINFO both = pWnd->GetContainerA().GetScrollInfo();
    EXPECT_GT(both.nMax, nAskRows);
    EXPECT_EQ(pWnd->GetContainerB().GetScrollInfo().fMask, 0u);
    CRect rcB;
    pWnd->GetContainerB().GetWindowRect(&rcB);
    EXPECT_TRUE(rcB.IsRectEmpty());

    // Page down moves by the page less one row. Left and Home leave the position alone, so the
    // same value is expected after them.
    pWnd->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(pWnd->GetContainerA().GetScrollInfo().nPos, static_cast<int>(both.nPage) - 1);
    pWnd->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    pWnd->SendMessage(WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(pWnd->GetContainerA().GetScrollInfo().nPos, static_cast<int>(both.nPage) - 1);
    for (int i = 0; i < 40; ++i)
        pWnd->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    const int nLast = both.nMax - static_cast<int>(both.nPage) + 1;
    EXPECT_EQ(pWnd->GetContainerA().GetScrollInfo().nPos, nLast);
    // Scrolled to its end, the bar follows the end as the queue grows.
    Script(pWnd, 30, Queue(59500, 50, 7));
    // The position was the last one for 40 orders. With 50 it has to move to the new last
    // position, not stay at the old number.
    const SCROLLINFO grown = pWnd->GetContainerA().GetScrollInfo();
    EXPECT_EQ(grown.nPos, grown.nMax - static_cast<int>(grown.nPage) + 1);
}

TEST_F(TickBAOrderQueueWndTest, FiftyCellsShowTheMarkOnlyWhenMoreOrdersWait)
{
    CClockedQueueWnd* pWnd = OpenQueue(400, 900);
    ASSERT_NE(pWnd, nullptr);
    // The rows the ask side's cells took: the book starts under them.
    const auto rowsFor = [&](int nCells, int nTotal) {
        // The total travels as command 5 after the volumes. Leaving it out is different from
        // sending one: the side then reports a total of 0.
        std::vector<int> values = Queue(59600, nCells, 7);
        if (nTotal != 0)
            values.insert(values.end(), {5, nTotal});
        Script(pWnd, 31, values);
        CClientDC screen(pWnd);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 900, 900);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        // The book's rectangle is set while drawing, so the side is drawn into a memory bitmap
        // before it is read. The bitmap is 900 wide to hold the widest window tried.
        pWnd->DrawAll(&dc);
        // GDI cannot delete a bitmap that is still selected, and this one is destroyed before its
        // device context, so the old bitmap goes back first.
        dc.SelectObject(pOld);
        const int nFirst = pWnd->GetAskRect().top + pWnd->GetTitleRowHeight(0) + pWnd->GetInfoRowHeight(0);
        return (pWnd->GetAskBookRect().top - nFirst) / pWnd->GetCellRowHeight(0);
    };
    BOOL bMarkTookARow = FALSE;
    // The mark takes a new row just when the 50 cells fill their last row. Ten columns give 5 full
    // rows and the mark a sixth; twelve leave room in the fifth. The column count depends on the
    // font, so widths are tried until one shows the difference.
    for (int cx = 200; cx <= 900 && !bMarkTookARow; cx += 4) {
        pWnd->MoveWindow(0, 0, cx, 900, TRUE);
        const int nPlain = rowsFor(50, 0);
        EXPECT_EQ(rowsFor(50, 50), nPlain) << cx;
        const int nMore = rowsFor(50, 80);
        EXPECT_EQ(rowsFor(51, 0), nMore) << cx;
        EXPECT_GE(nMore, nPlain);
        bMarkTookARow = nMore > nPlain;
    }
    EXPECT_TRUE(bMarkTookARow);
    // The last array had 51 orders and no command 5, so the 80 sent before it must not linger. The
    // cells keep all 51 although the drawing stops at 50.
    EXPECT_EQ(pWnd->GetAskTotal(), 0);
    EXPECT_EQ(pWnd->GetAskCells().size(), 51u);
}

TEST_F(TickBAOrderQueueWndTest, TitlesTooWideEndInWholeCharactersOrTheNarrowText)
{
    CClockedQueueWnd* pWnd = OpenQueue();
    ASSERT_NE(pWnd, nullptr);
    CClientDC dc(pWnd);
    const CString strTitle = "委買排隊abc";
    const int nFull = dc.GetTextExtent(strTitle).cx;
    CRect rc(0, 0, nFull - 1, 20);
    // The longest prefix of whole characters that fits with the ellipsis.
    CString strExpected;
    // Each Chinese character takes three bytes in this text, so 14, 13, 12, 9, 6 and 3 are the
    // cuts that split none. They run from long to short and the first that fits is kept.
    for (int nBytes : {14, 13, 12, 9, 6, 3}) {
        const CString strTry = strTitle.Left(nBytes) + "...";
        if (strExpected.IsEmpty() && dc.GetTextExtent(strTry).cx <= rc.Width())
            strExpected = strTry;
    }
    CString strText = strTitle;
    EXPECT_TRUE(pWnd->FitText(&dc, strText, &rc, FALSE));
    EXPECT_STREQ(strText, strExpected);
    rc.right = dc.GetTextExtent("委買...").cx;
    strText = strTitle;
    EXPECT_TRUE(pWnd->FitText(&dc, strText, &rc, FALSE));
    EXPECT_STREQ(strText, "委買...");
    // One pixel less than the shortest cut needs: the text is replaced by the narrow one and FALSE
    // tells the caller so.
    rc.right = dc.GetTextExtent("委...").cx - 1;
    strText = "委買排隊";
    EXPECT_FALSE(pWnd->FitText(&dc, strText, &rc, FALSE));
    EXPECT_STREQ(strText, LoadResString(39123));
    strText = strTitle;
    rc.right = nFull;
    EXPECT_TRUE(pWnd->FitText(&dc, strText, &rc, FALSE));
    EXPECT_STREQ(strText, strTitle);
}

TEST_F(TickBAOrderQueueWndTest, TheTimerThreadEndsWithTheWindow)
{
    CClockedQueueWnd* pWnd = OpenQueue();
    ASSERT_NE(pWnd, nullptr);
    ASSERT_TRUE(pWnd->IsTimerRunning());
    ::Sleep(250);
    pWnd->DestroyWindow();
    // Nothing is pumped between destroying the window and this check, so the thread must have
    // ended by the time DestroyWindow returns. The wait after it gives a late tick the chance to
    // show up.
    EXPECT_FALSE(pWnd->IsTimerRunning());
    ::Sleep(250);
    PumpUntilIdle();
}

TEST_F(TickBAOrderQueueWndTest, TheMarketsQueuesChangeWithItsOrderFlowAndShowInPictures)
{
    CClockedQueueWnd* pWnd = OpenQueue(640, 520);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_FALSE(pWnd->GetBidCells().empty());
    ASSERT_FALSE(pWnd->GetAskCells().empty());
    // Until the flow has both joined and removed some orders at one price.
    BOOL bJoined = FALSE;
    BOOL bRemoved = FALSE;
    // At most 300 simulated seconds. The window's own clock stands still meanwhile, so no mark
    // settles away before it is looked at, and the two flags may be raised at different steps.
    for (int i = 0; i < 600 && !(bJoined && bRemoved); ++i) {
        ZNSimAdvance(500);
        Feed(pWnd);
        for (const COrderQueueCells* pCells : {&pWnd->GetBidCells(), &pWnd->GetAskCells()}) {
            for (const COrderQueueCell& cell : *pCells) {
                bJoined |= cell.nKind == 1;
                bRemoved |= cell.nKind == 3 || cell.nKind == 4;
            }
        }
        if (bJoined && bRemoved)
            break;
    }
    EXPECT_TRUE(bJoined);
    EXPECT_TRUE(bRemoved);
    // Of six orders, indexes 4 and 0 (30 and 120) are removed, index 3 falls from 200 to 150, and
    // 60 and 0.12 join. One picture of eight cells thus shows each kind of mark.
    Script(pWnd, 30, {59500, 6, 120, 500, 499, 200, 30, 8, 4, 2, 4, 0, 3, 1, 3, 150, 1, 2, 60, -12});
    pWnd->Invalidate();
    PumpUntilIdle();
    SaveWindowPng(pWnd->GetSafeHwnd(), "level2/order-queue-marks");
    pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_VERTICAL_ID, 0);
    pWnd->SendMessage(WM_COMMAND, ORDERQUEUE_BOOK_ID, 0);
    PumpUntilIdle();
    EXPECT_EQ(pWnd->IsStacked(), 1);
    EXPECT_EQ(pWnd->IsBookShown(), 1);
    SaveWindowPng(pWnd->GetSafeHwnd(), "level2/order-queue-stacked");

    // A print repeats the screen: the title rows on the background.
    CClientDC screen(pWnd);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 640, 520);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    pWnd->Print(&dc, 1);
    CColorSet* pColors = pWnd->GetColorSet();
    ASSERT_NE(pColors, nullptr);
    // The window is stacked by now, so x = 40 lies inside the ask side. Side by side it would fall
    // on the bid side.
    EXPECT_EQ(dc.GetPixel(40, pWnd->GetAskRect().top + 4), pColors->GetColor(399));
    EXPECT_EQ(dc.GetPixel(40, pWnd->GetAskRect().bottom - 3), pColors->GetColor(20));
    dc.SelectObject(pOld);
}

} // namespace
