/*
 * Drives the broker queue window with scripted queues and reads back its rows, scroll bar, tips
 * and display mode. The fixture measures the window's own fonts and sizes the client from them, so
 * that a test can ask for exact numbers of rows and columns. A test then scripts a queue, reloads
 * it through a notification and paints, in that order, before it looks at the result. Scrolling,
 * menu choices and tip requests go in as the messages Windows would send.
 */
#include "panes/tick/TickHKBrokerWnd.h"

#include "platform/user/ModalResponder.h"
#include "tests/panes/tick/HKQueueDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class TickHKBrokerWndTest : public CHKQueueDesktop {
protected:
    CTickHKBrokerWnd* OpenWnd()
    {
        CTickHKBrokerWnd* pWnd = Open<CTickHKBrokerWnd>("0700.HK", 400, 300);
        if (pWnd == nullptr)
            return nullptr;
        CClientDC dc(pWnd);
        // Index 0 is measured for the titles and index 1 for the rows, from the window itself, so
        // the cases below hold whatever font is in use.
        m_h0 = pWnd->GetTextHeight(&dc, 0, FALSE, FALSE);
        m_h1 = pWnd->GetTextHeight(&dc, 1, FALSE, FALSE);
        m_nNumber = pWnd->GetTextWidth(&dc, 1, "0000", FALSE) + 5;
        return pWnd;
    }
    // A client with room for rows of H pixels under the titles and COLUMNS grid columns a side.
    void Resize(CTickHKBrokerWnd* pWnd, int nRowsHeight, int nColumns = 4)
    {
        // Across, two sides of nColumns number cells plus one pixel; with m_nNumber at 33 and four
        // columns that is 2 * 4 * 33 + 1 = 265.
        pWnd->MoveWindow(0, 0, 2 * nColumns * m_nNumber + 1, m_h0 + 24 + nRowsHeight, TRUE);
        PumpUntilIdle();
    }
    // The queue reloaded by a notification and painted, as the market's change would.
    void Reload(CTickHKBrokerWnd* pWnd)
    {
        pWnd->OnZNDataNotify(5, nullptr, TRUE);
        // UpdateWindow paints an invalid area at once, so what a test reads next belongs to the
        // new queue.
        pWnd->UpdateWindow();
    }
    static void Scroll(CTickHKBrokerWnd* pWnd, UINT nCode, UINT nPos = 0)
    {
        // The code and the position share wParam, sixteen bits each, and lParam names the bar, as
        // a scroll bar control sends it.
        pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(pWnd->GetScrollBar().GetSafeHwnd()));
    }
    static SCROLLINFO Info(CTickHKBrokerWnd* pWnd)
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        pWnd->GetScrollBar().GetScrollInfo(&info, SIF_ALL);
        return info;
    }
    static CRect ButtonRect(CTickHKBrokerWnd* pWnd)
    {
        CRect rc;
        pWnd->GetButton().GetWindowRect(&rc);
        pWnd->ScreenToClient(&rc);
        return rc;
    }
    // The tip text the window gives for a tool id; empty when it gives none.
    static std::string TipText(CTickHKBrokerWnd* pWnd, INT_PTR nId)
    {
        TOOLTIPTEXTA tip = {};
        tip.hdr.code = TTN_NEEDTEXTA;
        tip.hdr.idFrom = static_cast<UINT_PTR>(nId);
        pWnd->SendMessage(WM_NOTIFY, static_cast<WPARAM>(nId), reinterpret_cast<LPARAM>(&tip));
        return tip.szText;
    }

    int m_h0 = 0;
    int m_h1 = 0;
    int m_nNumber = 0;
};

