/*
 * Registers the built-in control classes on demand and holds the helpers that the control window
 * procedures share. A load-time hook leads from a class name to a table row and from there to
 * RegisterClassEx, so a class is registered only when it is asked for. The helpers cover messages
 * to the parent, scroll arithmetic, colours and fonts, image and check box drawing, and UTF-8
 * conversion. They keep no state between calls, so what they need comes in as arguments or is
 * asked of the window.
 */
#include "platform/mfc/ControlWindow.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/Error.h"
#include "platform/mfc/ButtonControl.h"
#include "platform/mfc/ComboBoxControl.h"
#include "platform/mfc/DateTimePickControl.h"
#include "platform/mfc/EditControl.h"
#include "platform/mfc/HeaderControl.h"
#include "platform/mfc/ListBoxControl.h"
#include "platform/mfc/ListViewControl.h"
#include "platform/mfc/MonthCalControl.h"
#include "platform/mfc/ProgressControl.h"
#include "platform/mfc/ScrollBarControl.h"
#include "platform/mfc/StaticControl.h"
#include "platform/mfc/TabControl.h"
#include "platform/mfc/ToolTipControl.h"
#include "platform/mfc/TrackbarControl.h"
#include "platform/mfc/TreeViewControl.h"
#include "platform/mfc/UpDownControl.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/WindowClassTable.h"

#include <strings.h>

