// The Hong Kong page host with a stand-in view: the view made on the first
// show only and kept the client's size, the symbol, keys and the drawing-tool
// switch passed on, and the pane's commands kept from the page.
#include "panes/tick/TickHKWnd.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "panes/PaneFrame.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <vector>

namespace {

// The Hong Kong page: what reaches it.
class CPageStandIn : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both messages are noted and still passed on to CWnd, so the page otherwise behaves as a
        // plain window.
        if (message == WM_DRAWTOOL_MODE)
            m_toolModes.push_back(static_cast<int>(wParam));
        if (message == WM_PANE_SYMBOL)
            m_strSymbol = reinterpret_cast<LPCSTR>(wParam);
        // The symbol came as a pointer to the sender's text; the CString above holds a copy that
        // outlives the message.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> m_toolModes;
    CString m_strSymbol;
};

// The module view: its page made at the first update, the calls counted.
class CViewStandIn : public CHKModuleView {
public:
    void InitialUpdate() override
    {
        ++m_nUpdates;
        // The page has a window only from here on, though GetPageWnd gives out its address
        // earlier; a message sent to the page before the first update has no window to reach.
        m_page.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 10, 10), this, 1);
    }
    void SetStockAttr(CStockAttr* pAttr) override { m_pAttr = pAttr; }
    CWnd* GetPageWnd() override { return &m_page; }
    void OnChangeFontSize() override { ++m_nFontChanges; }
    void RefreshPage() override { ++m_nRefreshes; }
    void PrintView(CDC*, int nScale) override { m_nPrintScale = nScale; }
    void OnShowView(BOOL bShow) override { m_shows.push_back(bShow); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
            m_keys.push_back(static_cast<UINT>(wParam));
        return CHKModuleView::WindowProc(message, wParam, lParam);
    }

    CPageStandIn m_page;
    CStockAttr* m_pAttr = nullptr;
    int m_nUpdates = 0;
    int m_nFontChanges = 0;
    int m_nRefreshes = 0;
    // Stays 0 unless PrintView runs, which is how a test tells that nothing was printed.
    int m_nPrintScale = 0;
    std::vector<BOOL> m_shows;
    std::vector<UINT> m_keys;
};

// A host in the free slot that shows the stand-in view, counting the
// pane's commands that reach it.
class CCountingHKWnd : public CTickHKWnd {
    DECLARE_DYNCREATE(CCountingHKWnd)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted before the host handles it, so a command the pane passes on is noticed whatever
        // the host then does with it.
        if (message == WM_ZUL_LOGINNOTIFY)
            ++m_nLoginCommands;
        return CTickHKWnd::WindowProc(message, wParam, lParam);
    }
    // Null until the host has made its view, so the tests show the host first.
    CViewStandIn* GetStandIn() const { return dynamic_cast<CViewStandIn*>(GetHostedView()); }
    int m_nLoginCommands = 0;

protected:
    CHKModuleView* MakeView() override { return new CViewStandIn; }
};
IMPLEMENT_DYNCREATE(CCountingHKWnd, CTickHKWnd)

class CHKPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        // Slot 3 alone is replaced. OpenHost selects the same number as subchart, and the two must
        // agree or its cast gives null.
        return nIndex == 3 ? RUNTIME_CLASS(CCountingHKWnd) : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickHKWndTest : public CTickPaneDesktop {
protected:
    CCountingHKWnd* OpenHost()
    {
        auto* pPane = Create<CHKPane>("2330.TW", 1);
        if (pPane == nullptr)
            return nullptr;
        // The subchart is set before InitialUpdate, so that the first layout already has the host
        // as its layout child 0.
        pPane->m_data.SetSubchart(3);
        pPane->InitialUpdate();
        PumpUntilIdle();
        return dynamic_cast<CCountingHKWnd*>(pPane->GetChild(pPane->GetLayoutChild(0)));
    }
};

} // namespace

