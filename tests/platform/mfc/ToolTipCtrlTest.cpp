/*
 * Drives a CToolTipCtrl on a headless desktop where the tests move the mouse and the clock
 * themselves. The fixture builds a parent window with one child and creates the tip with that
 * parent; a test then adds tools, places the pointer, lets time pass and reads the result off the
 * tip window. Notifications travel the other way: the tip sends WM_NOTIFY to ParentProc, which
 * finds the running fixture through a static pointer, logs the message in m_seen and then hands it
 * to m_answer. Pointer messages are pumped before time is advanced, so that the delays count from
 * a move the tip has already handled.
 */
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// One notification, copied by value because the NMHDR it comes from belongs to the sender and is
// good only during the call. The flags stay 0 for codes other than the two text requests.
struct CSeen {
    UINT code;
    UINT_PTR id;
    UINT flags;
};

// The tools' window: it records the tip's notifications and answers the
// text requests through m_answer.
class ToolTipCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Set before the windows and the tip exist, because ParentProc drops to DefWindowProc
        // while this is null and would log nothing.
        s_current = this;
        WNDCLASS wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ZulTipParent";
        RegisterClass(&wc);
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulTipTool";
        RegisterClass(&wc);
        // A popup without a border, so its client area starts at screen (100, 100). The child
        // covers client x 20 to 120 and y 20 to 60; its own point (10, 10) is therefore screen
        // (130, 130). The hit tests below depend on these numbers.
        m_parent = CreateWindowEx(
            0, "ZulTipParent", "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
        m_child = CreateWindowEx(0, "ZulTipTool", "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 40, m_parent,
            reinterpret_cast<HMENU>(7), nullptr, nullptr);
        ASSERT_TRUE(m_tip.Create(CWnd::FromHandle(m_parent)));
        PumpUntilIdle();
    }
    // Undoes SetUp from the inside out. The windows must be gone before their classes can be
    // unregistered, and s_current is cleared only after that, so a notification sent during
    // destruction still finds a live fixture.
    void TearDown() override
    {
        m_tip.DestroyWindow();
        DestroyWindow(m_parent);
        UnregisterClass("ZulTipParent", nullptr);
        UnregisterClass("ZulTipTool", nullptr);
        s_current = nullptr;
        CHeadlessDesktop::TearDown();
    }

    // Fills a TOOLINFO without copying the text: the pointer is passed on as it is, which also
    // lets LPSTR_TEXTCALLBACK through as a marker. The const_cast is there because lpszText is not
    // const. The rectangle may be left empty for a tool that is a whole window.
    TOOLINFO Tool(HWND hwnd, UINT_PTR id, UINT flags, LPCSTR text, RECT rc = {}) const
    {
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        ti.uFlags = flags;
        ti.hwnd = hwnd;
        ti.uId = id;
        ti.rect = rc;
        ti.lpszText = const_cast<LPSTR>(text);
        return ti;
    }
    // The child as its own tool, relaying its mouse messages itself.
    void AddChildTool(LPCSTR text)
    {
        // With TTF_IDISHWND the id is the child's window handle, while hwnd names the parent, the
        // window that is notified.
        TOOLINFO ti = Tool(m_parent, reinterpret_cast<UINT_PTR>(m_child), TTF_IDISHWND | TTF_SUBCLASS, text);
        ASSERT_TRUE(m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
    }
    bool TipShown() const { return IsWindowVisible(m_tip.m_hWnd) != FALSE; }
    CString TipText() const
    {
        CString text;
        m_tip.GetWindowText(text);
        return text;
    }
    CRect TipRect() const
    {
        CRect rc;
        m_tip.GetWindowRect(&rc);
        return rc;
    }
    // The codes in order of arrival, so that comparing the whole vector also catches a
    // notification too many.
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const CSeen& seen : m_seen)
            codes.push_back(seen.code);
        return codes;
    }
    // The pointer to a client point of HWND, its messages handled before time moves on.
    void Point(HWND hwnd, int x, int y)
    {
        MoveMouse(hwnd, x, y);
        PumpUntilIdle();
    }
    // Shows the tip of the tool under the client point of HWND at once.
    void PopupAt(HWND hwnd, int x, int y)
    {
        Point(hwnd, x, y);
        // Popup works from the last mouse message the tip has seen, so the move above has to be
        // handled first.
        m_tip.Popup();
        PumpUntilIdle();
    }

    HWND m_parent = nullptr;
    HWND m_child = nullptr;
    CToolTipCtrl m_tip;
    std::vector<CSeen> m_seen;
    // While this is empty, text requests are logged but go unanswered.
    std::function<void(NMHDR*)> m_answer;