TEST_F(TickHKBrokerWndTest, RowsFillTheHeightAndTheScrollBarComesWhenTheRowsDoNotFit)
{
    CTickHKBrokerWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    ASSERT_GT(m_h1, 0);
    EXPECT_EQ(pWnd->GetDisplayMode(), CTickHKBrokerWnd::kListDisplay);
    // In the grid 25 brokers need nine lines of three, so ten rows are enough, and with room for
    // thirteen the spare 3 * m_h1 is shared out: at m_h1 = 16 that is 48 / 10 = 4 pixels a row. 31
    // brokers need an eleventh line, which brings the bar. The list gives each broker a line: 12
    // lines in 8 rows.
    const struct {
        const char* pszCase;
        int nHeight;
        int nColumns;
        UINT nDisplay;
        int nBrokers;
        int nRows;
        int nExtra;
        int nLines; // 0: no scroll bar
        int nPage;
    } cases[] = {
        {"ten rows exactly", 10 * m_h1, 3, TICK_HKBROKER_GRID_ID, 25, 10, 0, 0, 0},
        {"room for thirteen", 13 * m_h1, 3, TICK_HKBROKER_GRID_ID, 25, 10, 3 * m_h1 / 10, 0, 0},
        {"three columns of 31", 10 * m_h1, 3, TICK_HKBROKER_GRID_ID, 31, 10, 0, 11, 10},
        {"a list of 12 in 8", 8 * m_h1 + 1, 3, TICK_HKBROKER_LIST_ID, 12, 8, 0, 12, 8},
        {"one level without brokers", 8 * m_h1, 3, TICK_HKBROKER_LIST_ID, 0, 8, 0, 0, 0},
    };
    for (const auto& c : cases) {
        pWnd->SendMessage(WM_COMMAND, c.nDisplay);
        Resize(pWnd, c.nHeight, c.nColumns);
        ScriptQueue(Brokers(c.nBrokers), {});
        Reload(pWnd);
        EXPECT_EQ(pWnd->GetShownRows(), c.nRows) << c.pszCase;
        EXPECT_EQ(pWnd->GetExtraRowHeight(), c.nExtra) << c.pszCase;
        EXPECT_EQ(pWnd->GetColumns(), c.nDisplay == TICK_HKBROKER_GRID_ID ? c.nColumns : 2) << c.pszCase;
        EXPECT_EQ(pWnd->GetScrollBar().IsWindowVisible(), c.nLines > 0) << c.pszCase;
        CRect rcClient;
        pWnd->GetClientRect(&rcClient);
        // The button keeps one pixel from the right edge and moves left by the bar's width when
        // the bar shows.
        const int nButtonRight = rcClient.right - 1 - (c.nLines > 0 ? CTickHKBrokerWnd::kScrollWidth : 0);
        EXPECT_EQ(ButtonRect(pWnd).right, nButtonRight) << c.pszCase;
        EXPECT_EQ(pWnd->GetScrollPosition(), 0) << c.pszCase;
        if (c.nLines == 0)
            continue;
        EXPECT_EQ(pWnd->GetScrollLineCount(), c.nLines) << c.pszCase;
        const SCROLLINFO info = Info(pWnd);
        EXPECT_EQ(info.nMax, c.nLines - 1) << c.pszCase;
        EXPECT_EQ(static_cast<int>(info.nPage), c.nPage) << c.pszCase;
        // 99 lies past the end; the position stops where the last page is full, at 11 - 10 = 1 in
        // the grid and 12 - 8 = 4 in the list.
        Scroll(pWnd, SB_THUMBPOSITION, 99);
        EXPECT_EQ(pWnd->GetScrollPosition(), c.nLines - c.nPage) << c.pszCase;
    }
}

TEST_F(TickHKBrokerWndTest, ScrollingStepsByPagesLessOneAndResizingFontsAndRefreshGoBackToTheTop)
{
    CTickHKBrokerWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    Resize(pWnd, 10 * m_h1);
    ScriptQueue(Brokers(31), {});
    Reload(pWnd);
    ASSERT_EQ(pWnd->GetShownRows(), 10);
    // A page of ten moves nine, so one line stays in view; the thumb position of 40 further down
    // is held to 31 - 10 = 21.
    Scroll(pWnd, SB_PAGEDOWN);
    EXPECT_EQ(pWnd->GetScrollPosition(), 9);
    Scroll(pWnd, SB_LINEUP);
    EXPECT_EQ(pWnd->GetScrollPosition(), 8);
    Scroll(pWnd, SB_THUMBTRACK, 40);
    EXPECT_EQ(pWnd->GetScrollPosition(), 21);
    // Each action must go back to the top even when the row count stays the same: the resize adds
    // two pixels, too few for an eleventh row.
    const struct {
        const char* pszWhat;
        std::function<void()> reset;
    } resets[] = {
        {"resize", [&] { Resize(pWnd, 10 * m_h1 + 2); }},
        {"font size", [&] { pWnd->OnChangeFontSize(); }},
        {"refresh", [&] { pWnd->OnRefresh(); }},
        {"symbol", [&] { pWnd->OnSymbolChange(); }},
    };
    for (const auto& r : resets) {
        Scroll(pWnd, SB_THUMBPOSITION, 5);
        ASSERT_EQ(pWnd->GetScrollPosition(), 5) << r.pszWhat;
        r.reset();
        EXPECT_EQ(pWnd->GetScrollPosition(), 0) << r.pszWhat;
        EXPECT_EQ(Info(pWnd).nPos, 0) << r.pszWhat;
    }
}

