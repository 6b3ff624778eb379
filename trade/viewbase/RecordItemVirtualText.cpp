/*
 * Draws text and number cells that can act as links, with the shared work in free functions
 * because the two classes have different bases. Whether a point is on a link is never stored:
 * mouse moves and clicks each ask the owner window again. A confirmed click goes to the grid's
 * parent as a hyperlink notification.
 */
#include "trade/viewbase/RecordItemVirtualText.h"

#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNAMIC(CRecordItemVirtualText, CXTPReportRecordItemText)
IMPLEMENT_DYNAMIC(CRecordItemVirtualNumber, CReportRecordItemNumber)

namespace {

// Sends the cell's index and the address of the point, and takes a non-zero answer as a link. The
// point lives on the stack, so the message must be sent, not posted. Without a live owner window
// no cell is a link.
BOOL IsLinkAt(HWND hOwner, CXTPReportRecordItem* pItem, CPoint point)
{
    if (hOwner == NULL || !::IsWindow(hOwner))
        return FALSE;
    return ::SendMessage(hOwner, MUT_WM_LINKQUERY, static_cast<WPARAM>(pItem->GetIndex()),
               reinterpret_cast<LPARAM>(&point))
        != 0;
}

void SetHandIfLink(HWND hOwner, CXTPReportRecordItem* pItem, CPoint point)
{
    if (IsLinkAt(hOwner, pItem, point))
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
}

// Returns FALSE when the point isn't on a link, so the caller can tell an unused click from one
// that was sent on.
BOOL ClickLink(HWND hOwner, CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL)
        return FALSE;
    CPoint pt = pClickArgs->ptClient;
    if (!IsLinkAt(hOwner, pItem, pt))
        return FALSE;
    pClickArgs->pControl->SendMessageToParent(
        pClickArgs->pRow, pItem, pClickArgs->pColumn, static_cast<UINT>(XTP_NM_REPORT_HYPERLINK), &pt);
    return TRUE;
}

// Steps 2 to 5 of a link cell's drawing: background, text; its colour, size and rectangle out.
void DrawLinkText(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, int nRightInset,
    COLORREF& clrText, CSize& szText, CRect& rcText)
{
    CDC* pDC = pDrawArgs->pDC;
    XTP_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = pItem->GetCaption(pDrawArgs->pColumn);
    // The row may replace the caption, font and colours set up here; without a row the defaults
    // stand.
    if (pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    // With the default background nothing is filled, and what was painted under the cell shows
    // through.
    if (metrics.clrBackground != XTP_REPORT_COLOR_DEFAULT)
        pDC->FillSolidRect(&pDrawArgs->rcItem, metrics.clrBackground);
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    clrText = metrics.clrForeground != XTP_REPORT_COLOR_DEFAULT ? metrics.clrForeground
                                                               : static_cast<COLORREF>(pPaintManager->m_clrWindowText);
    CFont* pOldFont = pDC->SelectObject(metrics.pFont != NULL ? metrics.pFont : pPaintManager->GetTextFont());
    pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    rcText = pDrawArgs->rcItem;
    // Lowering only the top moves the centred text down by one pixel: a cell from 0 to 20 is
    // centred at 11, not 10.
    rcText.top += 2;
    rcText.right -= nRightInset;
    int nAlign = pDrawArgs->pColumn != NULL ? pDrawArgs->pColumn->GetAlignment() : 0;
    // Only the centre and right bits of the column's alignment pass; with neither set the text is
    // left-aligned. DT_NOPREFIX keeps an ampersand visible.
    pDC->DrawText(metrics.strText, &rcText,
        static_cast<UINT>(nAlign & (DT_CENTER | DT_RIGHT)) | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER);
    // Measured before the old font returns, or the size would belong to another font. It is the
    // whole text's size, even when an ellipsis shortened the drawing.
    szText = pDC->GetTextExtent(metrics.strText);
    pDC->SelectObject(pOldFont);
}

}

CRecordItemVirtualText::CRecordItemVirtualText(CString strText, HWND hOwner)
    : CXTPReportRecordItemText(strText), m_hOwner(hOwner)
{
}

int CRecordItemVirtualText::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CPoint pt(0, 0);
    // The owner can set the cell's text for the row here, so the message must precede
    // DrawLinkText, which reads the caption.
    pDrawArgs->pControl->SendMessageToParent(pDrawArgs->pRow, this, pDrawArgs->pColumn, NM_ITEMPREDRAW, &pt);
    COLORREF clrText = 0;
    CSize szText;
    CRect rcText;
    DrawLinkText(this, pDrawArgs, 0, clrText, szText, rcText);
    if (m_bUnderline) {
        int x = pDrawArgs->rcItem.CenterPoint().x - szText.cx / 2;
        // The line lies just under the text: with rcText from 2 to 20 and text 12 high, y is 11 +
        // 6 + 1 = 18.
        int y = rcText.CenterPoint().y + szText.cy / 2 + 1;
        pDrawArgs->pDC->FillSolidRect(x, y, szText.cx, 1, clrText);
    }
    return 0;
}

BOOL CRecordItemVirtualText::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return ClickLink(m_hOwner, this, pClickArgs);
}

void CRecordItemVirtualText::OnMouseMove(UINT, CPoint point, CXTPReportControl*)
{
    SetHandIfLink(m_hOwner, this, point);
}

CRecordItemVirtualNumber::CRecordItemVirtualNumber(
    HWND hOwner, double dValue, int nDecimals, CString strSuffix, CString strPrefix, int nExtra)
    : CReportRecordItemNumber(dValue, nDecimals, strSuffix, strPrefix, nExtra), m_hOwner(hOwner)
{
}

CRecordItemVirtualNumber::CRecordItemVirtualNumber(
    HWND hOwner, double dValue, LPCTSTR lpszFormat, int nDecimals, CString strSuffix, CString strPrefix, int nExtra)
    : CReportRecordItemNumber(dValue, lpszFormat, nDecimals, strSuffix, strPrefix, nExtra), m_hOwner(hOwner)
{
}

CRecordItemVirtualNumber::CRecordItemVirtualNumber(
    HWND hOwner, CString strValue, int nDecimals, CString strSuffix, CString strPrefix, int nExtra)
    : CReportRecordItemNumber(strValue, nDecimals, strSuffix, strPrefix, nExtra), m_hOwner(hOwner)
{
}

// Unlike the text cell, this one sends no NM_ITEMPREDRAW before drawing and draws no underline.
// The inset of 2 keeps right-aligned digits off the cell's edge.
int CRecordItemVirtualNumber::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    COLORREF clrText = 0;
    CSize szText;
    CRect rcText;
    DrawLinkText(this, pDrawArgs, 2, clrText, szText, rcText);
    return 0;
}

BOOL CRecordItemVirtualNumber::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return ClickLink(m_hOwner, this, pClickArgs);
}

void CRecordItemVirtualNumber::OnMouseMove(UINT, CPoint point, CXTPReportControl*)
{
    SetHandIfLink(m_hOwner, this, point);
}