namespace {

// One row of the class table: the fields that differ between controls. ZulRegisterSystemControl
// fills in the rest the same way for each row.
struct SystemClass {
    LPCTSTR name;
    WNDPROC proc;
    UINT style;
    LPCTSTR cursor;
};

// ListBox and ComboLBox share a window procedure and differ only in style: ComboLBox saves the
// bits beneath it and does not use its parent's DC. The up-down and progress rows leave out
// CS_DBLCLKS, so a quick second press reaches them as another button-down message, not as a double
// click.
const SystemClass kSystemClasses[] = {
    {"Static", StaticWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW},
    {"Button", ButtonWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {"Edit", EditWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM},
    {"ComboBox", ComboBoxWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {"ComboLBox", ListBoxWindowProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW},
    {"ListBox", ListBoxWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW},
    {"ScrollBar", ScrollBarWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {WC_TABCONTROL, TabControlWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {WC_HEADER, HeaderWindowProc, CS_DBLCLKS, IDC_ARROW},
    {WC_LISTVIEW, ListViewWindowProc, CS_DBLCLKS, IDC_ARROW},
    {TOOLTIPS_CLASS, ToolTipWindowProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW},
    {WC_TREEVIEW, TreeViewWindowProc, CS_DBLCLKS, IDC_ARROW},
    {UPDOWN_CLASS, UpDownWindowProc, CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {PROGRESS_CLASS, ProgressWindowProc, CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {TRACKBAR_CLASS, TrackbarWindowProc, CS_DBLCLKS, IDC_ARROW},
    {DATETIMEPICK_CLASS, DateTimePickWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {MONTHCAL_CLASS, MonthCalWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
};

// Set while the library loads, so that the first CreateWindow of "Button" finds it.
struct HookInstaller {
    HookInstaller() { ZulSetSystemClassHook(ZulRegisterSystemControl); }
} g_hookInstaller;

} // namespace

// Returns TRUE once the class exists and FALSE for a name that is not in the table, so the caller
// can tell an unknown class from one of these.
BOOL ZulRegisterSystemControl(LPCTSTR className)
{
    for (const SystemClass& cls : kSystemClasses) {
        // Class names compare without regard to case, so "BUTTON" finds the "Button" row.
        if (strcasecmp(cls.name, className) != 0)
            continue;
        WNDCLASSEX wc = {};
        wc.cbSize = sizeof(wc);
        // CS_GLOBALCLASS lets any module in the process create windows of the class, whichever one
        // caused the registration.
        wc.style = cls.style | CS_GLOBALCLASS;
        wc.lpfnWndProc = cls.proc;
        // Gives each window room for one pointer-sized value of its own, at offset 0 of the extra
        // bytes.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hCursor = LoadCursor(nullptr, cls.cursor);
        wc.lpszClassName = cls.name;
        // Another thread may have registered it meanwhile; either way it exists.
        return RegisterClassEx(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    return FALSE;
}

// Sends WM_COMMAND with the control's id in the low word, the code in the high word and the window
// in lParam. It is a SendMessage, so the parent's handler has finished when this returns. A window
// without a parent notifies nobody.
void ZulNotifyParent(HWND hwnd, UINT code)
{
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
}

// The WM_NOTIFY counterpart. The caller passes the NMHDR that begins its larger structure, and the
// three common fields are filled here. The parent's answer is returned, or 0 when there is no
// parent, and since the send is synchronous the header may live on the caller's stack.
LRESULT ZulNotifyParentOf(HWND hwnd, UINT code, NMHDR* header)
{
    header->hwndFrom = hwnd;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    header->code = code;
    HWND parent = GetParent(hwnd);
    return parent != nullptr ? SendMessage(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header)) : 0;
}

// Turns a scroll request into a new top position without limiting it: SB_LINEUP at top 0 gives -1,
// and SB_PAGEDOWN from 95 with a page of 10 gives 105 even if bottom is 100. The caller has to
// clamp the result to its own range.
int ZulScrolledTop(HWND hwnd, WPARAM wParam, int top, int page, int bottom)
{
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        return top - 1;
    case SB_LINEDOWN:
        return top + 1;
    case SB_PAGEUP:
        return top - page;
    case SB_PAGEDOWN:
        return top + page;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return bottom;
    case SB_THUMBTRACK: {
        // While the thumb is dragged the position is read from the scroll bar as a full int,
        // because the message itself carries only 16 bits.
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd, SB_VERT, &info);
        return info.nTrackPos;
    }
    case SB_THUMBPOSITION:
        return static_cast<short>(HIWORD(wParam));
    default:
        return top;
    }
}

// Asks for the brush that paints a control's background, passing one of the colour messages. The
// window in asked takes the place of the parent if it is given. The answering window may also set
// text and background colours in hdc, so call this before drawing text.
HBRUSH ZulControlColor(HWND hwnd, HDC hdc, UINT message, HWND asked)
{
    HWND parent = asked != nullptr ? asked : GetParent(hwnd);
    HBRUSH brush = nullptr;
    if (parent != nullptr)
        brush = reinterpret_cast<HBRUSH>(
            SendMessage(parent, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    // No parent, or a parent that returned no brush: the default procedure supplies the system's
    // brush for this message.
    if (brush == nullptr)
        brush = reinterpret_cast<HBRUSH>(DefWindowProc(
            parent != nullptr ? parent : hwnd, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    return brush;
}

// A control that was given no font draws with the stock GUI font, which needs no deleting.
HFONT ZulControlFont(HFONT font)
{
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Draws a bitmap or an icon at the area's top left, or centred in it. The image is neither scaled
// nor clipped to the area: a 40 wide image centred in a 20 wide area starts 10 to the left of it.
void ZulDrawControlImage(HDC hdc, HANDLE image, const RECT& area, bool centre)
{
    if (image == nullptr)
        return;
    bool bitmap = GetObjectType(image) == OBJ_BITMAP;
    BITMAP bm = {};
    if (bitmap) {
        GetObject(image, sizeof(bm), &bm);
    } else {
        // An icon's size comes from its colour bitmap. GetIconInfo hands out new bitmaps, so both
        // are deleted here or each draw would leak two GDI objects.
        ICONINFO info = {};
        if (!GetIconInfo(static_cast<HICON>(image), &info))
            return;
        GetObject(info.hbmColor, sizeof(bm), &bm);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    int x = centre ? (area.left + area.right - bm.bmWidth) / 2 : area.left;
    int y = centre ? (area.top + area.bottom - bm.bmHeight) / 2 : area.top;
    if (!bitmap) {
        DrawIconEx(hdc, x, y, static_cast<HICON>(image), bm.bmWidth, bm.bmHeight, 0, nullptr, DI_NORMAL);
        return;
    }
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, image);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Only 32-bit bitmaps are blended by their alpha channel, and AlphaBlend expects their colours
    // premultiplied by it. Other depths are copied opaquely.
    if (bm.bmBitsPixel == 32)
        AlphaBlend(hdc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, bm.bmWidth, bm.bmHeight, blend);
    else
        BitBlt(hdc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    // The bitmap must leave the memory DC before the DC goes, since the caller still owns it and a
    // bitmap can be selected into only one DC at a time.
    SelectObject(memory, old);
    DeleteDC(memory);
}

// Decodes UTF-8 into one element per code point. The lead byte gives the count of continuation
// bytes: E2 82 AC keeps 2 from the lead, then gathers 0x82 and 0x20AC. Null gives an empty string,
// and malformed input is not rejected: a stray continuation byte becomes a code point of its own
// value.
std::u32string ZulToCodePoints(LPCTSTR utf8)
{
    std::u32string out;
    if (utf8 == nullptr)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        char32_t cp = *p;
        int extra = 0;
        if (cp >= 0xF0) {
            cp &= 0x07;
            extra = 3;
        } else if (cp >= 0xE0) {
            cp &= 0x0F;
            extra = 2;
        } else if (cp >= 0xC0) {
            cp &= 0x1F;
            extra = 1;
        }
        ++p;
        // The continuation test also stops at the terminating zero, so a sequence cut short at the
        // end of the string is never read past.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p)
            cp = (cp << 6) | (*p & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// The reverse of ZulToCodePoints: up to 0x7F takes one byte, up to 0x7FF two, up to 0xFFFF three,
// and the rest four. 0x20AC becomes E2 82 AC again.
std::string ZulToUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void ZulDrawCheckBox(HDC hdc, RECT box, int check, HBRUSH face)
{
    FillRect(hdc, &box, face);
    // DrawEdge takes a writable rectangle, so it gets a copy and the tick is placed from the
    // untouched box.
    RECT edge = box;
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    if (check == BST_UNCHECKED)
        return;
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(check == BST_INDETERMINATE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    // Three strokes, each one pixel lower, make a tick three pixels thick. The offsets are fixed,
    // so the tick does not grow with the box.
    for (int i = 0; i < 3; ++i) {
        MoveToEx(hdc, box.left + 3, box.top + 5 + i, nullptr);
        LineTo(hdc, box.left + 5, box.top + 7 + i);
        LineTo(hdc, box.left + 10, box.top + 2 + i);
    }
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
}
