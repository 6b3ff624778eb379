/*
 * Drives buttons, statics and the other system controls through window messages and compares the
 * outcome with the Win32 rules for states, notifications, dialog codes and painting. The parent
 * window of the fixture is the observer: it records the notification codes by control id, the
 * owner-draw requests and the colour messages, and the tests read those records. Posted input and
 * painting take effect only once the message queue has been pumped, so tests pump before they look
 * at notices or pixels. Records pile up across controls and are cleared where a test counts anew.
 */
#include "ControlParent.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/ScrollBarControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/ImageList.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"

#include <gtest/gtest.h>

namespace {

class ButtonControlTest : public CControlParentTest {
protected:
    // Reads from the client area, so (0, 0) is the control's own corner. The control must have
    // been painted before, or the colour is not its own.
    COLORREF PixelAt(HWND hwnd, int x, int y)
    {
        HDC hdc = GetDC(hwnd);
        COLORREF colour = GetPixel(hdc, x, y);
        ReleaseDC(hwnd, hdc);
        return colour;
    }
};

TEST_F(ButtonControlTest, SystemClassesRegisterOnFirstUseWhateverTheCase)
{
    // Window class names ignore case, so each name is spelled in a different way from the usual
    // one or from its neighbours.
    for (LPCTSTR name : {"BUTTON", "static", "Edit", "combobox", "ListBox", "SCROLLBAR"}) {
        HWND hwnd = Control(name, "", 0, {0, 0, 80, 24}, 1);
        ASSERT_NE(hwnd, nullptr) << name;
        DestroyWindow(hwnd);
        // Creating the control has registered its class, so the lookup must succeed without an
        // instance handle.
        WNDCLASS wc = {};
        EXPECT_TRUE(GetClassInfo(nullptr, name, &wc)) << name;
    }
    // Registration on first use must not turn an unknown name into a class.
    EXPECT_EQ(Control("NoSuchControl", "", 0, {0, 0, 10, 10}, 1), nullptr);
}

TEST_F(ButtonControlTest, ClickInsideNotifiesOnceAndReleaseOutsideDoesNot)
{
    // The rectangle gives edges, not a size: the button is 80 wide and 24 high.
    HWND button = Control("Button", "OK", BS_PUSHBUTTON, {10, 10, 90, 34}, 7);
    Click(button, 20, 10);
    PumpUntilIdle();
    EXPECT_EQ(Codes(7), std::vector<UINT> {BN_CLICKED});
    EXPECT_EQ(GetFocus(), button);

    // Drops the first click's notice, so the list shows only what the second press does.
    m_notices.clear();
    SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    // x = 200 is outside the 80 pixel wide button. Dragging out lifts the button although the
    // mouse button is still down.
    SendMessage(button, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 5));
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // Released outside, the press is given up: no click is reported, but the mouse capture must
    // end all the same.
    SendMessage(button, WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    EXPECT_TRUE(Codes(7).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonControlTest, SpaceAndBmClickPressTheButton)
{
    HWND button = Control("Button", "OK", BS_PUSHBUTTON, {10, 10, 90, 34}, 7);
    // Keyboard input goes to the window with the focus, so the space bar needs this first.
    SetFocus(button);
    PressKey(button, VK_SPACE);
    PumpUntilIdle();
    // BM_CLICK acts as a full press and release and reports one more click without any input.
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_EQ(Codes(7), (std::vector<UINT> {BN_CLICKED, BN_CLICKED}));
}

TEST_F(ButtonControlTest, CheckBoxesCycleTheirStates)
{
    // The states expected after each of three clicks in a row.
    struct Case {
        DWORD style;
        std::vector<UINT> states;
    };
    // The automatic styles move on by themselves. A plain BS_CHECKBOX leaves its state to the
    // parent, so it stays unchecked however often it is clicked.
    const Case cases[] = {
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
    };
    for (const Case& c : cases) {
        HWND box = Control("Button", "Check", c.style, {10, 10, 120, 30}, 3);
        for (UINT expected : c.states) {
            SendMessage(box, BM_CLICK, 0, 0);
            EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), static_cast<LRESULT>(expected)) << c.style;
        }
        // Each click is reported, also by the style that does not change its state.
        EXPECT_EQ(Codes(3).size(), 3u);
        // The next box uses the same id, so its notices would add to these.
        m_notices.clear();
        DestroyWindow(box);
    }
    HWND plain = Control("Button", "Check", BS_CHECKBOX, {10, 10, 120, 30}, 3);
    // A box with two states has no third one to show and takes the indeterminate value as checked.
    SendMessage(plain, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ButtonControlTest, AutoRadioButtonClearsOnlyItsOwnGroup)
{
    // WS_GROUP starts a group that runs up to the next control with that style: A and B form one,
    // C stands alone.
    HWND a = Control("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
    HWND b = Control("Button", "B", BS_AUTORADIOBUTTON, {10, 40, 100, 60}, 2);
    HWND c = Control("Button", "C", BS_AUTORADIOBUTTON | WS_GROUP, {10, 70, 100, 90}, 3);
    // Groups run in z-order, as in a dialog: A, B, then C.
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(b, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SendMessage(a, BM_CLICK, 0, 0);
    SendMessage(c, BM_CLICK, 0, 0);
    // B is clicked last, when A and C are both checked. Only A may lose its mark, which shows that
    // the clearing stops at the border of the group.
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(ButtonControlTest, DialogCodesTellDefaultFromOtherPushButtons)
{
    HWND push = Control("Button", "", BS_PUSHBUTTON, {0, 0, 50, 20}, 1);
    HWND def = Control("Button", "", BS_DEFPUSHBUTTON, {0, 30, 50, 50}, 2);
    HWND group = Control("Button", "", BS_GROUPBOX, {0, 60, 50, 80}, 3);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(def, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // A group box takes no input, so it reports itself as static although its class is Button.
    EXPECT_EQ(SendMessage(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    // The dialog manager moves the default by restyling.
    SendMessage(def, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    // The dialog code must follow the new style at once, so the two buttons have now changed
    // roles.
    SendMessage(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(def, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonControlTest, AFlatPushButtonHasAFrameForItsEdgeAndStaysAPlainPushButton)
{
    // Both buttons are 80 by 24, so (79, 23) is the last pixel and (78, 22) the first one inside
    // the edge.
    HWND raised = Control("Button", "", BS_PUSHBUTTON, {10, 10, 90, 34}, 1);
    HWND flat = Control("Button", "", BS_PUSHBUTTON | BS_FLAT, {10, 40, 90, 64}, 2);
    PumpUntilIdle();
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(PixelAt(flat, 0, 0), frame);
    EXPECT_EQ(PixelAt(flat, 79, 23), frame);
    EXPECT_EQ(PixelAt(flat, 1, 1), face) << "no raised edge inside the frame";
    EXPECT_EQ(PixelAt(flat, 78, 22), face);
    EXPECT_NE(PixelAt(raised, 78, 22), face) << "a plain button keeps its raised edge";
    EXPECT_EQ(SendMessage(flat, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);

    // Sets the pressed look directly, with no mouse, capture or click involved.
    SendMessage(flat, BM_SETSTATE, TRUE, 0);
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(flat, 0, 0), frame);
    // The pressed edge is one pixel wide: frame at 0, shadow at 1, and the face again from 2.
    EXPECT_EQ(PixelAt(flat, 1, 1), GetSysColor(COLOR_BTNSHADOW)) << "pressed, a shadow inside the frame";
    EXPECT_EQ(PixelAt(flat, 2, 2), face);
}

TEST_F(ButtonControlTest, OwnerDrawButtonIsDrawnByItsParentWithItsState)
{
    HWND button = Control("Button", "", BS_OWNERDRAW, {10, 10, 60, 40}, 9);
    PumpUntilIdle();
    // back() on an empty vector is undefined, so the test has to stop here if nothing was drawn.
    ASSERT_FALSE(m_drawn.empty());
    EXPECT_EQ(m_drawn.back().CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(m_drawn.back().CtlID, 9u);
    EXPECT_EQ(m_drawn.back().hwndItem, button);
    // The item rectangle is in the button's own coordinates: from 10 to 60 in the parent makes 50.
    EXPECT_EQ(m_drawn.back().rcItem.right, 50);
    EXPECT_EQ(m_drawn.back().itemState & ODS_SELECTED, 0u);
    // The press also moves the focus to the button, so the next drawing request carries both
    // states.
    SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PumpUntilIdle();
    EXPECT_NE(m_drawn.back().itemState & ODS_SELECTED, 0u);
    EXPECT_NE(m_drawn.back().itemState & ODS_FOCUS, 0u);
    // Ends the press, so the button does not keep the mouse capture when the test finishes.
    SendMessage(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST_F(ButtonControlTest, ParentColoursCheckBoxesAndStatics)
{
    const COLORREF kPink = RGB(250, 10, 200);
    // Must come before the controls are first painted. Check boxes ask with the same message as
    // statics, so one answer colours both.
    ColourControls(WM_CTLCOLORSTATIC, kPink);
    HWND check = Control("Button", "", BS_AUTOCHECKBOX, {10, 10, 110, 30}, 1);
    HWND label = Control("Static", "", SS_LEFT, {10, 40, 110, 60}, 2);
    HWND push = Control("Button", "", BS_PUSHBUTTON, {10, 70, 110, 90}, 3);
    PumpUntilIdle();
    // Near the right end of a box 100 wide, clear of the check mark at the left. The text is empty
    // and covers nothing.
    EXPECT_EQ(PixelAt(check, 95, 10), kPink);
    EXPECT_EQ(PixelAt(label, 50, 10), kPink);
    // Push buttons are asked too, with their own message, and keep their face.
    EXPECT_NE(std::find(m_colourAsked.begin(), m_colourAsked.end(), std::make_pair(UINT {WM_CTLCOLORBTN}, push)),
        m_colourAsked.end());
    EXPECT_NE(PixelAt(push, 50, 10), kPink);
}

TEST_F(ButtonControlTest, EachControlAsksItsParentForItsOwnColours)
{
    // The message depends on style as well as class: a read-only or disabled edit asks as a static
    // does, and so do radio buttons and group boxes.
    struct Case {
        LPCTSTR cls;
        DWORD style;
        UINT message;
    };
    const Case cases[] = {
        {"Static", SS_LEFT, WM_CTLCOLORSTATIC},
        {"Button", BS_PUSHBUTTON, WM_CTLCOLORBTN},
        {"Button", BS_AUTORADIOBUTTON, WM_CTLCOLORSTATIC},
        {"Button", BS_GROUPBOX, WM_CTLCOLORSTATIC},
        {"Edit", ES_AUTOHSCROLL, WM_CTLCOLOREDIT},
        {"Edit", ES_READONLY, WM_CTLCOLORSTATIC},
        {"Edit", WS_DISABLED, WM_CTLCOLORSTATIC},
        {"ListBox", LBS_NOTIFY, WM_CTLCOLORLISTBOX},
        {"ComboBox", CBS_DROPDOWNLIST, WM_CTLCOLOREDIT},
        {"ScrollBar", SBS_HORZ, WM_CTLCOLORSCROLLBAR},
    };
    for (const Case& c : cases) {
        HWND control = Control(c.cls, "", c.style, {10, 10, 110, 40}, 1);
        // Requests from creating the control are dropped, so the one found below comes from the
        // repaint that follows.
        m_colourAsked.clear();
        InvalidateRect(control, nullptr, TRUE);
        // UpdateWindow paints before it returns, so no pumping is needed here.
        UpdateWindow(control);
        EXPECT_NE(std::find(m_colourAsked.begin(), m_colourAsked.end(), std::make_pair(c.message, control)),
            m_colourAsked.end())
            << c.cls << " " << c.style;
        DestroyWindow(control);
    }
}

TEST_F(ButtonControlTest, StaticNotifiesClicksOnlyWithSsNotify)
{
    HWND quiet = Control("Static", "quiet", SS_LEFT, {10, 10, 100, 30}, 1);
    HWND loud = Control("Static", "loud", SS_LEFT | SS_NOTIFY, {10, 40, 100, 60}, 2);
    SendMessage(quiet, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // A static reports the click when the button goes down and does not wait for the release.
    SendMessage(loud, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(Codes(1).empty());
    EXPECT_EQ(Codes(2), std::vector<UINT> {STN_CLICKED});
    // Without SS_NOTIFY the static is transparent to the mouse, so the hit goes to the window
    // beneath it.
    EXPECT_EQ(SendMessage(quiet, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

TEST_F(ButtonControlTest, StaticDrawsItsIconCentred)
{
    const COLORREF kGreen = RGB(0, 200, 0);
    HBITMAP colour = CreateBitmap(8, 8, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(8, 8, 1, 1, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, colour);
    HBRUSH green = CreateSolidBrush(kGreen);
    RECT all = {0, 0, 8, 8};
    FillRect(memory, &all, green);
    // The bitmap has to leave the memory context before the context is deleted and the icon is
    // made from it.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(green);
    // TRUE makes an icon and not a cursor. CreateIconIndirect copies both bitmaps, so they can be
    // deleted right after.
    ICONINFO info = {TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    ASSERT_NE(icon, nullptr);

    // Centred in 40 by 40, the 8 by 8 icon covers 16 to 23 in both directions: (20, 20) is on it
    // and (2, 2) is beside it.
    HWND picture = Control("Static", "", SS_ICON | SS_CENTERIMAGE, {0, 0, 40, 40}, 1);
    SendMessage(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(picture, 20, 20), kGreen);
    EXPECT_NE(PixelAt(picture, 2, 2), kGreen);
    // The control goes first, since it shows the icon but the test still owns it.
    DestroyWindow(picture);
    DestroyIcon(icon);
}

TEST_F(ButtonControlTest, StaticImagesSwapAndOwnerDrawGoesToParent)
{
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
    HWND picture = Control("Static", "", SS_BITMAP, {0, 0, 20, 20}, 1);
    // Setting an image returns the one it replaces, which is 0 the first time.
    EXPECT_EQ(SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
    EXPECT_EQ(SendMessage(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bitmap));
    HWND drawn = Control("Static", "", SS_OWNERDRAW, {0, 30, 20, 50}, 2);
    PumpUntilIdle();
    ASSERT_FALSE(m_drawn.empty());
    EXPECT_EQ(m_drawn.back().CtlType, static_cast<UINT>(ODT_STATIC));
    // An owner-drawn static sends its parent the same kind of request as a button, told apart by
    // its control type.
    EXPECT_EQ(m_drawn.back().hwndItem, drawn);
    // As with the icon, the bitmap stays with the test and is deleted only after the control that
    // uses it.
    DestroyWindow(picture);
    DeleteObject(bitmap);
}

} // namespace
