/*
 * Routes a repaint or a print of the table to the drawing method that fits the symbol's type,
 * sub-type and layout. The screen path draws into a buffer and copies the clipped part to the
 * window at the end, while the print path draws straight to the given device and then adds the
 * child controls. DrawContent and Print hold separate lists of types, so a new type has to be
 * entered in both.
 */
#include "panes/tick/TickBATableWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/PrintedChild.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <functional>

// The paint and the print of the bid/ask table, chosen by symbol type, and
// the notice of a symbol without a table.

namespace {

const int kBack = 20;
const int kNoticeText = 120;
// PRF_CLIENT: a control prints its client area.
const LPARAM kPrintClient = 0x4;

BOOL IsQueueSubType(int nSubType)
{
    return nSubType == 2 || nSubType == 201 || nSubType == 203 || nSubType == 204;
}

} // namespace

// Fills the caller's rectangles and returns the DC to draw on: the buffer if GetBufferDC supplies
// one, else pDC itself. In the second case pBuffer is NULL, which tells the caller that there is
// nothing to copy afterwards.
CDC* CTickBATableWnd::BeginBufferedPaint(CDC* pDC, CRect& rcClient, CRect& rcClip, CDC*& pBuffer)
{
    GetClientRect(&rcClient);
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    if (CColorSet* pColors = GetColorSet())
        pDraw->FillSolidRect(&rcClip, pColors->GetColor(kBack));
    return pDraw;
}

void CTickBATableWnd::DrawContent(CDC* pDC)
{
    CRect rcClient;
    CRect rcClip;
    CDC* pBuffer = NULL;
    CDC* pDraw = BeginBufferedPaint(pDC, rcClient, rcClip, pBuffer);
    CStockKey* pKey = GetStockKey();
    if (!IsPaneReady() || pKey == NULL)
        return;
    CTickModeData* pData = GetModeData();
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rc, &rcClip)) {
        // 0 stands for missing mode data. It lies outside the layout ranges below, so the tables
        // that depend on a layout stay blank.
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
            DrawIndexStats(pDraw, rc);
        } else if (nType == 11 || nType == 26) {
            DrawQuoteStats(pDraw, rc, TRUE);
        } else if (nType == 6 || nType == 8 || nType == 9) {
            DrawQuoteStats(pDraw, rc, FALSE);
        } else if (nType == 12) {
            if (nLayout >= 1 && nLayout <= 3)
                DrawBrokerQuoteTables(pDraw, rc);
            else if (nLayout == 4 || nLayout == 5)
                DrawBrokerQuoteTablesPlain(pDraw, rc);
        } else if (nType == 27) {
            DrawBrokerSummaryTables(pDraw, rc);
        } else if (nType == 16 && IsQueueSubType(pKey->GetSubType())) {
            // Tested before the plain type 16 branch, so a queue sub-type in another layout draws
            // nothing instead of falling through to best quotes.
            if (nLayout >= 1 && nLayout <= 6)
                DrawBrokerQueueTables(pDraw, rc);
        } else if (nType == 16) {
            DrawBestQuotesWithBars(pDraw, rc, GetBestQuoteLevels(pKey));
        } else if (nType != 12 && nType != 27 && nType != 16) {
            DrawNoData(pDraw, rc, TRUE);
        }
    }
    if (pBuffer != NULL) {
        // Source and target share the same coordinates, because the buffer has the size of the
        // whole client area.
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top, SRCCOPY);
        if (m_bNeedScroll && m_wndVScroll.GetSafeHwnd() != NULL) {
            // The bar is a child window and is repainted at once, after the copy, so that it ends
            // up on top of the new picture.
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
        DrawIndexStats(pDC, rc);
        break;
    case 3: case 4: case 5: case 7: case 10: case 13: case 14: case 15: break;
    case 6: case 8: case 9: DrawQuoteStats(pDC, rc, FALSE); break;
    case 11: DrawQuoteStats(pDC, rc, TRUE); break;
    case 12:
        if (pData == NULL)
            return;
        if (nLayout >= 1 && nLayout <= 3)
            DrawBrokerQuoteTables(pDC, rc);
        else if (nLayout == 4 || nLayout == 5)
            DrawBrokerQuoteTablesPlain(pDC, rc);
        break;
    case 27: DrawBrokerSummaryTables(pDC, rc); break;
    case 16:
        if (IsQueueSubType(pKey->GetSubType())) {
            if (pData == NULL)
                return;
            if (nLayout >= 1 && nLayout <= 6)
                DrawBrokerQueueTables(pDC, rc);
        } else {
            DrawBestQuotesWithBars(pDC, rc, GetBestQuoteLevels(pKey));
        }
        break;
    default: DrawNoData(pDC, rc, TRUE); break;
    }
    // The controls come after the table, so its drawing cannot cover them. Each lambda draws as if
    // its control began at 0,0.
    PrintChildAt(pDC, nScale, m_btnNoUpDown, [&] { PrintClientOf(pDC, m_btnNoUpDown); });
    PrintChildAt(pDC, nScale, m_btnUpDown, [&] { PrintClientOf(pDC, m_btnUpDown); });
    for (int i = 0; i < 4; ++i)
        PrintChildAt(pDC, nScale, m_btnMarket[i], [&] { m_btnMarket[i].Printing(pDC); });
    if (!IsTableType() || m_wndVScroll.GetSafeHwnd() == NULL)
        return;
    // For type 1 the bar is left out when the rows fit, as on screen: 10 rows in a list 160 high
    // with digits 16 high give 10 <= 10. The heights come from a window DC, because the question
    // is what the screen shows.
    if (nType == 1) {
        CClientDC dc(this);
        const CRect rcList = GetListRect(&dc);
        const int hDigit = std::max(1, GetTextHeight(&dc, 1, FALSE, TRUE));
        if (std::max(m_arrSide0PV.GetLast(), m_arrSide1PV.GetLast()) + 1 <= rcList.Height() / hDigit)
            return;
    }
    PrintChildAt(pDC, nScale, m_wndVScroll, [&] { m_wndVScroll.Printing(pDC); });
}

// Runs print with the origin moved to the child's top left corner and then restores the old
// origin. The buttons are created with an empty rectangle, so one that has not been laid out yet
// is skipped.
void CTickBATableWnd::PrintChildAt(CDC* pDC, int nScale, CWnd& child, const std::function<void()>& print)
{
    if (!IsPrintedChild(child))
        return;
    CRect rc;
    child.GetWindowRect(&rc);
    ScreenToClient(&rc);
    if (rc.IsRectEmpty())
        return;
    // Viewport offsets are device units, so the client position is multiplied by nScale: a child
    // at 100,20 with nScale 4 moves the origin by 400,80. The offset adds to the origin already
    // set, which keeps the caller's page position.
    POINT ptOld = {0, 0};
    ::OffsetViewportOrgEx(pDC->GetSafeHdc(), rc.left * nScale, rc.top * nScale, &ptOld);
    print();
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

// SendMessage returns after the control has handled the message, so the moved origin is still in
// force while it draws.
void CTickBATableWnd::PrintClientOf(CDC* pDC, CWnd& child)
{
    child.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), kPrintClient);
}
