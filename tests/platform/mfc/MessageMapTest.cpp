#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

const UINT WM_ZUL_PING = WM_USER + 7;
UINT g_registeredPing = 0;

class CBaseWnd : public CWnd {
public:
    afx_msg void OnBaseCommand() { g_calls.push_back("base 100"); }
    afx_msg void OnOverridden() { g_calls.push_back("base 101"); }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        g_calls.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
        CWnd::OnSize(nType, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_COMMAND(100, OnBaseCommand)
    ON_COMMAND(101, OnOverridden)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CTestWnd : public CBaseWnd {
public:
    BOOL m_bEnable210 = TRUE;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        g_calls.push_back(std::string("create ") + lpcs->lpszName);
        return CBaseWnd::OnCreate(lpcs);
    }
    afx_msg void OnOverridden() { g_calls.push_back("derived 101"); }
    afx_msg void OnRange(UINT nID) { g_calls.push_back("range " + std::to_string(nID)); }
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEnable210 || pCmdUI->m_nID != 210); }
    afx_msg BOOL OnCommandEx(UINT nID)
    {
        g_calls.push_back("ex " + std::to_string(nID));
        return nID == 300;
    }
    afx_msg void OnNotifyCode(NMHDR* pNMHDR, LRESULT* pResult)
    {
        g_calls.push_back("notify " + std::to_string(pNMHDR->idFrom));
        *pResult = 42;
    }
    afx_msg void OnNotifyRange(UINT nID, NMHDR*, LRESULT*) { g_calls.push_back("notify range " + std::to_string(nID)); }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    afx_msg LRESULT OnRegisteredPing(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
    afx_msg void OnControlClicked() { g_calls.push_back("clicked 500"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestWnd, CBaseWnd)
    ON_WM_CREATE()
    ON_COMMAND(101, OnOverridden)
    ON_COMMAND_RANGE(200, 220, OnRange)
    ON_UPDATE_COMMAND_UI_RANGE(200, 220, OnUpdateRange)
    ON_COMMAND_EX(300, OnCommandEx)
    ON_COMMAND_EX(301, OnCommandEx)
    ON_NOTIFY(0xFFCB, 400, OnNotifyCode)
    ON_NOTIFY_RANGE(NM_CLICK, 410, 419, OnNotifyRange)
    ON_MESSAGE(WM_ZUL_PING, OnPing)
    ON_REGISTERED_MESSAGE(g_registeredPing, OnRegisteredPing)
    ON_BN_CLICKED(500, OnControlClicked)
END_MESSAGE_MAP()

// A control that answers its own notifications before its parent sees them.
class CReflectingWnd : public CWnd {
public:
    BOOL m_bTakeClick = TRUE;
    HBRUSH m_brush = nullptr;

protected:
    afx_msg void OnReflectedNotify(NMHDR*, LRESULT* pResult)
    {
        g_calls.push_back("reflected notify");
        *pResult = 7;
    }
    afx_msg BOOL OnReflectedClick()
    {
        g_calls.push_back("reflected click");
        return m_bTakeClick;
    }
    afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor)
    {
        g_calls.push_back("ctlcolor " + std::to_string(nCtlColor));
        return m_brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingWnd, CWnd)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnReflectedNotify)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CParentWnd : public CTestWnd {
protected:
    afx_msg void OnChildDblClk(NMHDR*, LRESULT*) { g_calls.push_back("parent dblclk"); }
    afx_msg void OnChildClicked() { g_calls.push_back("parent clicked"); }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // The base asks the control first, then Windows.
        HBRUSH hbr = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
        if (nCtlColor != CTLCOLOR_EDIT)
            return hbr;
        g_calls.push_back("parent ctlcolor");
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CTestWnd)
    ON_NOTIFY(NM_DBLCLK, 600, OnChildDblClk)
    ON_BN_CLICKED(600, OnChildClicked)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class MessageMapTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        g_calls.clear();
        g_registeredPing = ::RegisterWindowMessage("ZulMessageMapTestPing");
        ASSERT_TRUE(m_wnd.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
        m_created = g_calls;
        g_calls.clear();
    }
    void TearDown() override
    {
        m_wnd.DestroyWindow();
        CWnd::DeleteTempMap();
        CHeadlessDesktop::TearDown();
    }
    LRESULT Command(UINT nID, UINT nCode = 0, HWND hCtrl = nullptr)
    {
        return m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(hCtrl));
    }
    LRESULT Notify(CWnd& target, HWND hFrom, UINT_PTR idFrom, UINT code)
    {
        NMHDR hdr = {hFrom, idFrom, code};
        return target.SendMessage(WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(&hdr));
    }
    CTestWnd m_wnd;
    std::vector<std::string> m_created;
};

