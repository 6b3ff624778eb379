/*
 * Draws a combo box's items and, through Printing, a picture of its closed state on a device
 * context the caller supplies. DrawItem and Printing both end in DrawText, so an item looks the
 * same in the list and in the printed box. Colours still at CLR_NONE are looked up with
 * GetSysColor at the time of drawing.
 */
#include "outside/muUI/MUCustomizeComboBox.h"

#include "platform/controls/ComboBoxControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMUCustomizeComboBox, CComboBox)

CMUCustomizeComboBox::CMUCustomizeComboBox() = default;

CMUCustomizeComboBox::~CMUCustomizeComboBox() = default;

CRect CMUCustomizeComboBox::GetComboRect() const
{
    CRect rect;
    if (m_hWnd == nullptr)
        return rect;
    GetClientRect(&rect);
    // Takes the drop button's width off the right. A 120 by 22 client with a 17 pixel scroll bar
    // gives right = 103, and after the deflation the rectangle (2, 2)-(101, 20).
    rect.right = std::max(rect.left, rect.right - ::GetSystemMetrics(SM_CXVSCROLL));
    rect.DeflateRect(2, 2);
    return rect;
}

int CMUCustomizeComboBox::SetCurSelString(LPCTSTR lpszText)
{
    // Starting at -1 searches the list from its first item; a null text is looked up as an empty
    // one.
    int nIndex = FindStringExact(-1, lpszText != nullptr ? lpszText : "");
    if (nIndex != CB_ERR)
        SetCurSel(nIndex);
    return nIndex;
}

HGDIOBJ CMUCustomizeComboBox::BoxFont()
{
    // WM_GETFONT answers null while the control uses the system font, hence the stock fallback.
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    return hFont != nullptr ? hFont : ::GetStockObject(DEFAULT_GUI_FONT);
}

// Draws with the font already selected in pDC, so Printing selects BoxFont first. Text colour and
// background mode are put back because the context belongs to the caller.
void CMUCustomizeComboBox::DrawText(CDC* pDC, const CRect& rect, const CString& strText, BOOL bSelected) const
{
    pDC->FillSolidRect(&rect, bSelected ? ::GetSysColor(COLOR_HIGHLIGHT) : ColorOr(m_crBack, COLOR_WINDOW));
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF crOld = pDC->SetTextColor(bSelected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorOr(m_crFore, COLOR_WINDOWTEXT));
    CRect text(rect);
    text.left += 2;
    pDC->CDC::DrawText(strText, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CMUCustomizeComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CString strText;
    // An empty box is drawn with itemID -1; the text then stays empty but the background is still
    // painted.
    if (static_cast<int>(lpDrawItemStruct->itemID) >= 0)
        GetLBText(static_cast<int>(lpDrawItemStruct->itemID), strText);
    DrawText(CDC::FromHandle(lpDrawItemStruct->hDC), lpDrawItemStruct->rcItem, strText,
        (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
}

void CMUCustomizeComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CClientDC dc(this);
    TEXTMETRIC tm{};
    // The metrics are those of the font selected in the context, so the box's font has to go in
    // before they are read. A font 13 pixels high gives items of 17.
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, BoxFont());
    dc.GetTextMetrics(&tm);
    ::SelectObject(dc.m_hDC, hOld);
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(tm.tmHeight + 4);
}

void CMUCustomizeComboBox::Printing(CDC* pDC, BOOL bSelected)
{
    if (pDC == nullptr || m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ColorOr(m_crBack, COLOR_WINDOW));
    // With a border colour set both edges take it and the frame is flat; otherwise the system's
    // shadow and highlight colours give it depth.
    pDC->Draw3dRect(&client, ColorOr(m_crBorder, COLOR_BTNSHADOW), ColorOr(m_crBorder, COLOR_BTNHIGHLIGHT));
    CString strText;
    if (GetCurSel() >= 0)
        GetLBText(GetCurSel(), strText);
    HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, BoxFont());
    DrawText(pDC, GetComboRect(), strText, bSelected);
    ::SelectObject(pDC->m_hDC, hOld);
    // Adding 2 undoes the deflation in GetComboRect, so the button starts where the scroll bar
    // width was taken off.
    CRect button(GetComboRect().right + 2, client.top + 1, client.right - 1, client.bottom - 1);
    pDC->FillSolidRect(&button, ::GetSysColor(COLOR_BTNFACE));
    CPoint c = button.CenterPoint();
    // The arrow is three lines, 7, 5 and 3 pixels wide, each starting one pixel further right and
    // one lower.
    for (int row = 0; row < 3; ++row)
        pDC->FillSolidRect(c.x - 3 + row, c.y - 1 + row, 7 - 2 * row, 1, ::GetSysColor(COLOR_BTNTEXT));
}
