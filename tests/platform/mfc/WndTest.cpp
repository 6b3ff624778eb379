#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CREATE)
        g_log.push_back("class create");
    if (msg == WM_USER)
        return 77;
    return ::DefWindowProc(hwnd, msg, wParam, lParam);
}

class CLoggingWnd : public CWnd {
public:
    bool m_attachedAtCreate = false;
    int m_timers = 0;
    bool* m_pDeleted = nullptr;
    ~CLoggingWnd() override
    {
        if (m_pDeleted != nullptr)
            *m_pDeleted = true;
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_attachedAtCreate = CWnd::FromHandlePermanent(m_hWnd) == this;
        g_log.push_back("map create");
        return CWnd::OnCreate(lpcs);
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == 5)
            ++m_timers;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLoggingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSelfDeletingWnd : public CLoggingWnd {
protected:
    void PostNcDestroy() override { delete this; }
};

// Takes a strip of its parent in answer to WM_SIZEPARENT, as control bars do.
class CBarWnd : public CWnd {
public:
    int m_height = 0;
    bool m_top = true;

protected:
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect rc = layout->rect;
        if (m_top) {
            rc.bottom = rc.top + m_height;
            layout->rect.top += m_height;
        } else {
            rc.top = rc.bottom - m_height;
            layout->rect.bottom -= m_height;
        }
        layout->sizeTotal.cy += m_height;
        AfxRepositionWindow(layout, m_hWnd, &rc);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarWnd, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

enum TipAnswer { kNarrowBuffer, kNarrowPointer, kWideOnly };

class CTipOwner : public CWnd {
public:
    TipAnswer m_answer = kNarrowBuffer;

protected:
    afx_msg BOOL OnNeedText(UINT, NMHDR* pNMHDR, LRESULT*)
    {
        if (pNMHDR->code == TTN_NEEDTEXTA && m_answer == kNarrowBuffer) {
            strcpy(reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->szText, "buffer tip");
        } else if (pNMHDR->code == TTN_NEEDTEXTA && m_answer == kNarrowPointer) {
            reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->lpszText = const_cast<LPSTR>("pointer tip");
        } else if (pNMHDR->code == TTN_NEEDTEXTW && m_answer == kWideOnly) {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
            const char16_t text[] = u"委託價";
            std::copy(std::begin(text), std::end(text), info->szText);
        }
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipOwner, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnNeedText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedText)
END_MESSAGE_MAP()

class CTempKindWnd : public CWnd {
    DECLARE_DYNCREATE(CTempKindWnd)
};

IMPLEMENT_DYNCREATE(CTempKindWnd, CWnd)

class WndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        g_log.clear();
        WNDCLASS wc = {};
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = "ZulPlainClass";
        ASSERT_NE(::RegisterClass(&wc), 0);
    }
    void TearDown() override
    {
        CWnd::DeleteTempMap();
        for (HWND hwnd : m_raw)
            if (::IsWindow(hwnd))
                ::DestroyWindow(hwnd);
        ::UnregisterClass("ZulPlainClass", nullptr);
        CHeadlessDesktop::TearDown();
    }
    HWND Raw(DWORD style = WS_OVERLAPPED, HWND parent = nullptr, int id = 0)
    {
        HWND hwnd = ::CreateWindowEx(0, "ZulPlainClass", "raw", style, 0, 0, 200, 100, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        m_raw.push_back(hwnd);
        return hwnd;
    }
    std::vector<HWND> m_raw;
};

TEST_F(WndTest, CreatingAnyClassAttachesBeforeTheFirstMessageAndKeepsTheClassProcedure)
{
    CLoggingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZulPlainClass", "w", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    EXPECT_TRUE(wnd.m_attachedAtCreate);
    EXPECT_EQ(g_log, (std::vector<std::string>{"map create", "class create"}));
    EXPECT_EQ(wnd.SendMessage(WM_USER), 77);
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    HWND hwnd = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

// A child's owner is the object's own note: setting it leaves the parent alone.
TEST_F(WndTest, AChildsOwnerIsKeptApartFromItsParent)
{
    HWND frame = Raw(WS_OVERLAPPED);
    HWND holder = Raw(WS_CHILD, frame, 1);
    CWnd child;
    ASSERT_TRUE(child.Attach(Raw(WS_CHILD, holder, 2)));
    EXPECT_EQ(child.GetOwner()->m_hWnd, holder);
    child.SetOwner(CWnd::FromHandle(frame));
    EXPECT_EQ(::GetParent(child.m_hWnd), holder);
    EXPECT_EQ(child.GetOwner()->m_hWnd, frame);
    child.SetOwner(nullptr);
    EXPECT_EQ(child.GetOwner()->m_hWnd, holder);
    child.Detach();
}

TEST_F(WndTest, TemporaryObjectsLastUntilTheTempMapIsDeleted)
{
    HWND hwnd = Raw();
    CWnd* temp = CWnd::FromHandle(hwnd);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, hwnd);
    EXPECT_EQ(CWnd::FromHandle(hwnd), temp);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    CWnd::DeleteTempMap();

    CWnd permanent;
    ASSERT_TRUE(permanent.Attach(hwnd));
    EXPECT_EQ(CWnd::FromHandle(hwnd), &permanent);
    EXPECT_FALSE(CWnd().Attach(hwnd));
    EXPECT_EQ(permanent.Detach(), hwnd);
}

TEST_F(WndTest, TemporaryObjectsOfARegisteredClassAreOfItsWrapper)
{
    HWND plain = Raw();
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTempKindWnd, CWnd::FromHandle(plain)), nullptr);
    CWnd::DeleteTempMap();
    AfxRegisterTempWndClass("zulplainCLASS", RUNTIME_CLASS(CTempKindWnd));
    CWnd* temp = CWnd::FromHandle(plain);
    ASSERT_NE(DYNAMIC_DOWNCAST(CTempKindWnd, temp), nullptr);
    EXPECT_EQ(temp->m_hWnd, plain);
    CWnd::DeleteTempMap();
    AfxRegisterTempWndClass("ZulPlainClass", RUNTIME_CLASS(CWnd));
}

