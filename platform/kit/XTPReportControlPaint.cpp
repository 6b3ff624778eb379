/*
 * Paints the whole control in layers: background, header, group-by band, rows, footer and, last,
 * the drop marker on top. It relies on the rectangles that AdjustLayout computed, and a size
 * change runs that layout again before the next paint.
 */
#include "platform/kit/XTPReportControl.h"

#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportHeader.h"
#include "platform/kit/XTPReportInplaceEdit.h"
#include "platform/kit/XTPReportInplaceList.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/win32.h"

void CXTPReportControl::OnDraw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, m_pPaintManager->GetControlBackColor(this));
    if (m_bHeaderVisible && m_pReportHeader != nullptr)
        m_pReportHeader->Draw(pDC, m_rcHeaderArea, m_nLeftOffset);
    if (m_bGroupByEnabled && m_pReportHeader != nullptr)
        m_pReportHeader->DrawGroupByControl(pDC, m_rcGroupByArea);
    CRect rcRows = m_rcReportArea;
    DrawRows(pDC, rcRows);
    if (m_bFooterVisible && m_pReportHeader != nullptr && m_rcFooterArea.Height() > 0)
        m_pReportHeader->DrawFooter(pDC, m_rcFooterArea, m_nLeftOffset);
    if (m_nDropPos != -1)
        DrawDropMarker(pDC);
    SetChanged(FALSE);
}

void CXTPReportControl::DrawRows(CDC* pDC, CRect& rcClient)
{
    int nCount = m_pRows->GetCount();
    if (nCount == 0) {
        m_pPaintManager->DrawNoItems(pDC, rcClient);
        return;
    }
    int nSaved = pDC->SaveDC();
    // Keeps a partly visible last row from painting over the footer; RestoreDC below lifts the
    // clipping again.
    pDC->IntersectClipRect(&rcClient);
    int y = rcClient.top;
    int nLast = m_nTopRow;
    for (int i = m_nTopRow; i < nCount && y < rcClient.bottom; ++i) {
        CXTPReportRow* pRow = m_pRows->GetAt(i);
        int nHeight = pRow->GetHeight(pDC, rcClient.Width());
        pRow->Draw(pDC, CRect(rcClient.left, y, rcClient.right, y + nHeight), m_nLeftOffset);
        y += nHeight;
        nLast = i;
    }
    if (IsVirtualMode())
        m_pRows->KeepVirtualRows(m_nTopRow, nLast);
    // Buttons are drawn after the rows, or the edited cell would cover them.
    for (CXTPReportInplaceButton* pButton : GetInplaceButtons())
        m_pPaintManager->DrawInplaceButton(pDC, pButton);
    pDC->RestoreDC(nSaved);
}

void CXTPReportControl::DrawDropMarker(CDC* pDC)
{
    // The marker is two pixels wide and centred on the drop position: for 100 it covers 99 and
    // 100.
    pDC->FillSolidRect(m_nDropPos - 1, m_rcHeaderArea.top, 2, m_rcHeaderArea.Height(), m_pPaintManager->m_clrHotDivider);
}

void CXTPReportControl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CXTPReportControl::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done, which avoids a flash of background before OnDraw fills it.
    return TRUE;
}

void CXTPReportControl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    AdjustLayout();
}
