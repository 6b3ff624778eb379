/*
 * Implements the button window class: push, check, radio, group box and owner-drawn buttons in one
 * window procedure. ButtonWindowProc hands painting to Paint, which picks a painter by the style's
 * type bits, and the other messages to Dispatch, which changes the per-window ButtonState. Mouse,
 * keyboard and BM_CLICK input all end in Clicked, which updates automatic buttons through
 * BM_SETCHECK and then notifies the parent. The style is read from the window each time instead of
 * being kept in the state, so a style change takes effect at the next message or paint.
 */
#include "platform/controls/ButtonControl.h"

#include "platform/controls/ControlProc.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/StaticControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/Paint.h"

namespace {

// Side in pixels of the square that holds the check or radio mark.
const int kBoxSize = 13;

// What a button remembers between messages. The tracking flag is set from a mouse press until the
// release, or until capture or focus is lost; during that time pushed follows whether the pointer
// is over the button. A press by the space bar sets pushed without tracking. The font and image
// are handles that this code never deletes.
struct ButtonState {
    HFONT font = nullptr;
    HANDLE image = nullptr;
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    bool tracking = false;
};

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

DWORD Kind(HWND hwnd)
{
    return Style(hwnd) & BS_TYPEMASK;
}

bool IsRadio(DWORD kind)
{
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

bool IsCheck(DWORD kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsPush(DWORD kind)
{
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_PUSHBOX || kind == BS_USERBUTTON;
}

// The buffer has one byte more than the length for the terminator that GetWindowText writes, and
// the resize removes it again.
std::string Text(HWND hwnd)
{
    int length = GetWindowTextLength(hwnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Draws the image in place of the text if the style asks for one and one has been set. The align
// argument is just the default: BS_LEFT, BS_RIGHT or BS_CENTER in the style overrides it, and with
// none of these bits it stays.
void DrawLabel(HWND hwnd, HDC hdc, RECT rc, ButtonState* state, UINT align)
{
    DWORD style = Style(hwnd);
    if ((style & (BS_BITMAP | BS_ICON)) != 0 && state->image != nullptr) {
        ZulDrawControlImage(hdc, state->image, rc, true);
        return;
    }
    std::string text = Text(hwnd);
    UINT format = align | ((style & BS_MULTILINE) != 0 ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
    if ((style & BS_CENTER) == BS_LEFT)
        format = (format & ~static_cast<UINT>(DT_CENTER | DT_RIGHT)) | DT_LEFT;
    else if ((style & BS_CENTER) == BS_RIGHT)
        format = (format & ~static_cast<UINT>(DT_CENTER)) | DT_RIGHT;
    else if ((style & BS_CENTER) == BS_CENTER)
        format = (format & ~static_cast<UINT>(DT_RIGHT)) | DT_CENTER;
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state->font));
    SetBkMode(hdc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    RECT textRect = rc;
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &textRect, format);
    // The focus rectangle hugs the text, so the text is measured again with DT_CALCRECT, which
    // draws nothing.
    if (state->focused && !text.empty()) {
        RECT measured = rc;
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
        // Moves the measured box to where centred text stands: in a label from 0 to 100, a box
        // from 0 to 40 shifts by 30 and covers 30 to 70.
        if ((format & DT_CENTER) != 0)
            OffsetRect(&measured, (rc.right - measured.right) / 2 - (measured.left - rc.left) / 2, 0);
        int height = measured.bottom - measured.top;
        measured.top = (rc.top + rc.bottom - height) / 2;
        measured.bottom = measured.top + height;
        InflateRect(&measured, 1, 1);
        // Growing the box by a pixel can push it past the label, so it is clipped back.
        IntersectRect(&measured, &measured, &rc);
        DrawFocusRect(hdc, &measured);
    }
    SelectObject(hdc, oldFont);
}

void PaintPush(HWND hwnd, HDC hdc, RECT rc, ButtonState* state, bool isDefault)
{
    // Windows asks, but a push button keeps its face whatever brush comes back.
    ZulControlColor(hwnd, hdc, WM_CTLCOLORBTN);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    if (isDefault) {
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&rc, -1, -1);
    }
    // A push-like check box or radio button stays down for as long as it is checked, not just
    // while it is pressed.
    bool down = state->pushed || ((Style(hwnd) & BS_PUSHLIKE) != 0 && state->check == BST_CHECKED);
    RECT edge = rc;
    if ((Style(hwnd) & BS_FLAT) != 0) {
        // Flat: a frame for the edge, and a shadow inside it while down.
        FrameRect(hdc, &edge, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&edge, -1, -1);
        if (down)
            FrameRect(hdc, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawEdge(hdc, &edge, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    InflateRect(&rc, -3, -3);
    // The label moves a pixel right and down with the sunken face.
    if (down)
        OffsetRect(&rc, 1, 1);
    DrawLabel(hwnd, hdc, rc, state, DT_CENTER);
}

// Centres the mark vertically and puts it at the left edge, or at the right with BS_LEFTTEXT. In a
// button 20 pixels high the mark runs from 3 to 16. The label gets the remaining width less a gap
// of 4 pixels.
void PaintCheck(HWND hwnd, HDC hdc, RECT rc, ButtonState* state, bool radio)
{
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLORSTATIC);
    FillRect(hdc, &rc, brush);
    bool leftText = (Style(hwnd) & BS_LEFTTEXT) != 0;
    int top = (rc.top + rc.bottom - kBoxSize) / 2;
    RECT box = {leftText ? rc.right - kBoxSize : rc.left, top, 0, top + kBoxSize};
    box.right = box.left + kBoxSize;
    HBRUSH face = GetSysColorBrush(state->pushed || !IsWindowEnabled(hwnd) ? COLOR_BTNFACE : COLOR_WINDOW);
    if (radio) {
        HGDIOBJ oldBrush = SelectObject(hdc, face);
        HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
        Ellipse(hdc, box.left, box.top, box.right, box.bottom);
        if (state->check == BST_CHECKED) {
            SelectObject(hdc, GetStockObject(BLACK_BRUSH));
            // An inset of 4 on each side leaves a dot 5 pixels across in the 13 pixel circle.
            Ellipse(hdc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
        }
        SelectObject(hdc, oldPen);
        SelectObject(hdc, oldBrush);
    } else {
        ZulDrawCheckBox(hdc, box, static_cast<int>(state->check), face);
    }
    RECT label = rc;
    if (leftText)
        label.right = box.left - 4;
    else
        label.left = box.right + 4;
    DrawLabel(hwnd, hdc, label, state, leftText ? DT_RIGHT : DT_LEFT);
}

// Paints the frame and the caption but does not fill the inside, where other controls usually
// stand. The frame starts half a text line down so that its top edge meets the middle of the
// caption.
void PaintGroup(HWND hwnd, HDC hdc, RECT rc, ButtonState* state)
{
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLORSTATIC);
    HGDIOBJ oldFont = SelectObject(hdc, ZulControlFont(state->font));
    TEXTMETRIC tm = {};
    GetTextMetrics(hdc, &tm);
    RECT frame = rc;
    frame.top += tm.tmHeight / 2;
    DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
    std::string text = Text(hwnd);
    if (!text.empty()) {
        SIZE size = {};
        GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT label = {rc.left + 8, rc.top, rc.left + 8 + size.cx + 4, rc.top + tm.tmHeight};
        // Erases the stretch of frame behind the caption, with 2 pixels to spare on either side of
        // the text.
        FillRect(hdc, &label, brush);
        SetBkMode(hdc, TRANSPARENT);
        if (!IsWindowEnabled(hwnd))
            SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        TextOut(hdc, label.left + 2, label.top, text.c_str(), static_cast<int>(text.size()));
    }
    SelectObject(hdc, oldFont);
}

void Paint(HWND hwnd, HDC hdc, ButtonState* state, UINT action)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    DWORD kind = Kind(hwnd);
    if (kind == BS_OWNERDRAW) {
        UINT itemState = (state->pushed ? ODS_SELECTED : 0) | (state->focused ? ODS_FOCUS : 0)
            | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
        DRAWITEMSTRUCT dis
            = {ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, action, itemState, hwnd, hdc, rc, 0};
        HWND parent = GetParent(hwnd);
        // SendMessage returns after the parent has drawn, so the structure can live on the stack.
        if (parent != nullptr)
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    } else if (kind == BS_GROUPBOX) {
        PaintGroup(hwnd, hdc, rc, state);
    } else if (IsCheck(kind) || IsRadio(kind)) {
        if ((Style(hwnd) & BS_PUSHLIKE) != 0)
            PaintPush(hwnd, hdc, rc, state, false);
        else
            PaintCheck(hwnd, hdc, rc, state, IsRadio(kind));
    } else {
        PaintPush(hwnd, hdc, rc, state, kind == BS_DEFPUSHBUTTON);
    }
}

void Redraw(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Does nothing when the state is unchanged. That keeps mouse moves and repeated key-downs from
// sending more notices or repainting.
void SetPushed(HWND hwnd, ButtonState* state, bool pushed)
{
    if (state->pushed == pushed)
        return;
    state->pushed = pushed;
    if ((Style(hwnd) & BS_NOTIFY) != 0)
        ZulNotifyParent(hwnd, pushed ? BN_HILITE : BN_UNHILITE);
    Redraw(hwnd);
}

// An automatic radio button, once chosen, clears the others of its group.
void CheckInGroup(HWND hwnd)
{
    HWND parent = GetParent(hwnd);
    if (parent == nullptr)
        return;
    HWND first = hwnd;
    // Walks back to the control that carries WS_GROUP, or to the first sibling if none does.
    while ((GetWindowLong(first, GWL_STYLE) & WS_GROUP) == 0) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (previous == nullptr)
            break;
        first = previous;
    }
    for (HWND sibling = first; sibling != nullptr; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // The next WS_GROUP control begins another group. The starting control carries the style
        // itself, hence the exception for it.
        if (sibling != first && (GetWindowLong(sibling, GWL_STYLE) & WS_GROUP) != 0)
            break;
        if (sibling == hwnd)
            continue;
        // Asks each sibling what it is, so check boxes and edits standing in the same group are
        // left alone.
        if (SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

// The check mark changes before BN_CLICKED goes out, so the parent reads the new value in its
// handler. BS_AUTO3STATE goes from 0 to 1 to 2 and back to 0. The kinds that are not automatic
// just notify, and their parent has to set the mark. Nothing here touches the state after the
// notice, which matters if the parent destroys the button in its handler.
void Clicked(HWND hwnd, ButtonState* state)
{
    DWORD kind = Kind(hwnd);
    if (kind == BS_AUTOCHECKBOX)
        SendMessage(hwnd, BM_SETCHECK, state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    else if (kind == BS_AUTO3STATE)
        SendMessage(hwnd, BM_SETCHECK, (state->check + 1) % 3, 0);
    else if (kind == BS_AUTORADIOBUTTON)
        CheckInGroup(hwnd);
    ZulNotifyParent(hwnd, BN_CLICKED);
}

bool Inside(HWND hwnd, LPARAM lParam)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    // With the mouse captured, coordinates can be negative, so each half is read as signed: 0xFFFB
    // means -5, not 65531.
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&rc, pt) != FALSE;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ButtonState* state)
{
    switch (message) {
    case WM_SETTEXT:
    case WM_ENABLE: {
        // The default handling stores the new text first; the repaint then reads it back.
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        Redraw(hwnd);
        return result;
    }
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            Redraw(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state->font);
    // The dialog code tells the dialog manager how to treat the button, and CheckInGroup depends
    // on the DLGC_RADIOBUTTON bit to find the other radio buttons.
    case WM_GETDLGCODE: {
        DWORD kind = Kind(hwnd);
        if (kind == BS_GROUPBOX)
            return DLGC_STATIC;
        if (IsRadio(kind))
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (kind == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (IsPush(kind) || kind == BS_OWNERDRAW)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }
    case WM_NCHITTEST:
        // A group box lets the mouse through to whatever it encloses.
        return Kind(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        state->focused = true;
        Redraw(hwnd);
        if ((Style(hwnd) & BS_NOTIFY) != 0)
            ZulNotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        // Losing the focus cancels a press without a click. The flag is cleared before
        // ReleaseCapture, which brings WM_CAPTURECHANGED back to this procedure.
        if (state->tracking) {
            state->tracking = false;
            ReleaseCapture();
        }
        SetPushed(hwnd, state, false);
        Redraw(hwnd);
        if ((Style(hwnd) & BS_NOTIFY) != 0)
            ZulNotifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDBLCLK:
        if ((Style(hwnd) & BS_NOTIFY) != 0 || IsRadio(Kind(hwnd)) || Kind(hwnd) == BS_OWNERDRAW) {
            ZulNotifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        // For the remaining buttons the second press of a double click counts as an ordinary
        // press, so two quick clicks both register.
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (Kind(hwnd) == BS_GROUPBOX)
            return 0;
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        SetCapture(hwnd);
        state->tracking = true;
        SetPushed(hwnd, state, true);
        return 0;
    case WM_MOUSEMOVE:
        if (state->tracking)
            SetPushed(hwnd, state, Inside(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP: {
        if (!state->tracking)
            return 0;
        // The release counts as a click if the pointer is over the button. Tracking and pushed are
        // reset before the capture goes, so WM_CAPTURECHANGED finds nothing to cancel.
        bool inside = Inside(hwnd, lParam);
        state->tracking = false;
        SetPushed(hwnd, state, false);
        ReleaseCapture();
        if (inside)
            Clicked(hwnd, state);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Another window took the mouse in mid-press, so the button comes up and no click follows.
        if (state->tracking) {
            state->tracking = false;
            SetPushed(hwnd, state, false);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && Kind(hwnd) != BS_GROUPBOX) {
            SetPushed(hwnd, state, true);
            return 0;
        }
        break;
    case WM_KEYUP:
        // Needs the matching key-down: a space bar pressed in another window and released here
        // does not click.
        if (wParam == VK_SPACE && state->pushed) {
            SetPushed(hwnd, state, false);
            Clicked(hwnd, state);
            return 0;
        }
        break;
    case BM_CLICK:
        // Plays a press and a release at point 0,0, so a programmed click takes the focus and
        // sends the same notices as a real one.
        SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETCHECK:
        return state->check;
    case BM_SETCHECK: {
        DWORD kind = Kind(hwnd);
        UINT check = static_cast<UINT>(wParam);
        // Kinds without a third state show an indeterminate value as checked.
        if (check == BST_INDETERMINATE && kind != BS_3STATE && kind != BS_AUTO3STATE)
            check = BST_CHECKED;
        if (!IsCheck(kind) && !IsRadio(kind))
            return 0;
        if (state->check != check) {
            state->check = check;
            Redraw(hwnd);
        }
        // A checked radio button is the group's stop for Tab; the others are not.
        if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON) {
            LONG style = GetWindowLong(hwnd, GWL_STYLE);
            SetWindowLong(hwnd, GWL_STYLE, check == BST_CHECKED ? style | WS_TABSTOP : style & ~WS_TABSTOP);
        }
        return 0;
    }
    case BM_GETSTATE:
        // The bits combine: a checked button (1) that has the focus (8) answers 9.
        return state->check | (state->pushed ? BST_PUSHED : 0) | (state->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        SetPushed(hwnd, state, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        LONG style = GetWindowLong(hwnd, GWL_STYLE);
        // Replaces the low 16 bits, where the button styles live, and keeps the window styles
        // above them: 0x50010000 with a new style of 1 becomes 0x50010001.
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((static_cast<DWORD>(style) & ~0xFFFFul) | (wParam & 0xFFFF)));
        if (LOWORD(lParam) != 0)
            Redraw(hwnd);
        return 0;
    }
    case BM_SETIMAGE: {
        HANDLE old = state->image;
        state->image = reinterpret_cast<HANDLE>(lParam);
        Redraw(hwnd);
        // The previous image goes back to the caller and is not deleted here.
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(state->image);
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ZulControlProc<ButtonState>(
        hwnd, message, wParam, lParam,
        [](HWND window, HDC hdc, ButtonState& state) { Paint(window, hdc, &state, ODA_DRAWENTIRE); }, Dispatch);
}