private:
    // A window procedure gets no object pointer, hence the detour through s_current. It takes
    // WM_NOTIFY whole and returns 0; other messages, and those that come while no fixture is set,
    // get the default handling.
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        ToolTipCtrlTest* self = s_current;
        if (self != nullptr && message == WM_NOTIFY) {
            auto* hdr = reinterpret_cast<NMHDR*>(lParam);
            UINT flags = 0;
            // The code decides which structure the header begins. The two must not be mixed up:
            // szText sits before uFlags and is twice as large in the wide form, so the flags lie
            // at different offsets.
            if (hdr->code == TTN_GETDISPINFOA)
                flags = reinterpret_cast<NMTTDISPINFOA*>(hdr)->uFlags;
            else if (hdr->code == TTN_GETDISPINFOW)
                flags = reinterpret_cast<NMTTDISPINFOW*>(hdr)->uFlags;
            // Logged before the answer runs, so that notifications caused by the handler itself
            // come later in the list.
            self->m_seen.push_back({hdr->code, hdr->idFrom, flags});
            if (self->m_answer)
                self->m_answer(hdr);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    static inline ToolTipCtrlTest* s_current = nullptr;
};

TEST_F(ToolTipCtrlTest, HoverShowsAfterTheInitialDelayAndAutopopHidesUntilTheMouseLeaves)
{
    AddChildTool("Bid price");
    // The defaults all hang on the double-click time: 500 ms would give 500 to show, 5000 to hide
    // again and 100 to show the next tip.
    const int initial = m_tip.GetDelayTime(TTDT_INITIAL);
    const int autopop = m_tip.GetDelayTime(TTDT_AUTOPOP);
    EXPECT_EQ(initial, static_cast<int>(GetDoubleClickTime()));
    EXPECT_EQ(autopop, initial * 10);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_RESHOW), initial / 5);

    Point(m_child, 10, 10);
    // One millisecond short of the delay and then the last one, which pins the exact moment the
    // tip appears.
    AdvanceTime(static_cast<DWORD>(initial - 1));
    EXPECT_FALSE(TipShown());
    AdvanceTime(1);
    ASSERT_TRUE(TipShown());
    EXPECT_STREQ(TipText(), "Bid price");
    EXPECT_EQ(Codes(), std::vector<UINT> {TTN_SHOW});
    EXPECT_EQ(m_seen[0].id, reinterpret_cast<UINT_PTR>(m_child));
    // Below the pointer, on top, and the parent stays active.
    POINT cursor = {10, 10};
    ClientToScreen(m_child, &cursor);
    EXPECT_EQ(TipRect().left, cursor.x);
    EXPECT_GT(TipRect().top, cursor.y);
    EXPECT_NE(GetWindowLong(m_tip.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(GetActiveWindow(), m_parent);

    AdvanceTime(static_cast<DWORD>(autopop));
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(Codes(), (std::vector<UINT> {TTN_SHOW, TTN_POP}));
    // Moving within the same tool must not bring back a tip that timed out, even after twice the
    // initial delay.
    Point(m_child, 12, 12);
    AdvanceTime(static_cast<DWORD>(initial * 2));
    EXPECT_FALSE(TipShown());

    // Out and back in: the tip comes again.
    Point(m_parent, 300, 200);
    // Time for the tip to notice that the pointer has left; the parent is not subclassed here and
    // passes nothing on.
    AdvanceTime(200);
    Point(m_child, 10, 10);
    // The full initial delay is waited out, which covers the shorter reshow delay as well.
    AdvanceTime(static_cast<DWORD>(initial));
    EXPECT_TRUE(TipShown());
}

TEST_F(ToolTipCtrlTest, LeavingTheToolOrClickingHidesTheTip)
{
    AddChildTool("Ask price");
    m_tip.SetDelayTime(TTDT_INITIAL, 100);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_INITIAL), 100);

    Point(m_child, 10, 10);
    AdvanceTime(100);
    ASSERT_TRUE(TipShown());
    // The parent does not relay: the tip sees the pointer go on its own.
    Point(m_parent, 300, 200);
    AdvanceTime(100);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(Codes(), (std::vector<UINT> {TTN_SHOW, TTN_POP}));

    Point(m_child, 10, 10);
    AdvanceTime(100);
    ASSERT_TRUE(TipShown());
    Click(m_child, 10, 10);
    PumpUntilIdle();
    EXPECT_FALSE(TipShown());
    // Ten times the initial delay with the pointer still on the tool: a click keeps the tip away,
    // it does not merely restart the wait.
    AdvanceTime(1000);
    EXPECT_FALSE(TipShown());

    // Inactive, it shows nothing until activated again.
    Point(m_parent, 300, 200);
    // Leaving first ends the effect of the click, so that the missing tip below can only come from
    // Activate(FALSE).
    AdvanceTime(100);
    m_tip.Activate(FALSE);
    Point(m_child, 10, 10);
    AdvanceTime(500);
    EXPECT_FALSE(TipShown());
    m_tip.Activate(TRUE);
    // A new position, one pixel on, gives the reactivated tip a fresh mouse move to start its
    // delay from.
    Point(m_child, 11, 11);
    AdvanceTime(100);
    EXPECT_TRUE(TipShown());
}

