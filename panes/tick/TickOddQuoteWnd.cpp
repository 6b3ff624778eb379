/*
 * Ties the odd-lot board to its window: messages, symbol and data notices, painting, printing and
 * mouse input. Events that can change sizes or captions call CalcLayout first, and painting then
 * relies on the stored rectangles. DrawContent paints through the pane's buffer and refills the
 * hot regions, which the double click and cursor handlers search afterwards.
 */
#include "panes/tick/TickOddQuoteWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/QuoteMark.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CTickOddQuoteWnd, CTickChildWnd)

namespace {

const UINT WM_ODD_LOGIN_NOTIFY = WM_USER + 110;

// The grid's left column from the top, then its right column; 0 is an empty cell.
const int kFields[ODD_BOARD_FIELDS] = {2, 3, 228, 229, 860, 861, 48, 6002, 848, 849,
                                       0, 862, 863, 864, 851, 852, 850, 0, 847, 0};

// Kinds 3 to 6 name the symbol they are about.
BOOL IsSymbolKind(int nKind)
{
    return nKind >= 3 && nKind <= 6;
}

} // namespace

BEGIN_MESSAGE_MAP(CTickOddQuoteWnd, CTickChildWnd)
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_ODD_LOGIN_NOTIFY, OnLoginNotify)
END_MESSAGE_MAP()

CTickOddQuoteWnd::CTickOddQuoteWnd()
{
    std::copy(std::begin(kFields), std::end(kFields), m_anField);
}

CTickOddQuoteWnd::~CTickOddQuoteWnd() = default;

BOOL CTickOddQuoteWnd::IsTradeLinkEnabled()
{
    return TRUE;
}

BOOL CTickOddQuoteWnd::HasOddSession()
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && HasOddTradeTime(pKey);
}

void CTickOddQuoteWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimised or zero size keeps the previous layout instead of replacing it with an empty
    // one.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        CalcLayout();
}

void CTickOddQuoteWnd::OnSymbolChange()
{
    // The captions and the odd-lot session depend on the symbol, so the cells are placed anew
    // before the base class handles the change.
    CalcLayout();
    CTickChildWnd::OnSymbolChange();
}

void CTickOddQuoteWnd::OnWindowStatus(BOOL bShown)
{
    CalcLayout();
    CTickChildWnd::OnWindowStatus(bShown);
}

void CTickOddQuoteWnd::OnRefresh()
{
    CalcLayout();
    CTickChildWnd::OnRefresh();
}

void CTickOddQuoteWnd::OnChangeFontSize()
{
    CalcLayout();
    Invalidate(TRUE);
}

void CTickOddQuoteWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    if (bRedraw != 1)
        return;
    CStockKey* pKey = GetStockKey();
    // For these kinds pData is read as a symbol string and compared with both forms of the board's
    // ID.
    if (pKey != NULL && IsSymbolKind(nKind) && pData != NULL) {
        const char* pszSymbol = static_cast<const char*>(pData);
        CString strID;
        CString strReadID;
        pKey->GetID(strID, 0);
        pKey->GetReadID(strReadID);
        if (strID == pszSymbol || strReadID == pszSymbol)
            Invalidate(TRUE);
    }
    // Reached after a symbol match too. While redraws are deferred, an unrelated notice just marks
    // the pane dirty, whereas a match has already invalidated the window.
    if (IsRedrawDeferred() == 1)
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(TRUE);
}

LRESULT CTickOddQuoteWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    const int* pnState = reinterpret_cast<const int*>(lParam);
    CStockKey* pKey = GetStockKey();
    // The quote is requested again only when wParam and the state behind lParam are both 0.
    if (wParam == 0 && pnState != NULL && *pnState == 0 && pKey != NULL) {
        pKey->UpdateQuote();
        pKey->UpdateData(3);
    }
    return 0;
}

void CTickOddQuoteWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL || GetStockKey() == NULL)
        return;
    // Both lists describe the last paint. Without clearing, old cells would pile up and
    // HitTestField, which takes the first match, could return a stale field.
    m_arrHot.clear();
    m_arrFigure.clear();
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    pDraw->FillSolidRect(&rcClip, GetSetColor(20));
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!IsPaneReady())
        return;
    // A notice takes the place of the board, so no cell is drawn and no hot region is left to
    // click.
    if (DrawNotice(pDraw)) {
        CopyFromBuffer(pDC, pBuffer, rcClient);
        return;
    }
    rcClient.DeflateRect(1, 1);
    CRect rcShown;
    if (rcShown.IntersectRect(&rcClient, &rcClip))
        DrawAll(pDraw);
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

BOOL CTickOddQuoteWnd::DrawNotice(CDC* pDC)
{
    // A NULL owner pane gives no notice; otherwise one is tried when the odd-lot session is
    // missing or the sub-chart is not shown.
    if (GetOwnerTickPane() == NULL || (HasOddSession() && IsSubchartShown()))
        return FALSE;
    return DrawKindNotice(pDC);
}

void CTickOddQuoteWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, GetSetColor(20));
    if (IsPaneReady())
        DrawAll(pDC);
}

BOOL CTickOddQuoteWnd::HitTestField(CPoint pt, int* pnFieldId) const
{
    // On a miss *pnFieldId is left alone, so callers set it beforehand.
    for (const CHotRegion& region : m_arrHot) {
        if (::PtInRect(&region.rect, pt)) {
            *pnFieldId = region.nField;
            return TRUE;
        }
    }
    return FALSE;
}

void CTickOddQuoteWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nField = 0;
    if (HitTestField(point, &nField) && IsTradeLinkEnabled())
        SendFieldToTrade(nField, FALSE);
    // The base class gets the double click whether or not a field went to the trade pane.
    CTickChildWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CTickOddQuoteWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    int nField = 0;
    // The last price's cell takes a double click but shows no trade cursor.
    if (HitTestField(GetClientCursorPos(), &nField) && IsTradeLinkEnabled() && nField != MU_FIELD_LAST
        && QueryFieldTrade(nField))
        return TRUE;
    return CTickChildWnd::OnSetCursor(pWnd, nHitTest, message);
}