TEST_F(WndTest, SubclassingRoutesThroughTheMapAndUnsubclassingRestores)
{
    HWND hwnd = Raw();
    LONG_PTR original = ::GetWindowLongPtr(hwnd, GWLP_WNDPROC);
    CLoggingWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hwnd));
    EXPECT_FALSE(CLoggingWnd().SubclassWindow(hwnd));
    EXPECT_EQ(wnd.SendMessage(WM_USER), 77);
    wnd.SetTimer(5, 100, nullptr);
    AdvanceTime(100);
    AdvanceTime(100);
    EXPECT_EQ(wnd.m_timers, 2);
    wnd.KillTimer(5);
    EXPECT_EQ(wnd.UnsubclassWindow(), hwnd);
    EXPECT_EQ(::GetWindowLongPtr(hwnd, GWLP_WNDPROC), original);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);

    HWND parent = Raw();
    HWND child = Raw(WS_CHILD, parent, 12);
    CLoggingWnd item;
    CWnd* pParent = CWnd::FromHandle(parent);
    EXPECT_FALSE(item.SubclassDlgItem(13, pParent));
    ASSERT_TRUE(item.SubclassDlgItem(12, pParent));
    EXPECT_EQ(item.m_hWnd, child);
    item.UnsubclassWindow();
}

TEST_F(WndTest, DestroyingCallsPostNcDestroyAndEndsTheThreadsMainWindow)
{
    CWinThread thread;
    AfxSetThread(&thread);
    bool deleted = false;
    auto* wnd = new CSelfDeletingWnd;
    wnd->m_pDeleted = &deleted;
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    thread.m_pMainWnd = wnd;
    HWND hwnd = wnd->m_hWnd;
    ::DestroyWindow(hwnd);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(thread.m_pMainWnd, nullptr);
    MSG msg;
    EXPECT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    AfxSetThread(nullptr);

    // An object going first takes its window with it.
    HWND second;
    {
        CLoggingWnd scoped;
        ASSERT_TRUE(scoped.CreateEx(0, nullptr, "scoped", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
        second = scoped.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(second));
}

TEST_F(WndTest, StylesTextAndCoordinates)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "中文標題", WS_VISIBLE, CRect(10, 20, 60, 70), &parent, 3));
    EXPECT_NE(child.GetStyle() & WS_CHILD, 0u);
    EXPECT_EQ(child.GetDlgCtrlID(), 3);
    EXPECT_EQ(parent.GetDlgItem(3), &child);
    CString text;
    child.GetWindowText(text);
    EXPECT_STREQ(text, "中文標題");

    EXPECT_TRUE(child.ModifyStyle(0, WS_BORDER));
    EXPECT_FALSE(child.ModifyStyle(0, WS_BORDER));
    EXPECT_NE(child.GetStyle() & WS_BORDER, 0u);
    EXPECT_TRUE(child.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED));
    EXPECT_NE(child.GetExStyle() & WS_EX_CLIENTEDGE, 0u);

    CRect rc;
    child.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(10, 20, 60, 70));
    CPoint pt(0, 0);
    child.ClientToScreen(&pt);
    parent.ScreenToClient(&pt);
    EXPECT_GE(pt.x, 10);
    EXPECT_GE(pt.y, 20);

    parent.SetDlgItemInt(3, static_cast<UINT>(-5));
    struct Case {
        const char* text;
        BOOL bSigned;
        BOOL ok;
        UINT value;
    } cases[] = {{"12", TRUE, TRUE, 12}, {" -5 ", TRUE, TRUE, static_cast<UINT>(-5)}, {"-5", FALSE, FALSE, 0},
        {"abc", TRUE, FALSE, 0}, {"", TRUE, FALSE, 0}, {"4294967295", FALSE, TRUE, 4294967295u}};
    EXPECT_EQ(static_cast<int>(parent.GetDlgItemInt(3)), -5);
    for (const Case& c : cases) {
        parent.SetDlgItemText(3, c.text);
        BOOL ok = !c.ok;
        EXPECT_EQ(parent.GetDlgItemInt(3, &ok, c.bSigned), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    child.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(WndTest, RepositionBarsGivesTheBarsTheirStripsAndThePaneTheRest)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CBarWnd top, bottom;
    top.m_height = 20;
    bottom.m_height = 10;
    bottom.m_top = false;
    CWnd pane;
    ASSERT_TRUE(top.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 1, 1), &frame, 0xE800));
    ASSERT_TRUE(bottom.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 1, 1), &frame, 0xE801));
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 1, 1), &frame, AFX_IDW_PANE_FIRST));

    CRect query;
    frame.RepositionBars(0xE800, 0xE8FF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &query);
    EXPECT_EQ(query, CRect(0, 20, 300, 190));
    CRect rc;
    pane.GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 1);

    frame.RepositionBars(0xE800, 0xE8FF, AFX_IDW_PANE_FIRST);
    auto placed = [&](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        frame.ScreenToClient(&r);
        return r;
    };
    EXPECT_EQ(placed(top), CRect(0, 0, 300, 20));
    EXPECT_EQ(placed(bottom), CRect(0, 190, 300, 200));
    EXPECT_EQ(placed(pane), CRect(0, 20, 300, 190));
    frame.DestroyWindow();
}

