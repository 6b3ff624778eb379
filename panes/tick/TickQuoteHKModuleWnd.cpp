/*
 * Paints a two-sided volume board for symbols of type 16 and keeps its data current. Notifications
 * and symbol changes reload the bar values and broker data, then invalidate the window; the
 * numbers become text during the next paint. In that paint DrawRatioBar fills the two share
 * strings and DrawRatioLine, run after it, lays them out, so the order of the two matters. The
 * strings outlive the paint, and RepaintIfPlaceholder reads them later to decide whether another
 * paint is due.
 */
#include "panes/tick/TickQuoteHKModuleWnd.h"

#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNoToolChildWnd.h"
#include "panes/tick/TickNotifyRecord.h"
#include "quotedata/SideVolumeBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickQuoteHKModuleWnd, CTickQuoteWnd)

BEGIN_MESSAGE_MAP(CTickQuoteHKModuleWnd, CTickQuoteWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnToolDataChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kHongKongStock = 16;
constexpr int kBackColor = 20;
constexpr int kRiseColor = 28;
constexpr int kFallColor = 29;
constexpr UINT IDS_SIDE1 = 39120;
constexpr UINT IDS_SIDE2 = 39121;
constexpr int kMargin = 3;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

HFONT FontHandle(CFont* pFont)
{
    return pFont != NULL ? static_cast<HFONT>(pFont->GetSafeHandle()) : NULL;
}

} // namespace

// Judges the texts left by the last bar drawing, not the live data, so a real one-sided 100.00%
// counts as a placeholder too. UpdateWindow paints before this returns, which lets DrawRatioBar
// refresh the strings at once.
void CTickQuoteHKModuleWnd::RepaintIfPlaceholder()
{
    const BOOL bPlaceholder = m_strLeftRatio.CompareNoCase("0.00%") == 0
        || m_strLeftRatio.CompareNoCase("100.00%") == 0 || (m_strLeftRatio.IsEmpty() && m_strRightRatio.IsEmpty());
    if (!bPlaceholder)
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CTickQuoteHKModuleWnd::DrawContent(CDC* pDC)
{
    // A DC that is not a CPaintDC draws nothing here; printing has its own path through Print.
    if (pDC == NULL || m_pBoardColorSet == NULL || dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    if (!IsPaneReady())
        return;
    DrawFramed(pDC, rcClip);
}

// Fills just the clip, then draws the content, then the frame over it. The copy to the window
// comes last, because whatever is drawn into a buffer after it would not be shown.
void CTickQuoteHKModuleWnd::DrawFramed(CDC* pDC, const CRect& rcClip)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    CRect rcInner = rcClient;
    rcInner.DeflateRect(kMargin, kMargin);
    pDraw->FillSolidRect(&rcClip, m_pBoardColorSet->GetColor(kBackColor));
    CRect rcMeet;
    // A repaint that touches nothing but the 3 pixel margin skips the content. With a 200 by 100
    // client the inner area is 3,3 to 197,97, so a clip of 0,0 to 200,2 redraws background and
    // frame alone.
    if (rcMeet.IntersectRect(&rcClip, &rcInner))
        DrawAll(pDraw, rcInner, rcClip);
    CTickNoToolChildWnd::DrawTabFrame(pDraw, &rcClient, m_pBoardColorSet);
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

// Draws straight into the given DC, without buffer or clip, so the whole client is filled and
// drawn.
void CTickQuoteHKModuleWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL || m_pBoardColorSet == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, m_pBoardColorSet->GetColor(kBackColor));
    CStockKey* pKey = GetStockKey();
    if (IsPaneReady() && pKey != NULL) {
        CRect rcInner = rcClient;
        rcInner.DeflateRect(kMargin, kMargin);
        DrawModule(pDC, rcInner, pKey);
    }
    CTickNoToolChildWnd::DrawTabFrame(pDC, &rcClient, m_pBoardColorSet);
}

void CTickQuoteHKModuleWnd::DrawAll(CDC* pDC, CRect rcClient, CRect)
{
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL)
        DrawModule(pDC, rcClient, pKey);
}

// Stacks the bar row and the text line from the top of the area. If the bar is due but does not
// fit or cannot be drawn, the line is dropped as well, since its shares come from the bar's step.
// Without a bar the line moves up to the top.
BOOL CTickQuoteHKModuleWnd::DrawModule(CDC* pDC, CRect rcArea, CStockKey* pKey)
{
    if (pDC == NULL || pKey == NULL || pKey->GetSymbolType() != kHongKongStock)
        return FALSE;
    // The taller of the two fonts sets the row, so captions and digits share one height;
    // DrawRatioLine uses the same formula.
    const int nRow = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    CRect rcLine = rcArea;
    if (IsBarShown(pKey)) {
        const CRect rcBar(rcArea.left, rcArea.top, rcArea.right, rcArea.top + nRow);
        if (rcBar.bottom > rcArea.bottom || !DrawRatioBar(pDC, rcBar))
            return FALSE;
        rcLine.top = rcBar.bottom;
    }
    return DrawRatioLine(pDC, rcLine);
}