TEST_F(MessageMapTest, CreateAndSizeReachTheMapThroughTheClassChain)
{
    ASSERT_GE(m_created.size(), 1u);
    EXPECT_EQ(m_created[0], "create main");
    m_wnd.SetWindowPos(nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER);
    CRect client;
    m_wnd.GetClientRect(&client);
    EXPECT_EQ(g_calls, std::vector<std::string>{"size " + std::to_string(client.Width()) + "x" + std::to_string(client.Height())});
}

TEST_F(MessageMapTest, CommandsDispatchByRangeOverrideAndBase)
{
    struct Case {
        UINT id;
        const char* expected;
        LRESULT handled;
    } cases[] = {
        {100, "base 100", 1},
        {101, "derived 101", 1},
        {200, "range 200", 1},
        {220, "range 220", 1},
        {300, "ex 300", 1},
        {301, "ex 301", 0},
        {221, nullptr, 0},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(Command(c.id), c.handled) << c.id;
        if (c.expected != nullptr)
            EXPECT_EQ(g_calls, std::vector<std::string>{c.expected}) << c.id;
        else
            EXPECT_TRUE(g_calls.empty()) << c.id;
    }
}

TEST_F(MessageMapTest, UpdateHandlerDisablingACommandEatsItsMenuCommand)
{
    m_wnd.m_bEnable210 = FALSE;
    EXPECT_EQ(Command(210), 1);
    EXPECT_TRUE(g_calls.empty());
    // Only menu and accelerator commands are checked; a control's notification is not.
    m_wnd.m_bEnable210 = TRUE;
    EXPECT_EQ(Command(210, 1), 1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"range 210"});
}

TEST_F(MessageMapTest, NotifyCodesMatchOnTheirLow16Bits)
{
    EXPECT_EQ(Notify(m_wnd, nullptr, 400, static_cast<UINT>(-53)), 42);
    EXPECT_EQ(Notify(m_wnd, nullptr, 400, 0xFFCB), 42);
    EXPECT_EQ(Notify(m_wnd, nullptr, 415, NM_CLICK), 0);
    EXPECT_EQ(Notify(m_wnd, nullptr, 420, NM_CLICK), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"notify 400", "notify 400", "notify range 415"}));
}

TEST_F(MessageMapTest, MessagesAndRegisteredMessagesReturnTheirResults)
{
    EXPECT_EQ(m_wnd.SendMessage(WM_ZUL_PING, 3, 4), 7);
    EXPECT_EQ(m_wnd.SendMessage(g_registeredPing, 21, 0), 42);
}

TEST_F(MessageMapTest, ChildReflectionAnswersBeforeTheParent)
{
    CParentWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    CReflectingWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 600));
    g_calls.clear();

    NMHDR hdr = {child.m_hWnd, 600, NM_DBLCLK};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 600, reinterpret_cast<LPARAM>(&hdr)), 7);
    EXPECT_EQ(g_calls, std::vector<std::string>{"reflected notify"});

    g_calls.clear();
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(600, BN_CLICKED), reinterpret_cast<LPARAM>(child.m_hWnd));
    child.m_bTakeClick = FALSE;
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(600, BN_CLICKED), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"reflected click", "reflected click", "parent clicked"}));

    g_calls.clear();
    HDC hdc = ::GetDC(child.m_hWnd);
    child.m_brush = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(child.m_hWnd)),
        reinterpret_cast<LRESULT>(child.m_brush));
    child.m_brush = nullptr;
    EXPECT_EQ(parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(child.m_hWnd)),
        reinterpret_cast<LRESULT>(::GetStockObject(BLACK_BRUSH)));
    ::ReleaseDC(child.m_hWnd, hdc);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ctlcolor " + std::to_string(CTLCOLOR_STATIC),
                           "ctlcolor " + std::to_string(CTLCOLOR_EDIT), "parent ctlcolor"}));
    parent.DestroyWindow();
}

