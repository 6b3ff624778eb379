/*
 * Tests what a tick pane passes on to a page hosted inside it. The pane creates a counting host in
 * one child slot, the host is given a plain child window as its page, and both count one message
 * in WindowProc before the base class handles it. A login command sent to the pane must not reach
 * the host, while a drawing tool mode must travel through the host to the page.
 */
#include "panes/index/TickHKWnd.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <vector>

namespace {

// A Hong Kong page host in the free slot, counting what reaches it.
class CCountingHKWnd : public CTickHKWnd {
    DECLARE_DYNCREATE(CCountingHKWnd)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ZUL_LOGINNOTIFY)
            ++m_nLoginCommands;
        return CTickHKWnd::WindowProc(message, wParam, lParam);
    }
    int m_nLoginCommands = 0;
};
IMPLEMENT_DYNCREATE(CCountingHKWnd, CTickHKWnd)

class CHKPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        // The pane creates its children from runtime classes, so swapping the class for slot 3 is
        // enough to get the counting host.
        return nIndex == 3 ? RUNTIME_CLASS(CCountingHKWnd) : CTestTickPane::GetChildClass(nIndex);
    }
};

class CPageStandIn : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DRAWTOOL_MODE)
            ++m_nToolModes;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int m_nToolModes = 0;
};

class TickHKWndTest : public CTickPaneDesktop {};

TEST_F(TickHKWndTest, AHostedPageTakesToolModeButNotThePanesCommands)
{
    auto* pPane = Create<CHKPane>("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    // Chosen before InitialUpdate, so that the first layout child is already the host; the cast
    // below confirms it.
    pPane->m_data.SetSubchart(3);
    pPane->InitialUpdate();
    auto* pHost = dynamic_cast<CCountingHKWnd*>(pPane->GetChild(pPane->GetLayoutChild(0)));
    ASSERT_NE(pHost, nullptr);
    CPageStandIn page;
    ASSERT_TRUE(page.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 10, 10), pHost, 1));
    pHost->SetPageWnd(&page);

    std::vector<BYTE> record(MUS_NOTIFY_RECORD_SIZE, 0);
    const int nCode = 27;
    memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
    // SendMessage returns only after the message is handled, so a local buffer can serve as its
    // record.
    pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    EXPECT_EQ(pHost->m_nLoginCommands, 0);

    pPane->SendMessage(WM_DRAWTOOL_MODE, 5, 1);
    EXPECT_EQ(page.m_nToolModes, 1);
    EXPECT_EQ(pPane->GetDrawToolWnd(), &page);
    // Detached before it is destroyed, so the host is not left with a pointer to a dead window.
    pHost->SetPageWnd(NULL);
    page.DestroyWindow();
}

} // namespace