BOOL CTickQuoteHKModuleWnd::DrawRatioBar(CDC* pDC, CRect rcRow)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pDigit = pData != NULL ? pData->GetFont(1) : NULL;
    CRect rcClient;
    GetClientRect(&rcClient);
    // One spare pixel is required below the row: a row ending at 40 needs a client bottom of at
    // least 41.
    if (pKey == NULL || pDigit == NULL || rcClient.bottom < rcRow.bottom + 1)
        return FALSE;
    // Emptied after the checks, so an early return keeps the last shares, while a new run cannot
    // mix old text with new.
    m_strLeftRatio.Empty();
    m_strRightRatio.Empty();
    CArray<int, int>* pValues = GetBarValues();
    // The first call has no DC and an empty rectangle and serves the share strings; the second
    // draws the bar with the same values.
    DrawSideVolumeCell(NULL, m_pBoardColorSet, CRect(), pKey, FontHandle(pDigit), &m_strLeftRatio,
        &m_strRightRatio, pValues);
    const CRect rcBar(rcRow.left, rcRow.top + 2, rcRow.right, rcRow.top + GetTextHeight(pDC, 0, FALSE, FALSE));
    DrawSideVolumeCell(pDC, m_pBoardColorSet, rcBar, pKey, FontHandle(pDigit), &m_strLeftRatio, &m_strRightRatio,
        pValues);
    return TRUE;
}