TEST_F(ToolTipCtrlTest, CallbackTextIsAskedNarrowThenWide)
{
    // A tool that is an area of the parent rather than a window: id 3, client x 200 to 300 and y
    // 100 to 150. The point (250, 120) used below lies inside it.
    TOOLINFO ti = Tool(m_parent, 3, TTF_SUBCLASS, LPSTR_TEXTCALLBACK, {200, 100, 300, 150});
    ti.lParam = 99;
    ASSERT_TRUE(m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));

    // One way of answering a text request, with the text the tip should then show and the requests
    // it should have sent to get it.
    struct Case {
        const char* name;
        std::function<void(NMHDR*)> answer;
        const char* shown;
        std::vector<UINT> asked;
    };
    const Case cases[] = {
        {"narrow buffer",
            [](NMHDR* hdr) {
                if (hdr->code == TTN_NEEDTEXTA)
                    std::strcpy(reinterpret_cast<NMTTDISPINFOA*>(hdr)->szText, "buffer tip");
            },
            "buffer tip", {TTN_NEEDTEXTA}},
        {"narrow pointer",
            [](NMHDR* hdr) {
                if (hdr->code == TTN_NEEDTEXTA)
                    reinterpret_cast<NMTTDISPINFOA*>(hdr)->lpszText = const_cast<LPSTR>("成交量");
            },
            "成交量", {TTN_NEEDTEXTA}},
        {"wide buffer",
            [](NMHDR* hdr) {
                // The narrow request that comes first is left unanswered, which is what makes the
                // tip ask again in wide form.
                if (hdr->code == TTN_NEEDTEXTW) {
                    // Three characters and the terminator, 4 units of 2 bytes, so sizeof copies 8
                    // bytes and the buffer ends properly.
                    const char16_t text[] = u"委託價";
                    std::memcpy(reinterpret_cast<NMTTDISPINFOW*>(hdr)->szText, text, sizeof(text));
                }
            },
            "委託價", {TTN_NEEDTEXTA, TTN_NEEDTEXTW}},
        {"wide pointer",
            [](NMHDR* hdr) {
                // Static, because the tip reads the text through this pointer after the lambda has
                // returned.
                static const char16_t text[] = u"wide tip";
                if (hdr->code == TTN_NEEDTEXTW)
                    reinterpret_cast<NMTTDISPINFOW*>(hdr)->lpszText = const_cast<LPWSTR>(text);
            },
            "wide tip", {TTN_NEEDTEXTA, TTN_NEEDTEXTW}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer stands at the same place in each round, so the old tip is taken down to
        // force a new request. The log is cleared after that, which keeps the TTN_POP out of it.
        m_tip.Pop();
        m_seen.clear();
        m_answer = c.answer;
        PopupAt(m_parent, 250, 120);
        ASSERT_TRUE(TipShown());
        EXPECT_STREQ(TipText(), c.shown);
        std::vector<UINT> asked;
        for (const CSeen& seen : m_seen) {
            // Only the showing itself is skipped. Any other unexpected code lands in the list and
            // fails the comparison.
            if (seen.code == TTN_SHOW)
                continue;
            asked.push_back(seen.code);
            EXPECT_EQ(seen.id, 3u);
            EXPECT_EQ(seen.flags, static_cast<UINT>(TTF_SUBCLASS));
        }
        EXPECT_EQ(asked, c.asked);
    }

    // No answer in either form: no tip.
    m_tip.Pop();
    m_answer = nullptr;
    PopupAt(m_parent, 250, 120);
    EXPECT_FALSE(TipShown());
}

