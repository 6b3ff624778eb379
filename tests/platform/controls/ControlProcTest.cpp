/*
 * Checks that controls keep their state up to WM_NCDESTROY and drop it while handling that
 * message. A table gives, for each control class, a way to set one value and read it back. The
 * test sets the value, puts LastLookProc in front of the control's own procedure and destroys the
 * window. That procedure reads the value on both sides of the control's handling and leaves the
 * results in globals, which the test compares once DestroyWindow returns.
 */
#include "ControlParent.h"

#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/DateTimePickControl.h"
#include "platform/controls/HeaderControl.h"
#include "platform/controls/ListViewControl.h"
#include "platform/controls/MonthCalControl.h"
#include "platform/controls/ProgressControl.h"
#include "platform/controls/ScrollBarControl.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/ToolTipControl.h"
#include "platform/controls/TrackbarControl.h"
#include "platform/controls/TreeViewControl.h"
#include "platform/controls/UpDownControl.h"

#include <gtest/gtest.h>

namespace {

// A value the control keeps in its state, set after creation and read back.
struct CStateCase {
    LPCTSTR cls;
    DWORD style;
    // Plain function pointers, so lambdas used here must not capture anything.
    void (*set)(HWND);
    LRESULT (*get)(HWND);
    // Must not be 0, which is the reading expected once the state is freed.
    LRESULT expected;
};

HFONT Font()
{
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}
void SetFont(HWND hwnd)
{
    SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
}
LRESULT GetFont(HWND hwnd)
{
    return SendMessage(hwnd, WM_GETFONT, 0, 0);
}
// Has to stay above kCases: both are initialised at run time in order of definition, and the table
// copies this value.
const LRESULT kFont = reinterpret_cast<LRESULT>(Font());

const CStateCase kCases[] = {
    {"Static", WS_CHILD, SetFont, GetFont, kFont},
    {"Button", WS_CHILD, SetFont, GetFont, kFont},
    {"Edit", WS_CHILD, SetFont, GetFont, kFont},
    {"ListBox", WS_CHILD, SetFont, GetFont, kFont},
    {"ComboBox", WS_CHILD | CBS_DROPDOWN, SetFont, GetFont, kFont},
    {"ScrollBar", WS_CHILD,
        [](HWND hwnd) {
            // The range comes first, so that 35 lies within 0 to 70 when the position is set.
            SendMessage(hwnd, SBM_SETRANGE, 0, 70);
            SendMessage(hwnd, SBM_SETPOS, 35, FALSE);
        },
        [](HWND hwnd) { return SendMessage(hwnd, SBM_GETPOS, 0, 0); }, 35},
    {WC_TABCONTROL, WS_CHILD, SetFont, GetFont, kFont},
    {WC_HEADER, WS_CHILD, SetFont, GetFont, kFont},
    {WC_LISTVIEW, WS_CHILD, SetFont, GetFont, kFont},
    {WC_TREEVIEW, WS_CHILD, SetFont, GetFont, kFont},
    {TOOLTIPS_CLASS, WS_POPUP, SetFont, GetFont, kFont},
    {UPDOWN_CLASS, WS_CHILD, [](HWND hwnd) { SendMessage(hwnd, UDM_SETBASE, 16, 0); },
        [](HWND hwnd) { return SendMessage(hwnd, UDM_GETBASE, 0, 0); }, 16},
    {PROGRESS_CLASS, WS_CHILD, [](HWND hwnd) { SendMessage(hwnd, PBM_SETSTEP, 7, 0); },
        [](HWND hwnd) { return SendMessage(hwnd, PBM_GETSTEP, 0, 0); }, 7},
    {TRACKBAR_CLASS, WS_CHILD, [](HWND hwnd) { SendMessage(hwnd, TBM_SETPAGESIZE, 0, 7); },
        [](HWND hwnd) { return SendMessage(hwnd, TBM_GETPAGESIZE, 0, 0); }, 7},
    {DATETIMEPICK_CLASS, WS_CHILD, SetFont, GetFont, kFont},
    {MONTHCAL_CLASS, WS_CHILD, SetFont, GetFont, kFont},
};

// Shared with LastLookProc, which as a window procedure gets no other link to the running case.
const CStateCase* g_case = nullptr;
WNDPROC g_previous = nullptr;
LRESULT g_beforeFree = 0;
LRESULT g_afterFree = 0;
BOOL g_aliveAfterFree = FALSE;

// Reads the control's state in its last message, before and after the control has seen it.
LRESULT CALLBACK LastLookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCDESTROY)
        return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
    // The getter sends a message to the same window and so re-enters this procedure. As it is not
    // WM_NCDESTROY, it goes straight on to the control.
    g_beforeFree = g_case->get(hwnd);
    LRESULT result = CallWindowProc(g_previous, hwnd, message, wParam, lParam);
    g_afterFree = g_case->get(hwnd);
    g_aliveAfterFree = IsWindow(hwnd);
    return result;
}

using ControlProcTest = CControlParentTest;

TEST_F(ControlProcTest, StateLastsUntilTheLastMessage)
{
    for (const CStateCase& c : kCases) {
        SCOPED_TRACE(c.cls);
        g_case = &c;
        HWND control = CreateWindowEx(0, c.cls, "", c.style, 10, 10, 200, 100, m_parent, nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        c.set(control);
        // Installed after the value is set. The returned procedure is kept so that messages still
        // reach the control.
        g_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LastLookProc)));
        // -1 is neither an expected value nor 0, so both checks fail if WM_NCDESTROY never
        // arrives.
        g_beforeFree = g_afterFree = -1;
        EXPECT_TRUE(DestroyWindow(control));
        EXPECT_EQ(g_beforeFree, c.expected);
        // Freed by its WM_NCDESTROY, in a window still valid until the handler returns.
        EXPECT_EQ(g_afterFree, 0);
        EXPECT_TRUE(g_aliveAfterFree);
        EXPECT_FALSE(IsWindow(control));
    }
}

} // namespace