// Sets caption and share of the first side from the left, and those of the second side from the
// right. The checks come before the colours are changed, so a refused line leaves the DC as it
// was.
BOOL CTickQuoteHKModuleWnd::DrawRatioLine(CDC* pDC, CRect rcArea)
{
    CTickModeData* pData = GetModeData();
    CFont* pText = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pDigit = pData != NULL ? pData->GetFont(1) : NULL;
    if (GetStockKey() == NULL || pText == NULL || pDigit == NULL || m_pBoardColorSet == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nRow = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    const int nTop = rcArea.top;
    const int nBottom = nTop + nRow + 1;
    if (nBottom > rcClient.bottom)
        return FALSE;
    const COLORREF crOldBack = pDC->SetBkColor(m_pBoardColorSet->GetColor(kBackColor));
    const COLORREF crOldText = pDC->SetTextColor(m_pBoardColorSet->GetColor(kFallColor));
    // The width of one digit is the unit for the gaps, which therefore grow with the digit font.
    const int d = GetTextWidthCached(pDC, 1, "9", FALSE);
    const int nHalf = rcClient.Width() / 2;
    // The wider share sizes the left column, and the left share is centred in it.
    const int v = std::max(GetTextWidthCached(pDC, 1, m_strLeftRatio, FALSE),
        GetTextWidthCached(pDC, 1, m_strRightRatio, FALSE));
    CString strSide1;
    CString strSide2;
    strSide1.LoadString(IDS_SIDE1);
    strSide2.LoadString(IDS_SIDE2);
    const int nSide2 = GetTextWidthCached(pDC, 0, strSide2, FALSE);
    // Every text ends at the area's right and the client's bottom.
    const auto draw = [&](CString strText, int left, int right, CFont* pFont, UINT nAlign, BOOL bDigits) {
        CRect rc(left, nTop, std::min(right, static_cast<int>(rcArea.right)),
            std::min(nBottom, static_cast<int>(rcClient.bottom)));
        CFontSelectGuard font(pDC, pFont);
        FitText(pDC, &strText, &rc, bDigits);
        pDC->DrawText(strText, &rc, nAlign | kTextFormat);
    };
    int x = rcArea.left;
    const int nSide1Right = x + GetTextWidthCached(pDC, 0, strSide1, FALSE) + d / 3;
    draw(strSide1, x, nSide1Right, pText, DT_LEFT, FALSE);
    const int x0 = nSide1Right + v + 3 * d / 2;
    draw(m_strLeftRatio, nSide1Right, x0, pDigit, DT_CENTER, TRUE);
    pDC->SetTextColor(m_pBoardColorSet->GetColor(kRiseColor));
    // The share ends at the area's right, where it is cut, not at the client's.
    const int nRight = rcArea.right;
    const int t = GetTextWidthCached(pDC, 1, m_strRightRatio, FALSE);
    // Puts the right share flush right unless that would crowd its caption. With area 3 to 297,
    // client width 300, captions of 40, shares of 42 and d = 6: the left share takes 45 to 96, x
    // becomes max(196, 255) = 255, and the second caption ends at 249.
    x = nHalf + nSide2 + d < nRight - t ? nRight - t : nHalf + nSide2 + d;
    // In a narrow window the left column wins: the right share starts no earlier than x0 + nSide2
    // + d and is cut at the area's right.
    x = std::max(x, x0 + nSide2 + d);
    draw(m_strRightRatio, x, nRight, pDigit, DT_LEFT, TRUE);
    draw(strSide2, std::max(nHalf, x0), x - d, pText, DT_RIGHT, FALSE);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
    return TRUE;
}

// Measures with the font now selected, so the caller must select it first. If the text takes 36
// pixels and the sample 15, a width of 20 keeps the text for DT_END_ELLIPSIS to shorten, and a
// width of 10 turns it into "...".
void CTickQuoteHKModuleWnd::FitText(CDC* pDC, CString* pText, CRect* pRect, BOOL bDigits)
{
    if (pDC == NULL || pText == NULL || pRect == NULL)
        return;
    const int nText = pDC->GetTextExtent(*pText).cx;
    const int nSample = pDC->GetTextExtent(bDigits ? "9..." : "國...").cx;
    if (pRect->Width() < std::min(nText, nSample))
        *pText = "...";
}

// Does not repaint; callers invalidate afterwards.
void CTickQuoteHKModuleWnd::Reload(CStockKey* pKey)
{
    RequestInfoData(pKey);
    UpdateBrokerData(pKey);
    ReloadBarValues();
}

// Some kinds are matched to the symbol by bForKey, others by the record's own key, so each case
// must test the right one. The exchange kinds ask for data again without repainting.
void CTickQuoteHKModuleWnd::OnZNDataNotify(int nKind, void* pData, BOOL bForKey)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetTickPaneOf(NULL) == NULL)
        return;
    const int nSeries = GetTickSeriesOfType();
    const CTickNotifyRecord record(nKind, pData);
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (!bForKey)
            return;
        RequestInfoData(pKey);
        if (nSeries != -1)
            pKey->UpdateTick(nSeries, 0, 0);
        return;
    case ZNS_SymbolDayStart:
        if (record.IsValid() && record.IsForKey(pKey)) {
            Reload(pKey);
            Invalidate(FALSE);
        }
        return;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange: {
        if (!record.IsValid() || !record.IsForKey(pKey))
            return;
        // A quote or trade record without IDs counts as a quote change; a list record needs ID 1.
        // A tick naming just ID 9 sets bInfo alone and leaves the bar values as they are.
        BOOL bQuote = nKind != ZNS_SymbolTickListChange && record.GetCount() == 0;
        BOOL bInfo = FALSE;
        for (int i = 0; i < record.GetCount(); ++i) {
            bQuote = bQuote || record.GetID(i) == 1;
            bInfo = bInfo || record.GetID(i) == 9;
        }
        if (bQuote)
            ReloadBarValues();
        // A board without an info series takes only its volumes from quote
        // and trade records; its list records still repaint.
        if (nSeries == -1 && nKind != ZNS_SymbolTickListChange)
            return;
        if (nSeries == 9 && bInfo)
            LoadBrokerData();
        if (bQuote || bInfo)
            Invalidate(FALSE);
        return;
    }
    case ZNS_InfoDataChange: {
        if (!bForKey || pData == NULL)
            return;
        const int nValue = static_cast<const ZNShortValue*>(pData)->m_nValue;
        const int nType = pKey->GetSymbolType();
        // Value and symbol type must match as a pair: value 1 with type 27 is ignored.
        if ((nValue == 1 && nType == 12) || (nValue == 5 && nType == 27)) {
            LoadBrokerData();
            Invalidate(FALSE);
        }
        return;
    }
    default:
        return;
    }
}

// Invalidates even without a key, so the previous symbol's board is erased.
void CTickQuoteHKModuleWnd::OnSymbolChange()
{
    if (CStockKey* pKey = GetStockKey()) {
        const int nSeries = GetTickSeriesOfType();
        if (nSeries != -1)
            pKey->UpdateTick(nSeries, 0, 0);
        Reload(pKey);
    }
    Invalidate(TRUE);
}

void CTickQuoteHKModuleWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTickQuoteHKModuleWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

// Default passes the original message to the window procedure, and the base class's handler is not
// called.
void CTickQuoteHKModuleWnd::OnLButtonDown(UINT, CPoint)
{
    CTickNoToolChildWnd::ReleasePaneTool(this);
    Default();
}

// Answering here ends the message map search, so no base class entry for this message runs.
LRESULT CTickQuoteHKModuleWnd::OnToolDataChanged(WPARAM, LPARAM)
{
    return 0;
}
