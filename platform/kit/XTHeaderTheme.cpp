/*
 * Paints a header in overridable steps that share one DRAWITEMSTRUCT, filled first for the whole
 * client area and then again for each item that has a width. The steps take their DC from it, and
 * those that show a press read itemState. Caption and arrow both go by GetSortArrowRect, so an
 * override that moves the arrow also moves the caption's right limit. The colour members keep
 * their values until RefreshMetrics runs again.
 */
#include "platform/kit/XTHeaderTheme.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kit/XTHeaderCtrl.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/mfc/DC.h"

namespace {

constexpr int kArrowWidth = 9;
constexpr int kArrowHeight = 5;

} // namespace

CXTHeaderTheme::CXTHeaderTheme()
{
    // A virtual call in a constructor runs this class's version, so a derived theme that overrides
    // RefreshMetrics must call it from its own constructor.
    RefreshMetrics();
}

void CXTHeaderTheme::RefreshMetrics()
{
    m_cr3DFace = ::GetSysColor(COLOR_3DFACE);
    m_cr3DShadow = ::GetSysColor(COLOR_3DSHADOW);
    m_cr3DDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    m_cr3DHighLight = ::GetSysColor(COLOR_3DHIGHLIGHT);
    m_crText = ::GetSysColor(COLOR_BTNTEXT);
}

void CXTHeaderTheme::DrawHeader(CDC* pDC, CXTHeaderCtrl* pHeaderCtrl)
{
    CRect rcClient;
    pHeaderCtrl->GetClientRect(&rcClient);
    DRAWITEMSTRUCT dis = {ODT_HEADER, static_cast<UINT>(pHeaderCtrl->GetDlgCtrlID()), static_cast<UINT>(-1),
        ODA_DRAWENTIRE, 0, pHeaderCtrl->m_hWnd, pDC->GetSafeHdc(), rcClient, 0};
    // Captions are drawn without a background of their own and so leave the earlier steps'
    // painting visible around the letters.
    pDC->SetBkMode(TRANSPARENT);
    OnDrawBackground(&dis);
    BOOL bAscending = TRUE;
    const int nSorted = pHeaderCtrl->GetSortedCol(&bAscending);
    const int nCount = pHeaderCtrl->GetItemCount();
    for (int i = 0; i < nCount; ++i) {
        CRect rcItem;
        // Items without a rectangle or of zero width are passed over, so the steps get a rectangle
        // at least one pixel wide.
        if (!pHeaderCtrl->GetItemRect(i, &rcItem) || rcItem.right <= rcItem.left)
            continue;
        HDITEM hdi = {};
        hdi.mask = HDI_LPARAM;
        pHeaderCtrl->GetItem(i, &hdi);
        dis.itemID = static_cast<UINT>(i);
        dis.rcItem = rcItem;
        dis.itemState = i == pHeaderCtrl->GetPressedItem() ? static_cast<UINT>(ODS_SELECTED) : 0u;
        dis.itemData = static_cast<ULONG_PTR>(hdi.lParam);
        OnDrawItemBackground(&dis);
        OnDrawItemText(&dis, pHeaderCtrl);
        if (i == nSorted)
            OnDrawItemSortArrow(&dis, bAscending);
        OnDrawItemDivider(&dis);
    }
}

void CXTHeaderTheme::OnDrawBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    pDC->FillSolidRect(&lpDIS->rcItem, m_cr3DFace);
}

void CXTHeaderTheme::OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rc(lpDIS->rcItem);
    pDC->FillSolidRect(&rc, m_cr3DFace);
    // Swapping the light and dark edges makes a pressed item look sunk and the others raised.
    if ((lpDIS->itemState & ODS_SELECTED) != 0)
        pDC->Draw3dRect(&rc, m_cr3DShadow, m_cr3DHighLight);
    else
        pDC->Draw3dRect(&rc, m_cr3DHighLight, m_cr3DShadow);
}

void CXTHeaderTheme::OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl)
{
    char szText[256] = {};
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_FORMAT;
    hdi.pszText = szText;
    // The size counts the terminating null, so a caption longer than 255 characters is cut.
    hdi.cchTextMax = static_cast<int>(sizeof(szText));
    if (!pHeaderCtrl->GetItem(static_cast<int>(lpDIS->itemID), &hdi) || szText[0] == '\0')
        return;
    CRect rc(lpDIS->rcItem);
    rc.DeflateRect(m_nTextMargin, 0);
    // Keeps the caption clear of the arrow. For an item from 0 to 100 with a margin of 6, the
    // arrow starts at 85 and the caption ends at 83.
    if (static_cast<int>(lpDIS->itemID) == pHeaderCtrl->GetSortedCol())
        rc.right = GetSortArrowRect(&lpDIS->rcItem).left - 2;
    // The caption moves with the sunken edge, by the same pixel as the arrow.
    if ((lpDIS->itemState & ODS_SELECTED) != 0)
        rc.OffsetRect(1, 1);
    if (rc.right <= rc.left)
        return;
    // A format that is neither right nor centred counts as left.
    UINT nAlign = (hdi.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT
        : (hdi.fmt & HDF_JUSTIFYMASK) == HDF_CENTER      ? DT_CENTER
                                                         : DT_LEFT;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    pDC->SetTextColor(pHeaderCtrl->IsWindowEnabled() ? m_crText : ::GetSysColor(COLOR_GRAYTEXT));
    pDC->DrawText(szText, -1, &rc, nAlign | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

CRect CXTHeaderTheme::GetSortArrowRect(LPCRECT lpItem) const
{
    // An item from 0 to 100 across and 0 to 20 down, with a margin of 6, gives x 85 and y 7, so
    // the arrow fills 85 to 94 by 7 to 12.
    const int x = lpItem->right - m_nTextMargin - kArrowWidth;
    const int y = (lpItem->top + lpItem->bottom - kArrowHeight) / 2;
    return CRect(x, y, x + kArrowWidth, y + kArrowHeight);
}

void CXTHeaderTheme::OnDrawItemSortArrow(LPDRAWITEMSTRUCT lpDIS, BOOL bAscending)
{
    CRect rc = GetSortArrowRect(&lpDIS->rcItem);
    // Too narrow an item gets no arrow. With a margin of 6 it needs 21 pixels: at 20 the arrow
    // would start at 5, inside the left margin.
    if (rc.left < lpDIS->rcItem.left + m_nTextMargin)
        return;
    if ((lpDIS->itemState & ODS_SELECTED) != 0)
        rc.OffsetRect(1, 1);
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    // The right and bottom edges lie outside the rectangle, hence the -1 below: corners at 85 and
    // 93 put the tip at 89, evenly between them.
    const int xMid = rc.left + kArrowWidth / 2;
    if (bAscending)
        CXTPDrawHelpers::Triangle(pDC, CPoint(xMid, rc.top), CPoint(rc.left, rc.bottom - 1),
            CPoint(rc.right - 1, rc.bottom - 1), m_cr3DShadow);
    else
        CXTPDrawHelpers::Triangle(pDC, CPoint(rc.left, rc.top), CPoint(rc.right - 1, rc.top),
            CPoint(xMid, rc.bottom - 1), m_cr3DShadow);
}

void CXTHeaderTheme::OnDrawItemDivider(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rc(lpDIS->rcItem);
    // Drawn last, over the right edge that the item background left in the same pixel column.
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), m_cr3DDkShadow);
}