TEST_F(ToolTipCtrlTest, MaxTipWidthWrapsAndBreaksLines)
{
    AddChildTool("First line\nSecond line");
    // -1 means no limit, and then the tip stays on one line whatever breaks its text holds.
    EXPECT_EQ(m_tip.GetMaxTipWidth(), -1);
    PopupAt(m_child, 10, 10);
    ASSERT_TRUE(TipShown());
    const CRect single = TipRect();

    // Returns the previous width. The rectangle is read straight afterwards without pumping, so
    // the visible tip must lay itself out again within the call.
    EXPECT_EQ(m_tip.SetMaxTipWidth(500), -1);
    EXPECT_EQ(m_tip.GetMaxTipWidth(), 500);
    const CRect twoLines = TipRect();
    // Half a line of slack allows for margins: if one line took 20 pixels, two would have to take
    // more than 30.
    EXPECT_GT(twoLines.Height(), single.Height() + single.Height() / 2);
    EXPECT_LT(twoLines.Width(), single.Width());

    // A carriage return with a line feed counts as one break; as two, it would add an empty line
    // and change the height.
    m_tip.UpdateTipText("First line\r\nSecond line", CWnd::FromHandle(m_child));
    EXPECT_EQ(TipRect().Height(), twoLines.Height());

    m_tip.UpdateTipText("a sentence long enough to need several lines at this width", CWnd::FromHandle(m_child));
    m_tip.SetMaxTipWidth(80);
    EXPECT_LE(TipRect().Width(), 80);
    EXPECT_GT(TipRect().Height(), twoLines.Height());
    // Painted down to its new bottom.
    PumpUntilIdle();
    HDC hdc = GetDC(m_tip.m_hWnd);
    // Three pixels above the bottom edge, in the part the tip gained by growing, which shows the
    // background colour only if that part was painted too.
    EXPECT_EQ(GetPixel(hdc, 2, TipRect().Height() - 3), GetSysColor(COLOR_INFOBK));
    ReleaseDC(m_tip.m_hWnd, hdc);
}

TEST_F(ToolTipCtrlTest, AHandlerMaySetTheWidthAndStyleOfTheTipThatAsks)
{
    AddChildTool(LPSTR_TEXTCALLBACK);
    int asked = 0;
    m_answer = [&](NMHDR* hdr) {
        if (hdr->code != TTN_NEEDTEXTA)
            return;
        ++asked;
        // Sent back to the tip while it is still waiting for its text, so the tip is entered a
        // second time from its own notification. So large a width turns line breaks on without
        // wrapping in practice.
        SendMessage(hdr->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
        CWnd::ModifyStyle(hdr->hwndFrom, 0, TTS_NOPREFIX, 0);
        reinterpret_cast<NMTTDISPINFOA*>(hdr)->lpszText = const_cast<LPSTR>("Buy && Sell\nsecond line");
    };
    PopupAt(m_child, 10, 10);
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(m_tip.GetMaxTipWidth(), 32767);
    EXPECT_NE(m_tip.GetStyle() & TTS_NOPREFIX, 0u);
    const int height = TipRect().Height();
    // Update asks for the text anew. A total of two also shows that the popup asked just once,
    // although the handler changed width and style in between. The height must not drift on the
    // second pass.
    m_tip.Update();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipRect().Height(), height);
}