TEST_F(WndTest, ToolHitTestAndToolTipTextInBothForms)
{
    CTipOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(10, 10, 50, 30), &owner, 44));

    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(owner.OnToolHitTest(CPoint(20, 20), &ti), 44);
    EXPECT_EQ(ti.uId, reinterpret_cast<UINT_PTR>(child.m_hWnd));
    EXPECT_NE(ti.uFlags & TTF_IDISHWND, 0u);
    EXPECT_EQ(ti.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_EQ(owner.OnToolHitTest(CPoint(150, 80), nullptr), -1);

    struct Case {
        TipAnswer answer;
        const char* expected;
    } cases[] = {{kNarrowBuffer, "buffer tip"}, {kNarrowPointer, "pointer tip"}, {kWideOnly, "委託價"}};
    for (const Case& c : cases) {
        owner.m_answer = c.answer;
        EXPECT_STREQ(CWnd::GetToolTipText(&owner, nullptr, ti), c.expected);
    }
    ti.lpszText = const_cast<LPSTR>("fixed");
    EXPECT_STREQ(CWnd::GetToolTipText(&owner, nullptr, ti), "fixed");
    owner.DestroyWindow();
}

TEST_F(WndTest, ScrollBarsOfTheWindowItself)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "scroll", WS_POPUP | WS_VSCROLL, 0, 0, 100, 100, nullptr, nullptr));
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    wnd.SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 90);
    wnd.SetScrollPos(SB_VERT, 200);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 90);
    wnd.DestroyWindow();
}

TEST_F(WndTest, MessageBoxesTakeTheApplicationsNameAsCaption)
{
    CWinApp app("ZulBoxApp");
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    app.m_pMainWnd = &owner;
    std::vector<CModalRequest> asked;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        asked.push_back(request);
        *result = IDNO;
        return true;
    });
    EXPECT_EQ(owner.MessageBox("刪除委託?", nullptr, MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("second", MB_YESNO), IDNO);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_STREQ(asked[0].caption, "ZulBoxApp");
    EXPECT_STREQ(asked[0].text, "刪除委託?");
    EXPECT_EQ(asked[0].owner, owner.m_hWnd);
    EXPECT_EQ(asked[1].owner, owner.m_hWnd);
    app.m_pMainWnd = nullptr;
    owner.DestroyWindow();
}

TEST_F(WndTest, WaitCursorNestsAndRestores)
{
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    ::SetCursor(arrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(::GetCursor(), wait);
        {
            CWaitCursor inner;
            ::SetCursor(arrow);
            inner.Restore();
            EXPECT_EQ(::GetCursor(), wait);
        }
        EXPECT_EQ(::GetCursor(), wait);
    }
    EXPECT_EQ(::GetCursor(), arrow);
}

} // namespace
