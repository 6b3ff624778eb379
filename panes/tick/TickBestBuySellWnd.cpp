/*
 * Decides when the ladder repaints and turns mouse positions into fields. Data notices arrive in
 * OnZNDataNotify, which filters them by symbol and tick series through IsNotifyForSymbol before
 * asking for a redraw; a new symbol or a window being shown also requests tick data for the types
 * that have a series. The mouse handlers look up the cells recorded by the last paint and pass the
 * field found to the main frame.
 */
#include "panes/tick/TickBestBuySellWnd.h"

#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/QuoteColumnFit.h"

#include <cstring>
#include <strings.h>

IMPLEMENT_DYNCREATE(CTickBestBuySellWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickBestBuySellWnd, CTickChildWnd)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

const int kSymbolBytes = 20;

BOOL SameSymbol(const char* pszRecord, const CString& strID)
{
    // The code may fill all 20 bytes without a terminator, so the length is bounded. Equal lengths
    // are required, or "ABC" would match "ABCD"; an empty code matches nothing.
    const size_t nLength = strnlen(pszRecord, kSymbolBytes);
    return nLength > 0 && static_cast<size_t>(strID.GetLength()) == nLength
        && strncasecmp(pszRecord, strID.GetString(), nLength) == 0;
}

} // namespace

BOOL CTickBestBuySellWnd::IsLadderSymbol(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return FALSE;
    const int nType = pAttr->GetSymbolType();
    return nType != 5 && !(nType >= 20 && nType <= 25) && nType != 28;
}

BOOL CTickBestBuySellWnd::GetDrawKind(CStockAttr* pAttr, int* pKind)
{
    *pKind = 0;
    if (pAttr == NULL)
        return FALSE;
    const int nType = pAttr->GetSymbolType();
    if (nType == 1 || nType == 6 || nType == 9 || nType == 12)
        *pKind = 1;
    else if (nType == 16)
        *pKind = 2;
    return TRUE;
}

int CTickBestBuySellWnd::GetTickSeriesOfType()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return -1;
    switch (pKey->GetSymbolType()) {
    case 2: case 3: case 4: case 11: case 15:
        return 5;
    case 12: case 27:
        return 9;
    default:
        return -1;
    }
}

void CTickBestBuySellWnd::OnSymbolChange()
{
    CStockKey* pKey = GetStockKey();
    const int nSeries = GetTickSeriesOfType();
    if (pKey != NULL && nSeries != -1)
        pKey->UpdateTick(nSeries, 0, 0);
    Invalidate(TRUE);
}

void CTickBestBuySellWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTickBestBuySellWnd::OnRefresh()
{
    Invalidate(TRUE);
    // Paints at once instead of waiting for the next paint message, unlike Redraw, which leaves
    // the timing to InvalidateOrDefer.
    UpdateWindow();
}

void CTickBestBuySellWnd::Redraw()
{
    InvalidateOrDefer();
}

BOOL CTickBestBuySellWnd::IsNotifyForSymbol(int nKind, void* pData, int nSeries)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    const auto* pRecord = static_cast<const ZNSymbolNotify*>(pData);
    // The record may carry either of the key's two ids, so a match with one is enough.
    if (!SameSymbol(pRecord->m_szCode, strID) && !SameSymbol(pRecord->m_szCode, strReadID))
        return FALSE;
    switch (nKind) {
    case ZNS_SymbolDayStart:
        return TRUE;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
        // The count is checked before the list is searched. An empty list counts as a match for
        // any series, and series 1 matches beside the symbol's own.
        if (!ZNIsListCountValid(*pRecord))
            return FALSE;
        return pRecord->m_lists.m_nCount == 0 || ZNNamesList(*pRecord, nSeries) || ZNNamesList(*pRecord, 1);
    case ZNS_SymbolTickListChange:
        return pRecord->m_rebuilt.m_nList == nSeries || pRecord->m_rebuilt.m_nList == 1;
    default:
        return FALSE;
    }
}

void CTickBestBuySellWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        Redraw();
        return;
    }
    const int nSeries = GetTickSeriesOfType();
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        // Only asks for the ticks again; nothing is repainted in this branch.
        if (bRedraw && nSeries != -1)
            pKey->UpdateTick(nSeries, 0, 0);
        return;
    case ZNS_SymbolDayStart:
        if (IsNotifyForSymbol(nKind, pData, nSeries))
            Invalidate(TRUE);
        return;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick: {
        BOOL bLimits = FALSE;
        if (nKind == ZNS_SymbolChange) {
            // The limits are compared before the notice's symbol is looked at, since they set the
            // colours of the prices. The starting pair in m_LastQuote makes the first real limits
            // count as a change.
            const std::pair<long, long> limits(pKey->GetField(MU_FIELD_LIMITUP), pKey->GetField(MU_FIELD_LIMITDOWN));
            if (limits != m_LastQuote) {
                m_LastQuote = limits;
                bLimits = TRUE;
            }
        }
        // Without a tick series there is no list to match, so such a symbol repaints on each of
        // these notices without its record being read.
        if (nSeries == -1 || bLimits || IsNotifyForSymbol(nKind, pData, nSeries))
            Redraw();
        return;
    }
    case ZNS_SymbolTickListChange:
        if (IsNotifyForSymbol(nKind, pData, nSeries))
            Redraw();
        return;
    case ZNS_InfoDataChange: {
        if (pData == NULL)
            return;
        const int nCode = static_cast<const ZNShortValue*>(pData)->m_nValue;
        const int nType = pKey->GetSymbolType();
        if ((nCode == 1 && nType == 12) || (nCode == 5 && nType == 27))
            Redraw();
        return;
    }
    default:
        return;
    }
}

std::pair<BOOL, int> CTickBestBuySellWnd::HitTestField(CPoint pt) const
{
    const auto [bHit, nField] = HitTestFieldAreas(m_arrFieldArea, pt);
    return {bHit ? TRUE : FALSE, nField};
}

void CTickBestBuySellWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const auto [bHit, nField] = HitTestField(point);
    CStockKey* pKey = GetStockKey();
    CMainFrame* pFrame = GetMainFrameOf(this);
    // The base handler runs afterwards whether or not a field was hit.
    if (bHit && pKey != NULL && pFrame != NULL)
        pFrame->SendFieldToTradePane(pKey, nField, FALSE, -1);
    CTickChildWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CTickBestBuySellWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // WM_SETCURSOR carries no position, so the cursor's is fetched and converted to client
    // coordinates, in which the cells are stored.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const auto [bHit, nField] = HitTestField(pt);
    CStockKey* pKey = GetStockKey();
    CMainFrame* pFrame = GetMainFrameOf(this);
    // The same call as on a double-click but with TRUE as its third argument; a nonzero result
    // ends the cursor handling here, otherwise the base class sets the cursor.
    if (bHit && pKey != NULL && pFrame != NULL && pFrame->SendFieldToTradePane(pKey, nField, TRUE, -1))
        return TRUE;
    return CTickChildWnd::OnSetCursor(pWnd, nHitTest, message);
}