TEST_F(ToolTipCtrlTest, TrackingTipsStandWhereTheyAreToldAndStay)
{
    TOOLINFO ti = Tool(m_parent, 9, TTF_TRACK | TTF_ABSOLUTE, "tracked");
    ASSERT_TRUE(m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
    // The position, x in the low word and y in the high word, is given before activation, so the
    // tip comes up in place.
    m_tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(150, 160));
    m_tip.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    PumpUntilIdle();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(TipRect().TopLeft(), CPoint(150, 160));
    TOOLINFO current = {};
    current.cbSize = sizeof(current);
    EXPECT_TRUE(m_tip.GetCurrentTool(&current));
    EXPECT_EQ(current.uId, 9u);

    m_tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(40, 50));
    EXPECT_EQ(TipRect().TopLeft(), CPoint(40, 50));
    // Neither the clock nor the mouse takes it down.
    Point(m_parent, 300, 250);
    // A minute is far beyond the autopop delay, which would be 5 seconds for a double-click time
    // of 500 ms.
    AdvanceTime(60000);
    EXPECT_TRUE(TipShown());

    // Not absolute: kept on the screen.
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONEAREST), &mi);
    ti.uFlags = TTF_TRACK;
    m_tip.SetToolInfo(&ti);
    // Five pixels from the corner of the work area the tip cannot fit, so it has to be pushed back
    // until its right and bottom edges touch the border.
    m_tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(mi.rcWork.right - 5, mi.rcWork.bottom - 5));
    m_tip.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(TipRect().right, mi.rcWork.right);
    EXPECT_EQ(TipRect().bottom, mi.rcWork.bottom);

    m_tip.SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
    EXPECT_FALSE(TipShown());
    // A null argument asks only whether there is a current tool.
    EXPECT_FALSE(m_tip.GetCurrentTool(nullptr));
}

TEST_F(ToolTipCtrlTest, ToolsAreAddedFoundUpdatedAndDeleted)
{
    CWnd* parent = CWnd::FromHandle(m_parent);
    CWnd* child = CWnd::FromHandle(m_child);
    CRect area(200, 100, 300, 150);
    ASSERT_TRUE(m_tip.AddTool(child, "child tool"));
    ASSERT_TRUE(m_tip.AddTool(parent, LPSTR_TEXTCALLBACK, &area, 5));
    // The same window and id a second time: the call succeeds but the count stays at 2.
    ASSERT_TRUE(m_tip.AddTool(parent, "again", &area, 5));
    EXPECT_EQ(m_tip.GetToolCount(), 2);

    CToolInfo info;
    ASSERT_TRUE(m_tip.GetToolInfo(info, child));
    // Given just a window, AddTool registers it under its parent, with the window handle as the
    // id.
    EXPECT_EQ(info.hwnd, m_parent);
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(m_child));
    EXPECT_EQ(info.uFlags & TTF_IDISHWND, static_cast<UINT>(TTF_IDISHWND));
    EXPECT_STREQ(info.lpszText, "child tool");
    EXPECT_FALSE(m_tip.GetToolInfo(info, parent, 6));

    m_tip.UpdateTipText("updated", parent, 5);
    CString text;
    m_tip.GetText(text, parent, 5);
    EXPECT_STREQ(text, "updated");

    TOOLINFO hit = {};
    EXPECT_TRUE(m_tip.HitTest(parent, CPoint(210, 110), &hit));
    EXPECT_EQ(hit.uId, 5u);
    // The parent's point (30, 30) lies on the child, so the tool found is the one identified by a
    // window handle.
    EXPECT_TRUE(m_tip.HitTest(parent, CPoint(30, 30), &hit));
    EXPECT_EQ(hit.uId, reinterpret_cast<UINT_PTR>(m_child));
    // Once the area has moved, the old point must miss and (10, 210) must hit, as it lies within 0
    // to 50 by 200 to 250.
    m_tip.SetToolRect(parent, 5, CRect(0, 200, 50, 250));
    EXPECT_FALSE(m_tip.HitTest(parent, CPoint(210, 110), &hit));
    EXPECT_TRUE(m_tip.HitTest(parent, CPoint(10, 210), &hit));

    POINT screen = {150, 150};
    EXPECT_EQ(reinterpret_cast<HWND>(m_tip.SendMessage(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&screen))),
        WindowFromPoint(screen));

    m_tip.DelTool(parent, 5);
    // Deleting a tool that is already gone does nothing; the count stays at 1.
    m_tip.DelTool(parent, 5);
    EXPECT_EQ(m_tip.GetToolCount(), 1);
    m_tip.DelTool(child);
    EXPECT_EQ(m_tip.GetToolCount(), 0);
}

