/*
 * Fills the TOOLINFO records that the tooltip control's TTM_* messages take and sends them to its
 * window. The control knows a tool by its hwnd and uId, which FillInToolInfo derives from pWnd and
 * nIDTool; later calls therefore need the same two arguments that AddTool was given. The window is
 * created first, then tools are added, and RelayEvent feeds it their mouse messages. Delays,
 * colours, margins and widths go straight to the control, with no copy kept here.
 */
#include "platform/mfc/ToolTipCtrl.h"

#include "platform/mfc/ModuleState.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CreateEx(pParentWnd, dwStyle, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx)
{
    HWND hWndOwner = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    // WS_CHILD is taken out because a child would be clipped to its parent; with WS_POPUP the
    // handle passed as parent becomes the owner instead. WS_CHILD | TTS_ALWAYSTIP ends up as
    // WS_POPUP | TTS_ALWAYSTIP. The size is zero because the control sizes itself to the text it
    // shows.
    return CWnd::CreateEx(dwStyleEx, TOOLTIPS_CLASS, nullptr, (dwStyle & ~WS_CHILD) | WS_POPUP, 0, 0, 0, 0,
        hWndOwner, nullptr);
}

void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // Clears the flags, rectangle and text, so a caller sets only the fields its message needs.
    // Just the TOOLINFO part is cleared: the szText of a CToolInfo is left as it was.
    std::memset(&ti, 0, sizeof(ti));
    ti.cbSize = sizeof(ti);
    HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    // With 0 the window itself is the tool: its parent goes in hwnd, its handle in uId, and
    // TTF_IDISHWND tells the control to read uId as a handle. Any other number names an area
    // inside pWnd, so hwnd is pWnd.
    if (nIDTool == 0) {
        ti.hwnd = ::GetParent(hWnd);
        ti.uFlags = TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(hWnd);
    } else {
        ti.hwnd = hWnd;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    // Text id 0 is refused because MAKEINTRESOURCE(0) is a null pointer, which names no string.
    if (pWnd == nullptr || nIDText == 0)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool != nullptr)
        ti.rect = *lpRectTool;
    ti.hinst = AfxGetResourceHandle();
    // The id travels in the pointer field: 130 becomes a pointer of value 130, which the control
    // tells from real text by its zero high part and looks up in hinst.
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (pWnd == nullptr)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool != nullptr)
        ti.rect = *lpRectTool;
    ti.hinst = AfxGetResourceHandle();
    // LPSTR_TEXTCALLBACK is a marker value, not an address, and has to pass through unchanged. The
    // cast is there because the field is not const.
    ti.lpszText = const_cast<LPTSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

int CToolTipCtrl::GetToolCount() const
{
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT, 0, 0));
}

BOOL CToolTipCtrl::GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    FillInToolInfo(ToolInfo, pWnd, nIDTool);
    ToolInfo.szText[0] = '\0';
    // Null here lets the test after the message tell a tool with its own text from one with a
    // callback or a resource id, where the control fills the pointer in.
    ToolInfo.lpszText = nullptr;
    if (!SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(static_cast<TOOLINFO*>(&ToolInfo))))
        return FALSE;
    // A text of the tool's own is copied whole; a callback or a resource id stays as it is.
    if (ToolInfo.lpszText == nullptr) {
        // Asks through a copy so that the second message can't alter the fields already fetched.
        TOOLINFO ask = ToolInfo;
        ask.lpszText = ToolInfo.szText;
        SendMessage(TTM_GETTEXT, sizeof(ToolInfo.szText), reinterpret_cast<LPARAM>(&ask));
        // The pointer leads into ToolInfo itself, so it lasts only as long as that object, and a
        // copied CToolInfo still points at the first one's buffer.
        ToolInfo.lpszText = ToolInfo.szText;
    }
    return TRUE;
}

void CToolTipCtrl::SetToolInfo(LPTOOLINFO lpToolInfo)
{
    SendMessage(TTM_SETTOOLINFO, 0, reinterpret_cast<LPARAM>(lpToolInfo));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    if (lpRect == nullptr)
        return;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    constexpr int kSize = 1024;
    ti.lpszText = str.GetBuffer(kSize);
    // Starts the buffer empty, so that if the control writes nothing, ReleaseBuffer, which
    // measures up to the terminator, yields an empty string.
    ti.lpszText[0] = '\0';
    SendMessage(TTM_GETTEXT, kSize, reinterpret_cast<LPARAM>(&ti));
    str.ReleaseBuffer();
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPTSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // The module is needed because the text is a resource id; the overload taking a string leaves
    // hinst null.
    ti.hinst = AfxGetResourceHandle();
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const
{
    if (pWnd == nullptr || lpToolInfo == nullptr)
        return FALSE;
    // The control's answer lands in a local record, so *lpToolInfo stays untouched on a miss. The
    // point is in pWnd's client coordinates.
    TTHITTESTINFO hit = {};
    hit.hwnd = pWnd->GetSafeHwnd();
    hit.pt = pt;
    hit.ti.cbSize = sizeof(TOOLINFO);
    if (!SendMessage(TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)))
        return FALSE;
    *lpToolInfo = hit.ti;
    return TRUE;
}

BOOL CToolTipCtrl::GetCurrentTool(LPTOOLINFO lpToolInfo) const
{
    // The record goes out as the caller made it, so cbSize must be set beforehand; SetToolInfo has
    // the same need.
    return static_cast<BOOL>(SendMessage(TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(lpToolInfo)));
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg)
{
    // AddTool sets no TTF_SUBCLASS, so the control doesn't see the mouse over such tools unless
    // their messages are passed on here.
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate, 0); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP, 0, 0); }
void CToolTipCtrl::Popup() { SendMessage(TTM_POPUP, 0, 0); }
void CToolTipCtrl::Update() { SendMessage(TTM_UPDATE, 0, 0); }

void CToolTipCtrl::SetDelayTime(UINT nDelay)
{
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, nDelay);
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    // dwDuration picks which delay to set and iTime is its length. Only 16 bits of iTime are sent:
    // 70000 would arrive as 4464.
    SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}

int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const
{
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, dwDuration, 0));
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth)
{
    // The width is sent whole rather than packed, so -1 keeps its sign. The reply is the previous
    // width.
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}

int CToolTipCtrl::GetMaxTipWidth() const
{
    return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH, 0, 0));
}

void CToolTipCtrl::SetMargin(LPRECT lprc) { SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(lprc)); }

void CToolTipCtrl::GetMargin(LPRECT lprc) const
{
    SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(lprc));
}

void CToolTipCtrl::SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr, 0); }
COLORREF CToolTipCtrl::GetTipBkColor() const { return static_cast<COLORREF>(SendMessage(TTM_GETTIPBKCOLOR, 0, 0)); }
void CToolTipCtrl::SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr, 0); }

COLORREF CToolTipCtrl::GetTipTextColor() const
{
    return static_cast<COLORREF>(SendMessage(TTM_GETTIPTEXTCOLOR, 0, 0));
}
