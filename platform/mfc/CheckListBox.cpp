#include "platform/mfc/CheckListBox.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ControlWindow.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/user/Input.h"
#include "platform/user/OwnerDraw.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

namespace {

constexpr int kBoxSize = 13;
constexpr int kBoxMargin = 2;

} // namespace

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if ((dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0)
        return FALSE;
    return CListBox::Create(dwStyle | LBS_HASSTRINGS, rect, pParentWnd, nID);
}

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    if (nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_3STATE || nStyle == BS_AUTO3STATE)
        m_nStyle = nStyle;
}

UINT CCheckListBox::GetCheckStyle()
{
    return m_nStyle;
}

CCheckListBox::CItemState* CCheckListBox::StateOf(int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_states.size()) ? &m_states[static_cast<size_t>(nIndex)] : nullptr;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    CItemState* state = StateOf(nIndex);
    if (state == nullptr || nCheck < BST_UNCHECKED || nCheck > BST_INDETERMINATE)
        return;
    state->check = nCheck;
    CRect item;
    if (GetItemRect(nIndex, &item) != LB_ERR)
        InvalidateRect(&item, FALSE);
}

int CCheckListBox::GetCheck(int nIndex)
{
    CItemState* state = StateOf(nIndex);
    return state != nullptr ? state->check : BST_UNCHECKED;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    CItemState* state = StateOf(nIndex);
    if (state == nullptr)
        return;
    state->enabled = bEnabled != FALSE;
    CRect item;
    if (GetItemRect(nIndex, &item) != LB_ERR)
        InvalidateRect(&item, FALSE);
}

BOOL CCheckListBox::IsEnabled(int nIndex)
{
    CItemState* state = StateOf(nIndex);
    return state != nullptr && state->enabled;
}

CRect CCheckListBox::OnGetCheckPosition(CRect, CRect rectCheckBox)
{
    return rectCheckBox;
}

CRect CCheckListBox::CheckRect(const CRect& rectItem)
{
    const int top = rectItem.top + (rectItem.Height() - kBoxSize) / 2;
    CRect box(rectItem.left + kBoxMargin, top, rectItem.left + kBoxMargin + kBoxSize, top + kBoxSize);
    return OnGetCheckPosition(rectItem, box);
}

void CCheckListBox::PreDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    DRAWITEMSTRUCT draw = *lpDrawItemStruct;
    CItemState* state = StateOf(static_cast<int>(draw.itemID));
    if (state != nullptr) {
        CRect item(draw.rcItem);
        CRect box = CheckRect(item);
        RECT left = {item.left, item.top, box.right + kBoxMargin, item.bottom};
        FillRect(draw.hDC, &left, GetSysColorBrush(COLOR_WINDOW));
        DrawCheckBox(draw.hDC, box, state->check, state->enabled && IsWindowEnabled());
        draw.rcItem.left = box.right + kBoxMargin;
        if (!state->enabled)
            draw.itemState |= ODS_DISABLED;
    }
    DrawItem(&draw);
}

void CCheckListBox::DrawCheckBox(HDC hDC, const CRect& rectBox, int nCheck, BOOL bEnabled)
{
    ZulDrawCheckBox(hDC, rectBox, nCheck, GetSysColorBrush(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE));
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    if (static_cast<int>(draw.itemID) < 0)
        return;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0 || !IsWindowEnabled();
    RECT rc = draw.rcItem;
    FillRect(draw.hDC, &rc, GetSysColorBrush(selected && !disabled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString text;
    GetText(static_cast<int>(draw.itemID), text);
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    rc.left += 2;
    ::DrawText(draw.hDC, text, text.GetLength(), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((draw.itemState & ODS_FOCUS) != 0)
        DrawFocusRect(draw.hDC, &draw.rcItem);
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(hdc, ZulControlFont(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0))));
    TEXTMETRIC tm = {};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ::ReleaseDC(m_hWnd, hdc);
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::max<int>(tm.tmHeight, kBoxSize) + 2);
}

void CCheckListBox::Toggle(int nIndex)
{
    CItemState* state = StateOf(nIndex);
    if (state == nullptr || !state->enabled)
        return;
    if (m_nStyle == BS_AUTOCHECKBOX)
        SetCheck(nIndex, state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    else if (m_nStyle == BS_AUTO3STATE)
        SetCheck(nIndex, (state->check + 1) % 3);
    CWnd* parent = GetParent();
    if (parent != nullptr)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        PreDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult != nullptr)
            *pResult = TRUE;
        return TRUE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        LRESULT index = CListBox::WindowProc(message, wParam, lParam);
        if (index >= 0 && index <= static_cast<LRESULT>(m_states.size()))
            m_states.insert(m_states.begin() + index, CItemState{});
        return index;
    }
    case LB_DELETESTRING: {
        LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        if (result != LB_ERR && wParam < m_states.size())
            m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(wParam));
        return result;
    }
    case LB_RESETCONTENT:
        m_states.clear();
        return CListBox::WindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        BOOL outside = TRUE;
        int index = static_cast<int>(ItemFromPoint(pt, outside));
        CRect item;
        if (!outside && GetItemRect(index, &item) != LB_ERR && CheckRect(item).PtInRect(pt))
            Toggle(index);
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            Toggle(GetCaretIndex());
            return 0;
        }
        return CListBox::WindowProc(message, wParam, lParam);
    default:
        return CListBox::WindowProc(message, wParam, lParam);
    }
}
