#include "platform/mfc/DialogNavigation.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditControl.h"
#include "platform/user/Input.h"
#include "platform/user/MessageBox.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

DWORD Style(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
}

// A child that holds controls of its own for the dialog's keyboard: a property page in its sheet.
bool IsControlParent(HWND hwnd)
{
    return (GetWindowLongPtr(hwnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0 && (Style(hwnd) & WS_VISIBLE) != 0;
}

void CollectChildren(HWND parent, std::vector<HWND>& children)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsControlParent(child))
            CollectChildren(child, children);
        else
            children.push_back(child);
    }
}

// The dialog's controls in tab order, those of control parents in their place.
std::vector<HWND> Children(HWND hDlg)
{
    std::vector<HWND> children;
    CollectChildren(hDlg, children);
    return children;
}

// The control's own bits, so that a dialog still hidden can find its first control.
bool CanTakeFocus(HWND hwnd)
{
    return (Style(hwnd) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

bool IsRadio(HWND hwnd)
{
    return (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// A radio group whose buttons are all unchecked has lost its stop; Tab lands on its first button.
bool IsTabStop(const std::vector<HWND>& children, int at)
{
    if (Style(children[at]) & WS_TABSTOP)
        return true;
    if (!IsRadio(children[at]))
        return false;
    int first = at;
    while (first > 0 && !(Style(children[first]) & WS_GROUP))
        --first;
    const int count = static_cast<int>(children.size());
    for (int i = first; i < count && (i == first || !(Style(children[i]) & WS_GROUP)); ++i) {
        if (IsRadio(children[i]) && (Style(children[i]) & WS_TABSTOP))
            return false;
        if (i < at && IsRadio(children[i]) && CanTakeFocus(children[i]))
            return false;
    }
    return true;
}

// The control of the dialog holding hCtl, so that focus inside a combo's edit counts as the combo.
HWND DirectChild(HWND hDlg, HWND hCtl)
{
    while (hCtl != nullptr) {
        HWND parent = GetParent(hCtl);
        if (parent == hDlg || (parent != nullptr && IsControlParent(parent) && IsChild(hDlg, parent)))
            break;
        hCtl = parent;
    }
    return hCtl;
}

void FocusControl(HWND hwnd)
{
    SetFocus(hwnd);
    if (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(hwnd, EM_SETSEL, 0, -1);
}

// Enter and Escape press a button as a click would, unless it is disabled.
void PressButton(HWND hDlg, int id)
{
    HWND button = GetDlgItem(hDlg, id);
    if (button != nullptr && !IsWindowEnabled(button))
        return;
    SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// The letter after the first '&' of a button's text, upper case; 0 without.
char ButtonMnemonic(HWND hwnd)
{
    char text[256] = {};
    GetWindowText(hwnd, text, sizeof text);
    const char* amp = std::strchr(text, '&');
    return amp != nullptr && amp[1] != '\0' ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1]))) : 0;
}

// Alt and a button's letter click the button, as the page switches of the
// settings sheets rely on; a button the size of nothing still counts.
bool PressMnemonic(HWND hDlg, WPARAM key)
{
    if (key >= 0x80 || !std::isalnum(static_cast<int>(key)))
        return false;
    const char letter = static_cast<char>(std::toupper(static_cast<int>(key)));
    for (HWND child : Children(hDlg)) {
        const LRESULT code = SendMessage(child, WM_GETDLGCODE, 0, 0);
        if ((code & DLGC_STATIC) || !(code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            continue;
        if ((Style(child) & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE || ButtonMnemonic(child) != letter)
            continue;
        // A push button's click is its command alone, wherever the button lies.
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            SendMessage(GetParent(child), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(child), BN_CLICKED),
                reinterpret_cast<LPARAM>(child));
        else
            SendMessage(child, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

} // namespace

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    std::vector<HWND> children = Children(hDlg);
    const int count = static_cast<int>(children.size());
    HWND current = DirectChild(hDlg, hCtl);
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (children[i] == current)
            start = i;
    if (start < 0)
        start = bPrevious ? 0 : count - 1;
    for (int step = 1; step <= count; ++step) {
        int i = ((bPrevious ? start - step : start + step) % count + count) % count;
        if (IsTabStop(children, i) && CanTakeFocus(children[i]))
            return children[i];
    }
    return hCtl;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    std::vector<HWND> children = Children(hDlg);
    const int count = static_cast<int>(children.size());
    HWND current = DirectChild(hDlg, hCtl);
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (children[i] == current)
            at = i;
    if (at < 0)
        return hCtl;
    int first = at;
    while (first > 0 && !(Style(children[first]) & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < count && !(Style(children[last + 1]) & WS_GROUP))
        ++last;
    const int size = last - first + 1;
    for (int step = 1; step < size; ++step) {
        int offset = ((at - first + (bPrevious ? -step : step)) % size + size) % size;
        if (CanTakeFocus(children[first + offset]))
            return children[first + offset];
    }
    return hCtl;
}

BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg)
{
    if (hDlg == nullptr || lpMsg == nullptr || (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)))
        return FALSE;
    HWND target = lpMsg->hwnd;
    if (lpMsg->message == WM_SYSCHAR && PressMnemonic(hDlg, lpMsg->wParam))
        return TRUE;
    if (lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_CHAR) {
        UINT code = static_cast<UINT>(SendMessage(target, WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg)));
        UINT key = static_cast<UINT>(lpMsg->wParam);
        const bool wantsAll = (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
        if (lpMsg->message == WM_CHAR) {
            // The keys the dialog took on their way down must not arrive as characters too.
            if ((key == '\t' && !(code & DLGC_WANTTAB) && !wantsAll) ||
                ((key == '\r' || key == 0x1B) && !wantsAll))
                return TRUE;
        } else {
            switch (key) {
            case VK_TAB:
                if (!(code & DLGC_WANTTAB) && !wantsAll) {
                    HWND next = GetNextDlgTabItem(hDlg, target, GetKeyState(VK_SHIFT) < 0);
                    if (next != nullptr)
                        FocusControl(next);
                    return TRUE;
                }
                break;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                if (!(code & DLGC_WANTARROWS) && !wantsAll) {
                    HWND next = GetNextDlgGroupItem(hDlg, target, key == VK_LEFT || key == VK_UP);
                    if (next != nullptr && next != target) {
                        FocusControl(next);
                        if ((Style(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                            (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                            SendMessage(next, BM_CLICK, 0, 0);
                    }
                    return TRUE;
                }
                break;
            case VK_RETURN:
                if (!wantsAll) {
                    int id = IDOK;
                    if (code & DLGC_DEFPUSHBUTTON || code & DLGC_UNDEFPUSHBUTTON)
                        id = GetDlgCtrlID(target);
                    else {
                        LRESULT def = SendMessage(hDlg, DM_GETDEFID, 0, 0);
                        if (HIWORD(def) == DC_HASDEFID)
                            id = LOWORD(def);
                    }
                    PressButton(hDlg, id);
                    return TRUE;
                }
                break;
            case VK_ESCAPE:
                if (!wantsAll) {
                    PressButton(hDlg, IDCANCEL);
                    return TRUE;
                }
                break;
            default:
                break;
            }
        }
    }
    TranslateMessage(lpMsg);
    DispatchMessage(lpMsg);
    return TRUE;
}
