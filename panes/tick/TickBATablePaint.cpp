#include "panes/tick/TickBATableWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

// The paint and the print of the bid/ask table, chosen by symbol type, and
// the notice of a symbol without a table.

namespace {

const int kBack = 20;
const int kNoticeText = 120;

BOOL IsQueueSubType(int nSubType)
{
    return nSubType == 2 || nSubType == 201 || nSubType == 203 || nSubType == 204;
}

} // namespace

void CTickBATableWnd::DrawContent(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    if (CColorSet* pColors = GetColorSet())
        pDraw->FillSolidRect(&rcClip, pColors->GetColor(kBack));
    CStockKey* pKey = GetStockKey();
    if (!IsPaneReady() || pKey == NULL)
        return;
    CTickModeData* pData = GetModeData();
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rc, &rcClip)) {
        const int nLayout = pData != NULL ? pData->GetCurrentLayout() : 0;
        const int nType = pKey->GetSymbolType();
        if (nType == 1) {
            if (pData == NULL)
                return;
            if (nLayout >= 1 && nLayout <= 3)
                DrawStockTablesWithBars(pDraw, rc);
            else if (nLayout == 4 || nLayout == 5)
                DrawOrderDetailOnlyWithBars(pDraw, rc);
        } else if (nType == 2) {
            FillMarketBar(pDraw);
            DrawMarketText(pDraw);
            if (!m_rcMarketBar.IsRectEmpty())
                rc.top = std::max(rc.top, m_rcMarketBar.bottom + 1);
            DrawMarketStats(pDraw, rc);
        } else if (nType == 11 || nType == 26) {
            DrawQuoteStats(pDraw, rc, TRUE);
        } else if (nType == 6 || nType == 8 || nType == 9) {
            DrawQuoteStats(pDraw, rc, FALSE);
        } else if (nType == 16 && !IsQueueSubType(pKey->GetSubType())) {
            DrawBestQuotesWithBars(pDraw, rc, GetBestQuoteLevels(pKey));
        } else if (nType != 12 && nType != 27 && nType != 16) {
            DrawNoData(pDraw, rc, TRUE);
        }
    }
    if (pBuffer != NULL) {
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top, SRCCOPY);
        if (m_bNeedScroll && m_wndVScroll.GetSafeHwnd() != NULL) {
            m_wndVScroll.Invalidate(FALSE);
            m_wndVScroll.UpdateWindow();
        }
    }
}

void CTickBATableWnd::DrawNoData(CDC* pDC, CRect rc, BOOL)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CString strNone;
    CString strName;
    strNone.LoadString(39122);
    strName.LoadString(39057);
    DrawColoredText(pDC, strNone + strName, rc.left, rc.top, &rc, pData->GetLargerFont(1), GetSetColor(kNoticeText),
        GetSetColor(kBack), ETO_OPAQUE);
}

void CTickBATableWnd::DrawMarketStats(CDC* pDC, CRect rc)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The four statistics rows, their values not there yet.
    const int hRow = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    const int nColumn = rc.Width() / 4;
    const int captions[4] = {40, 42, 97, 115};
    for (int r = 0; r < 4; ++r) {
        const CRect rcRow(rc.left, rc.top + (r + 1) * hRow, rc.right, rc.top + (r + 2) * hRow);
        if (rcRow.bottom > rc.bottom)
            break;
        DrawFieldTitle(pDC, CRect(rcRow.left, rcRow.top, rcRow.left + nColumn, rcRow.bottom), rc, captions[r], 0, FALSE,
            FALSE);
        for (int c = 1; c < 4; ++c)
            DrawTableText(pDC, CRect(rcRow.left + c * nColumn, rcRow.top, rcRow.left + (c + 1) * nColumn, rcRow.bottom),
                rc, "--", 27, kBack, TRUE, 2);
    }
}

void CTickBATableWnd::DrawQuoteStats(CDC*, CRect, BOOL) {}

void CTickBATableWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (CColorSet* pColors = GetColorSet())
        pDC->FillSolidRect(&rcClient, pColors->GetColor(kBack));
    CStockKey* pKey = GetStockKey();
    if (!IsPaneReady() || pKey == NULL)
        return;
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    CTickModeData* pData = GetModeData();
    const int nLayout = pData != NULL ? pData->GetCurrentLayout() : 0;
    const int nType = pKey->GetSymbolType();
    switch (nType) {
    case 1:
        if (pData == NULL)
            return;
        if (nLayout >= 1 && nLayout <= 3)
            DrawStockTablesWithBars(pDC, rc);
        else if (nLayout == 4 || nLayout == 5)
            DrawOrderDetailOnlyWithBars(pDC, rc);
        break;
    case 2:
        FillMarketBar(pDC);
        DrawMarketText(pDC);
        if (!m_rcMarketBar.IsRectEmpty())
            rc.top = std::max(rc.top, m_rcMarketBar.bottom + 1);
        DrawMarketStats(pDC, rc);
        break;
    case 3: case 4: case 5: case 7: case 10: case 13: case 14: case 15: break;
    case 6: case 8: case 9: DrawQuoteStats(pDC, rc, FALSE); break;
    case 11: DrawQuoteStats(pDC, rc, TRUE); break;
    case 12: case 27:
        if (pData == NULL)
            return;
        break;
    case 16:
        if (IsQueueSubType(pKey->GetSubType())) {
            if (pData == NULL)
                return;
        } else {
            DrawBestQuotesWithBars(pDC, rc, GetBestQuoteLevels(pKey));
        }
        break;
    default: DrawNoData(pDC, rc, TRUE); break;
    }
    if (!IsTableType() || m_wndVScroll.GetSafeHwnd() == NULL)
        return;
    if (nType == 1) {
        CClientDC dc(this);
        const CRect rcList = GetListRect(&dc);
        const int hDigit = std::max(1, GetTextHeight(&dc, 1, FALSE, TRUE));
        if (std::max(m_arrSide0PV.GetLast(), m_arrSide1PV.GetLast()) + 1 <= rcList.Height() / hDigit)
            return;
    }
    CRect rcBar;
    m_wndVScroll.GetWindowRect(&rcBar);
    ScreenToClient(&rcBar);
    POINT ptOld = {0, 0};
    ::OffsetViewportOrgEx(pDC->GetSafeHdc(), rcBar.left * nScale, rcBar.top * nScale, &ptOld);
    m_wndVScroll.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