TEST_F(TickHKWndTest, TheViewIsMadeOnceAndFillsTheHost)
{
    CCountingHKWnd* pHost = OpenHost();
    ASSERT_NE(pHost, nullptr);
    pHost->OnWindowStatus(TRUE);
    CViewStandIn* pView = pHost->GetStandIn();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pHost->IsViewCreated());
    EXPECT_EQ(pView->GetDlgCtrlID(), TICK_HK_VIEW_ID);
    EXPECT_EQ(pView->m_nUpdates, 1);
    EXPECT_EQ(pView->m_pAttr, m_pPane->GetStockKey());
    // Hiding must not destroy the view: after the second show the pointer is the same and
    // m_nUpdates is still 1.
    pHost->OnWindowStatus(FALSE);
    pHost->OnWindowStatus(TRUE);
    EXPECT_EQ(pHost->GetStandIn(), pView) << "shown again, the same view";
    EXPECT_EQ(pView->m_nUpdates, 1);
    ASSERT_GE(pView->m_shows.size(), 2u);
    EXPECT_EQ(pView->m_shows.back(), TRUE);
    // The last two entries are the hide and the show just made. Earlier ones may come from opening
    // the pane, so the total is only given a lower bound.
    EXPECT_EQ(pView->m_shows[pView->m_shows.size() - 2], FALSE);
    pHost->MoveWindow(0, 0, 320, 210);
    CRect rcView;
    pView->GetClientRect(&rcView);
    EXPECT_EQ(rcView.Size(), CSize(320, 210));
}

TEST_F(TickHKWndTest, SymbolKeysFontsAndTheToolSwitchReachTheView)
{
    CCountingHKWnd* pHost = OpenHost();
    ASSERT_NE(pHost, nullptr);
    pHost->OnWindowStatus(TRUE);
    CViewStandIn* pView = pHost->GetStandIn();
    ASSERT_NE(pView, nullptr);
    pHost->OnSymbolChange();
    EXPECT_EQ(pView->m_page.m_strSymbol, "2330.TW");
    pHost->SendMessage(WM_KEYDOWN, VK_F5, 0);
    EXPECT_EQ(pView->m_keys, std::vector<UINT>{VK_F5});
    pHost->OnChangeFontSize();
    pHost->OnRefresh();
    EXPECT_EQ(pView->m_nFontChanges, 1);
    EXPECT_EQ(pView->m_nRefreshes, 1);
    // Switching the tool off sends the page nothing; switching it on sends it mode 13, once.
    pHost->EnableDrawTool(FALSE);
    EXPECT_TRUE(pView->m_page.m_toolModes.empty());
    pHost->EnableDrawTool(TRUE);
    EXPECT_EQ(pView->m_page.m_toolModes, std::vector<int>{13});
    // Outside a page view there is nothing to print into.
    CClientDC dc(pHost);
    pHost->Print(&dc, 2);
    EXPECT_EQ(pView->m_nPrintScale, 0);
}

TEST_F(TickHKWndTest, AHostedPageTakesToolModeButNotThePanesCommands)
{
    CCountingHKWnd* pHost = OpenHost();
    ASSERT_NE(pHost, nullptr);
    pHost->OnWindowStatus(TRUE);
    ASSERT_NE(pHost->GetStandIn(), nullptr);
    std::vector<BYTE> record(MUS_NOTIFY_RECORD_SIZE, 0);
    const int nCode = 27;
    // The code sits at a byte offset in a raw record, so it is copied in and not written through
    // an int pointer, which could be misaligned.
    memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
    m_pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    EXPECT_EQ(pHost->m_nLoginCommands, 0);
    // Sent to the pane and not to the host: the mode gets through to the hosted page, while the
    // command above stopped short of the host.
    m_pPane->SendMessage(WM_DRAWTOOL_MODE, 5, 1);
    EXPECT_EQ(pHost->GetStandIn()->m_page.m_toolModes, std::vector<int>{5});
    EXPECT_EQ(m_pPane->GetDrawToolWnd(), &pHost->GetStandIn()->m_page);
}