TEST_F(ToolTipCtrlTest, DelaysAndColours)
{
    // One value sets all three delays in the default proportions: 1000 gives 10000 for autopop,
    // ten times as much, and 200 for reshow, a fifth.
    m_tip.SetDelayTime(1000);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_INITIAL), 1000);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_AUTOPOP), 10000);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_RESHOW), 200);
    m_tip.SetDelayTime(TTDT_AUTOPOP, 3000);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_AUTOPOP), 3000);
    // -1 drops the values set above and goes back to those derived from the double-click time.
    m_tip.SetDelayTime(TTDT_AUTOMATIC, -1);
    EXPECT_EQ(m_tip.GetDelayTime(TTDT_INITIAL), static_cast<int>(GetDoubleClickTime()));

    EXPECT_EQ(m_tip.GetTipBkColor(), GetSysColor(COLOR_INFOBK));
    m_tip.SetTipBkColor(RGB(10, 200, 30));
    m_tip.SetTipTextColor(RGB(200, 0, 0));
    EXPECT_EQ(m_tip.GetTipBkColor(), RGB(10, 200, 30));
    EXPECT_EQ(m_tip.GetTipTextColor(), RGB(200, 0, 0));
    AddChildTool("colours");
    PopupAt(m_child, 10, 10);
    ASSERT_TRUE(TipShown());
    HDC hdc = GetDC(m_tip.m_hWnd);
    // A point just inside the top left corner, clear of the text, so it shows the plain
    // background.
    EXPECT_EQ(GetPixel(hdc, 2, 1), RGB(10, 200, 30));
    ReleaseDC(m_tip.m_hWnd, hdc);
}

TEST_F(ToolTipCtrlTest, ASubclassedToolWindowGetsItsProcedureBack)
{
    // Kept to compare with later: TTF_SUBCLASS swaps the window's procedure, and removing the tool
    // must put back exactly this one.
    auto before = GetWindowLongPtr(m_child, GWLP_WNDPROC);
    AddChildTool("subclassed");
    EXPECT_NE(GetWindowLongPtr(m_child, GWLP_WNDPROC), before);
    m_tip.DelTool(CWnd::FromHandle(m_child));
    EXPECT_EQ(GetWindowLongPtr(m_child, GWLP_WNDPROC), before);

    // A tool whose window dies while its tip shows takes the tip down.
    AddChildTool("going");
    PopupAt(m_child, 10, 10);
    ASSERT_TRUE(TipShown());
    DestroyWindow(m_child);
    // The handle is dead now and must not be used again.
    m_child = nullptr;
    // A destroyed window sends no more mouse messages, so the tip needs a little time to find out
    // by itself.
    AdvanceTime(200);
    EXPECT_FALSE(TipShown());
}

} // namespace