TEST_F(TickHKBrokerWndTest, GridColumnsShowRunsOfRowsAndFirmsShowAsTipsThatASwitchToTheListDrops)
{
    CTickHKBrokerWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    pWnd->SendMessage(WM_COMMAND, TICK_HKBROKER_GRID_ID);
    Resize(pWnd, 10 * m_h1, 4);
    ScriptQueue(Brokers(45), {{4600}, {1300}});
    Reload(pWnd);
    ASSERT_EQ(pWnd->GetColumns(), 4);
    BrokerTipRecord firm;
    BrokerTipRecord marker;
    for (const BrokerTipRecord& record : pWnd->GetTips()) {
        if (record.m_nSide == 1 && record.m_bMarker)
            marker = record;
        else if (record.m_nSide == 1 && record.m_nBroker == 4600)
            firm = record;
    }
    // The marker cell comes with the second level on side 1; it has a record among the tips like a
    // broker's, but gives no tip text.
    ASSERT_EQ(std::string(marker.m_szName), "+1s");
    const CPoint ptFirm = firm.m_rcCell.CenterPoint();
    const INT_PTR nFirm = pWnd->OnToolHitTest(ptFirm, nullptr);
    ASSERT_GE(nFirm, 0);
    EXPECT_EQ(TipText(pWnd, nFirm), "西貢證券");
    EXPECT_EQ(TipText(pWnd, marker.m_nIndex), "");
    Scroll(pWnd, SB_LINEDOWN);
    Scroll(pWnd, SB_LINEDOWN);
    pWnd->UpdateWindow();
    std::vector<int> bids;
    for (const BrokerTipRecord& record : pWnd->GetTips())
        if (record.m_nSide == 0)
            bids.push_back(record.m_nBroker);
    std::vector<int> expected;
    // The 45 brokers fall in runs of 15 a column. Two lines down, the ten rows show 2 to 11 from
    // the first run, 17 to 26 from the second and 32 to 41 from the third.
    for (int nFirst : {2, 17, 32})
        for (int i = nFirst; i < nFirst + 10; ++i)
            expected.push_back(1000 + i);
    EXPECT_EQ(bids, expected);
    pWnd->SendMessage(WM_COMMAND, TICK_HKBROKER_LIST_ID);
    // The switch has to drop the records at once, before the list is painted, or the old cell
    // would still answer a hit test.
    EXPECT_TRUE(pWnd->GetTips().empty());
    EXPECT_EQ(pWnd->OnToolHitTest(ptFirm, nullptr), -1);
    EXPECT_TRUE(pWnd->GetCell(0, 0, 2).IsRectEmpty());
}

// What an update handler set of a menu item's check.
class CCheckProbe : public CCmdUI {
public:
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    // Stays -1 when no handler sets a check, so a missing handler cannot pass for an unchecked
    // item, which is 0.
    int m_nCheck = -1;
};

TEST_F(TickHKBrokerWndTest, TheButtonsMenuSwitchesTheDisplayAndChecksTheOneShown)
{
    CTickHKBrokerWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    const auto checks = [pWnd] {
        std::vector<int> marks;
        for (UINT nID : {TICK_HKBROKER_GRID_ID, TICK_HKBROKER_LIST_ID}) {
            CCheckProbe probe;
            probe.m_nID = nID;
            // DoUpdate sends the window the update request a menu item gets; FALSE keeps it from
            // disabling an item that has no handler.
            probe.DoUpdate(pWnd, FALSE);
            marks.push_back(probe.m_nCheck);
        }
        return marks;
    };
    EXPECT_EQ(checks(), (std::vector<int>{0, 1}));
    int nMenus = 0;
    {
        // The responder answers the menu in the user's place by choosing the grid and declines
        // other modal requests. It has to live until the pump is done, hence the inner block.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            ++nMenus;
            *pResult = TICK_HKBROKER_GRID_ID;
            return true;
        });
        pWnd->SendMessage(WM_COMMAND, TICK_HKBROKER_BUTTON_ID);
        PumpUntilIdle();
    }
    EXPECT_EQ(nMenus, 1);
    EXPECT_EQ(pWnd->GetDisplayMode(), CTickHKBrokerWnd::kGridDisplay);
    EXPECT_EQ(checks(), (std::vector<int>{1, 0}));
}

TEST_F(TickHKBrokerWndTest, TheMarketsQueueShowsInBothDisplays)
{
    CTickHKBrokerWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    pWnd->MoveWindow(0, 0, 420, 300, TRUE);
    ZNSimAdvance(60000);
    Deliver();
    Reload(pWnd);
    ASSERT_GT(pWnd->GetRows(0).GetSize(), 0);
    ASSERT_GT(pWnd->GetRows(1).GetSize(), 0);
    PumpUntilIdle();
    SaveWindowPng(pWnd->GetSafeHwnd(), "tick/hk-broker-list");
    pWnd->SendMessage(WM_COMMAND, TICK_HKBROKER_GRID_ID);
    pWnd->UpdateWindow();
    EXPECT_FALSE(pWnd->GetTips().empty());
    PumpUntilIdle();
    SaveWindowPng(pWnd->GetSafeHwnd(), "tick/hk-broker-grid");
}

} // namespace