// A chain like view, document, frame and application, each a command target.
class CRouteTarget : public CCmdTarget {
public:
    CRouteTarget(const char* name, CCmdTarget* pNext) : m_name(name), m_pNext(pNext) {}
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_pNext != nullptr && m_pNext->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    afx_msg void OnCommand900() { g_calls.push_back(m_name + " 900"); }
    afx_msg void OnCommand901() { g_calls.push_back(m_name + " 901"); }
    afx_msg void OnUpdate901(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    std::string m_name;
    CCmdTarget* m_pNext;
    DECLARE_MESSAGE_MAP()
};

class CAppTarget : public CRouteTarget {
public:
    using CRouteTarget::CRouteTarget;
    DECLARE_MESSAGE_MAP()
};

class CDocTarget : public CRouteTarget {
public:
    using CRouteTarget::CRouteTarget;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteTarget, CCmdTarget)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CAppTarget, CRouteTarget)
    ON_COMMAND(900, OnCommand900)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDocTarget, CRouteTarget)
    ON_COMMAND(901, OnCommand901)
    ON_UPDATE_COMMAND_UI(901, OnUpdate901)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, UnhandledCommandsClimbTheRoutingChain)
{
    CAppTarget app("app", nullptr);
    CRouteTarget frame("frame", &app);
    CDocTarget doc("doc", &frame);
    CRouteTarget view("view", &doc);
    EXPECT_TRUE(view.OnCmdMsg(900, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(view.OnCmdMsg(901, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(view.OnCmdMsg(902, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"app 900", "doc 901"}));

    // A popup's items take their state from the same routing.
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 900, "nine hundred");
    ::AppendMenu(hPopup, MF_STRING, 901, "nine hundred one");
    ::AppendMenu(hPopup, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hPopup, MF_STRING, 902, "nobody");
    AfxUpdatePopupMenu(&view, hPopup, TRUE);
    EXPECT_EQ(::GetMenuState(hPopup, 900, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), 0u);
    EXPECT_EQ(::GetMenuState(hPopup, 901, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_NE(::GetMenuState(hPopup, 902, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ::DestroyMenu(hPopup);
}

} // namespace

namespace {

// Every window-message entry with MFC's handler signature; each records how
// it decoded its parameters.
class CAllMessagesWnd : public CWnd {
public:
    std::string m_seen;

protected:
    void Seen(const std::string& s) { m_seen = s; }
    static std::string Pt(CPoint pt) { return std::to_string(pt.x) + "," + std::to_string(pt.y); }
    afx_msg void OnDestroy() { CWnd::OnDestroy(); }
    afx_msg void OnClose() { Seen("close"); }
    afx_msg void OnMove(int x, int y) { Seen("move " + Pt(CPoint(x, y))); }
    afx_msg void OnPaint() { CPaintDC dc(this); Seen("paint"); }
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { Seen(pDC != nullptr ? "erase" : "erase null"); return TRUE; }
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { Seen("show " + std::to_string(bShow) + " " + std::to_string(nStatus)); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI) { lpMMI->ptMinTrackSize.x = 50; Seen("minmax"); }
    afx_msg void OnSettingChange(UINT, LPCTSTR lpszSection) { Seen(std::string("setting ") + (lpszSection ? lpszSection : "")); }
    afx_msg void OnSetFocus(CWnd* pOldWnd) { Seen(pOldWnd == nullptr ? "setfocus" : "setfocus from"); }
    afx_msg void OnKillFocus(CWnd*) { Seen("killfocus"); }
    afx_msg void OnActivate(UINT nState, CWnd*, BOOL bMinimized) { Seen("activate " + std::to_string(nState) + " " + std::to_string(bMinimized)); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT nHitTest, UINT message) { Seen("cursor " + std::to_string(nHitTest) + " " + std::to_string(message)); return TRUE; }
    afx_msg void OnContextMenu(CWnd*, CPoint pos) { Seen("context " + Pt(pos)); }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) { Seen("hscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos) + (pBar ? " bar" : "")); }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Seen("vscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos)); }
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT) { Seen("draw " + std::to_string(nIDCtl)); }
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpmis) { lpmis->itemHeight = 18; Seen("measure " + std::to_string(nIDCtl)); }
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor) { Seen("ctlcolor " + std::to_string(nCtlColor)); return nullptr; }
    afx_msg BOOL OnCopyData(CWnd*, COPYDATASTRUCT* pcds) { Seen("copydata " + std::to_string(pcds->cbData)); return TRUE; }
    afx_msg void OnWindowPosChanging(WINDOWPOS*) {}
    afx_msg void OnWindowPosChanged(WINDOWPOS*) {}
    afx_msg LRESULT OnNcHitTest(CPoint point) { Seen("hittest " + Pt(point)); return HTCLIENT; }
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
    afx_msg void OnSysCommand(UINT nID, LPARAM) { Seen("syscommand " + std::to_string(nID)); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point) { Seen("mousemove " + std::to_string(nFlags) + " " + Pt(point)); }
    afx_msg void OnLButtonDown(UINT, CPoint point) { Seen("ldown " + Pt(point)); }
    afx_msg void OnLButtonUp(UINT, CPoint point) { Seen("lup " + Pt(point)); }
    afx_msg void OnLButtonDblClk(UINT, CPoint point) { Seen("ldbl " + Pt(point)); }
    afx_msg void OnRButtonDown(UINT, CPoint point) { Seen("rdown " + Pt(point)); }
    afx_msg void OnRButtonUp(UINT, CPoint point) { Seen("rup " + Pt(point)); }
    afx_msg void OnMButtonDown(UINT, CPoint point) { Seen("mdown " + Pt(point)); }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) { Seen("wheel " + std::to_string(nFlags) + " " + std::to_string(zDelta) + " " + Pt(pt)); return TRUE; }
    afx_msg void OnMouseLeave() { Seen("leave"); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Seen("keydown " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags)); }
    afx_msg void OnKeyUp(UINT nChar, UINT, UINT) { Seen("keyup " + std::to_string(nChar)); }
    afx_msg void OnChar(UINT nChar, UINT, UINT) { Seen("char " + std::to_string(nChar)); }
    afx_msg void OnSysKeyDown(UINT nChar, UINT, UINT) { Seen("syskeydown " + std::to_string(nChar)); }
    afx_msg void OnSysKeyUp(UINT nChar, UINT, UINT) { Seen("syskeyup " + std::to_string(nChar)); }
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) { Seen("mdiactivate " + std::to_string(bActivate)); }
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT) { Seen("stylechanged " + std::to_string(nStyleType)); }
    afx_msg void OnXButtonDown(UINT nFlags, UINT nButton, CPoint point) { Seen("xdown " + std::to_string(nFlags) + " " + std::to_string(nButton) + " " + Pt(point)); }
    afx_msg void OnEnterSizeMove() { Seen("entersizemove"); }
    afx_msg void OnMoving(UINT, LPRECT lpRect) { Seen("moving " + std::to_string(lpRect->left)); }
    afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT) { Seen("compare " + std::to_string(nIDCtl)); return -1; }
    afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT) { Seen("delete " + std::to_string(nIDCtl)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAllMessagesWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_MOVE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_GETMINMAXINFO()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_COPYDATA()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCHITTEST()
    ON_WM_GETDLGCODE()
    ON_WM_SYSCOMMAND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSELEAVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_SYSKEYDOWN()
    ON_WM_SYSKEYUP()
    ON_WM_MDIACTIVATE()
    ON_WM_STYLECHANGED()
    ON_WM_XBUTTONDOWN()
    ON_WM_ENTERSIZEMOVE()
    ON_WM_MOVING()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
END_MESSAGE_MAP()

TEST_F(MessageMapTest, WindowMessagesDecodeTheirParametersAsMfcDoes)
{
    CAllMessagesWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "all", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, nullptr, 0, CRect(0, 0, 5, 5), &wnd, 9));
    HDC hdc = ::GetDC(wnd.m_hWnd);
    COPYDATASTRUCT cds = {1, 5, nullptr};
    RECT moving = {4, 0, 10, 10};
    COMPAREITEMSTRUCT cis = {};
    DELETEITEMSTRUCT dels = {};
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;
        LRESULT result;
    } cases[] = {
        {WM_CLOSE, 0, 0, "close", 0},
        {WM_MOVE, 0, MAKELPARAM(-3, 7), "move -3,7", 0},
        {WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0, "erase", 1},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "show 1 3", 0},
        {WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"), "setting intl", 0},
        {WM_SETFOCUS, 0, 0, "setfocus", 0},
        {WM_SETFOCUS, reinterpret_cast<WPARAM>(other.m_hWnd), 0, "setfocus from", 0},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, "activate 2 1", 0},
        {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "cursor 1 512", 1},
        {WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), "context -1,-1", 0},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0, "hscroll 5 40", 0},
        {WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(other.m_hWnd), "hscroll 1 0 bar", 0},
        {WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0, "vscroll 2 0", 0},
        {WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(other.m_hWnd), "ctlcolor 2", 0},
        {WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(other.m_hWnd), "ctlcolor 3", 0},
        {WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), "copydata 5", 1},
        {WM_NCHITTEST, 0, MAKELPARAM(-20, 30), "hittest -20,30", HTCLIENT},
        {WM_SYSCOMMAND, SC_MAXIMIZE, 0, "syscommand 61488", 0},
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-2, 5), "mousemove 1 -2,5", 0},
        {WM_LBUTTONDOWN, 0, MAKELPARAM(1, 2), "ldown 1,2", 0},
        {WM_LBUTTONUP, 0, MAKELPARAM(3, 4), "lup 3,4", 0},
        {WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 6), "ldbl 5,6", 0},
        {WM_RBUTTONDOWN, 0, MAKELPARAM(7, 8), "rdown 7,8", 0},
        {WM_RBUTTONUP, 0, MAKELPARAM(9, 10), "rup 9,10", 0},
        {WM_MBUTTONDOWN, 0, MAKELPARAM(11, 12), "mdown 11,12", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), MAKELPARAM(300, 400), "wheel 8 -120 300,400", 1},
        {WM_MOUSELEAVE, 0, 0, "leave", 0},
        {WM_KEYDOWN, VK_RETURN, MAKELPARAM(3, KF_REPEAT | 0x1C), "keydown 13 3 16412", 0},
        {WM_KEYUP, VK_ESCAPE, 0, "keyup 27", 0},
        {WM_CHAR, 0x59D4, 0, "char 22996", 0},
        {WM_SYSKEYDOWN, VK_F10, 0, "syskeydown 121", 0},
        {WM_SYSKEYUP, VK_F10, 0, "syskeyup 121", 0},
        {WM_MDIACTIVATE, 0, reinterpret_cast<LPARAM>(wnd.m_hWnd), "mdiactivate 1", 0},
        {WM_MDIACTIVATE, reinterpret_cast<WPARAM>(wnd.m_hWnd), reinterpret_cast<LPARAM>(other.m_hWnd), "mdiactivate 0", 0},
        {WM_STYLECHANGED, static_cast<WPARAM>(GWL_EXSTYLE), 0, "stylechanged -20", 0},
        {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), MAKELPARAM(2, 3), "xdown 32 1 2,3", 1},
        {WM_ENTERSIZEMOVE, 0, 0, "entersizemove", 0},
        {WM_MOVING, 0, reinterpret_cast<LPARAM>(&moving), "moving 4", 0},
        {WM_COMPAREITEM, 9, reinterpret_cast<LPARAM>(&cis), "compare 9", -1},
        {WM_DELETEITEM, 9, reinterpret_cast<LPARAM>(&dels), "delete 9", 0},
    };
    for (const Case& c : cases) {
        wnd.m_seen.clear();
        EXPECT_EQ(wnd.SendMessage(c.message, c.wParam, c.lParam), c.result) << c.expected;
        EXPECT_EQ(wnd.m_seen, c.expected);
    }
    EXPECT_EQ(wnd.SendMessage(WM_GETDLGCODE), DLGC_WANTARROWS);

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = 9;
    dis.hwndItem = other.m_hWnd;
    wnd.SendMessage(WM_DRAWITEM, 9, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(wnd.m_seen, "draw 9");
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = 9;
    wnd.SendMessage(WM_MEASUREITEM, 9, reinterpret_cast<LPARAM>(&mis));
    EXPECT_EQ(mis.itemHeight, 18u);
    MINMAXINFO mmi = {};
    wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize.x, 50);

    wnd.Invalidate();
    PumpUntilIdle();
    EXPECT_EQ(wnd.m_seen, "paint");
    ::ReleaseDC(wnd.m_hWnd, hdc);
    wnd.DestroyWindow();
}

} // namespace
