/*
 * Holds the stateless rules that the trade lists share, so a caller passes in a symbol, a value or
 * a rectangle and gets back a layout, a colour slot, a scroll position or a finished drawing. A
 * symbol type picks a layout number, the layout gives field numbers, and the field numbers pick
 * titles. The colour methods return slots rather than colours, so the caller still looks them up
 * in its colour set. The scroll helpers do the arithmetic, with SetFollowingRange also writing to
 * the bar, and the paint helpers borrow the pane's buffer and fill the background before list
 * content goes in.
 */
#include "panes/tick/TickTSColumns.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/TickChildWnd.h"

#include <cstring>

#include <algorithm>

namespace {

const int kTitleTime = 39003;
const int kTitleIndex = 39004;
const int kTitleDeal = 39001;
const int kTitleBid = 39007;
const int kTitleAsk = 39008;
const int kTitleVolume = 39005;
const int kTitleTotal = 39006;
const int kTitleText = 39017;
const int kOverflowText = 39123;
const int kNoPriceText = 39128;
const int kMarketPriceText = 40700;

// Rows are indexed by layout number and must stay in step with s_anCounts. The longest row uses
// six of the seven places, so a 0 follows the last field in each row. The last row is empty on
// purpose: GetLayoutFields falls back to it.
const int s_anLayouts[TS_LAYOUT_COUNT][TS_MAX_COLUMNS] = {
    {47, 49, 50, 48, 51, 52, 0},
    {47, 48, 51, 52, 0, 0, 0},
    {47, 48, 0, 0, 0, 0, 0},
    {47, 49, 50, 99, 0, 0, 0},
    {47, 49, 50, 51, 52, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};
const int s_anCounts[TS_LAYOUT_COUNT] = {6, 4, 2, 4, 5, 0};

// Type 26 shares layout 1 with these types but is not among them, so its price column gets the
// deal title and its volumes are coloured by side.
BOOL IsIndexLikeType(int nType)
{
    return nType == 2 || nType == 3 || nType == 4 || nType == 11 || nType == 15;
}

BOOL IsDirectMark(const CString& strMark)
{
    return strMark == "D" || strMark == "M" || strMark == "P";
}

} // namespace

void CTickTSColumns::CopyLayouts(int anFields[TS_LAYOUT_COUNT][TS_MAX_COLUMNS], int anCounts[TS_LAYOUT_COUNT])
{
    // The sizes come from the source tables. The parameters are really pointers, so sizeof on them
    // would copy only a few bytes.
    memcpy(anFields, s_anLayouts, sizeof(s_anLayouts));
    memcpy(anCounts, s_anCounts, sizeof(s_anCounts));
}

int CTickTSColumns::GetLayoutOfSymbolType(int nSymbolType)
{
    switch (nSymbolType) {
    case 1: case 6: case 9: case 12: case 13: case 16: case 18: case 27:
        return 0;
    case 2: case 3: case 4: case 11: case 15: case 26:
        return 1;
    case 7: case 10: case 14: case 19:
        return 2;
    case 17:
        return 3;
    // Types without a case of their own get the five-column layout 4, never the empty layout 5.
    default:
        return 4;
    }
}

const int* CTickTSColumns::GetLayoutFields(int nLayout)
{
    // An out-of-range number yields the empty last row, so a caller can read the result without a
    // NULL test.
    return s_anLayouts[nLayout >= 0 && nLayout < TS_LAYOUT_COUNT ? nLayout : TS_LAYOUT_COUNT - 1];
}

int CTickTSColumns::GetLayoutColumnCount(int nLayout)
{
    return nLayout >= 0 && nLayout < TS_LAYOUT_COUNT ? s_anCounts[nLayout] : 0;
}

CString CTickTSColumns::GetColumnTitle(int nField, CStockAttr* pAttr)
{
    int nID = 0;
    switch (nField) {
    case 47: nID = kTitleTime; break;
    case 48:
        if (pAttr == NULL)
            return CString();
        nID = IsIndexLikeType(pAttr->GetSymbolType()) ? kTitleIndex : kTitleDeal;
        break;
    case 49: nID = kTitleBid; break;
    case 50: nID = kTitleAsk; break;
    case 51: nID = kTitleVolume; break;
    case 52: nID = kTitleTotal; break;
    case 99: nID = kTitleText; break;
    default: return CString();
    }
    CString strTitle;
    strTitle.LoadString(nID);
    return strTitle;
}

// With a width of 400, widths adding up to 250 and six columns, the 150 left over is split among
// five gaps of 30. The lower bound of 10 wins even when the widths leave less, so the columns can
// then run past nWidth.
int CTickTSColumns::GetColumnGap(int nWidth, const int* pnWidths, int nColumns)
{
    if (nColumns <= 1)
        return 0;
    int nSum = 0;
    // Sums all seven places, not just nColumns, so unused widths must be 0.
    for (int i = 0; i < TS_MAX_COLUMNS; ++i)
        nSum += pnWidths[i];
    return std::clamp((nWidth - nSum) / (nColumns - 1), 10, 70);
}

BOOL CTickTSColumns::FitText(CDC* pDC, CString& strText, const CRect& rc, BOOL bDigits)
{
    if (pDC == NULL || strText.IsEmpty())
        return FALSE;
    const int nText = pDC->GetTextExtent(strText).cx;
    if (nText <= rc.Width())
        return TRUE;
    // The narrowest useful cut is one character and the dots. If that probe is 24 wide, a text of
    // 50 in a cell of 30 is left for DrawText to shorten, while in a cell of 20 it is replaced by
    // the overflow string.
    const int nProbe = pDC->GetTextExtent(bDigits ? "9..." : "國...").cx;
    if (rc.Width() < std::min(nProbe, nText)) {
        strText.LoadString(kOverflowText);
        return FALSE;
    }
    return TRUE;
}

BOOL CTickTSColumns::DrawCellText(CDC* pDC, CFont* pFont, CRect rc, int nClipRight, CString strText, COLORREF crText,
    COLORREF crBack, BOOL bFill, BOOL bDigits)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const COLORREF crOldBack = pDC->SetBkColor(crBack);
    // Cut before the fill and the fitting, so that both work with the part of the cell inside the
    // clip limit.
    rc.right = std::min(rc.right, nClipRight);
    if (bFill)
        pDC->FillSolidRect(&rc, crBack);
    const CString strFull = strText;
    FitText(pDC, strText, rc, bDigits);
    // Two things can spoil a whole text: FitText swapped it for the overflow string, or it is
    // still too wide and DrawText will put in an ellipsis.
    const BOOL bWhole = strText == strFull && pDC->GetTextExtent(strText).cx <= rc.Width();
    pDC->DrawText(strText, &rc, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
    return bWhole;
}

// Starts from the even colours, so each early return leaves valid slots. pText is written only for
// a market price or a missing price; otherwise the caller's text stays. With a reference of 1000
// and limits of 1100 and 900, 1100 gets the upper limit pair, 1050 the up colour, 950 the down
// colour and 1000 stays even.
void CTickTSColumns::GetPriceColors(CStockKey* pKey, int nValue, BOOL bMarketMark, CString* pText, int* pnText,
    int* pnBack, int nRefField, int nUpField, int nDownField)
{
    *pnBack = TS_COLOR_BACK;
    *pnText = TS_COLOR_EVEN;
    if (bMarketMark && nValue == TS_MARKET_PRICE) {
        pText->LoadString(kMarketPriceText);
        return;
    }
    if (!bMarketMark && (nValue == 0 || nValue == MU_NOVALUE)) {
        pText->LoadString(kNoPriceText);
        return;
    }
    if (pKey == NULL)
        return;
    // Limits are tested before the reference, since a limit price would otherwise pass as an
    // ordinary rise or fall.
    if (nValue == pKey->GetField(nUpField)) {
        *pnBack = TS_COLOR_LIMITUP_BACK;
        *pnText = TS_COLOR_LIMITUP_TEXT;
        return;
    }
    if (nValue == pKey->GetField(nDownField)) {
        *pnBack = TS_COLOR_LIMITDOWN_BACK;
        *pnText = TS_COLOR_LIMITDOWN_TEXT;
        return;
    }
    const int nRef = pKey->GetField(nRefField);
    // Without a usable reference there is nothing to compare with, so the price stays even.
    if (nRef == 0 || nRef == MU_NOVALUE || nValue == nRef)
        return;
    *pnText = nValue > nRef ? TS_COLOR_UP : TS_COLOR_DOWN;
}

BOOL CTickTSColumns::IsPriceMovedVolumeType(int nSymbolType)
{
    return IsIndexLikeType(nSymbolType) || nSymbolType == 17;
}

int CTickTSColumns::GetVolumeColor(int nSymbolType, int nPrice, int nPrevPrice, int nSide)
{
    if (IsPriceMovedVolumeType(nSymbolType))
        return nPrice > nPrevPrice ? TS_COLOR_UP : nPrice < nPrevPrice ? TS_COLOR_DOWN : TS_COLOR_EVEN;
    // The side is a character code, so '1' and '2' are compared, not the numbers 1 and 2.
    return nSide == '1' ? TS_COLOR_DOWN : nSide == '2' ? TS_COLOR_UP : TS_COLOR_EVEN;
}

int CTickTSColumns::GetVolumeUnit(CStockKey* pKey, int nField, const CString& strMark)
{
    if (pKey == NULL)
        return 1;
    if (nField == MU_FIELD_TICKVOL && pKey->GetSubType() == 2 && IsDirectMark(strMark))
        return 1;
    return pKey->GetField(MU_FIELD_MULTIPLIER);
}

int CTickTSColumns::GetPriceOption(CStockKey* pKey, int nField, const CString& strMark)
{
    return pKey != NULL && nField == MU_FIELD_LAST && pKey->GetSubType() == 2 && strMark == "P" ? 3 : 0;
}

// On FALSE *pnCode is left untouched, so the caller must test the result before using it.
BOOL CTickTSColumns::ScrollCodeOfKey(UINT nChar, UINT* pnCode)
{
    switch (nChar) {
    case VK_UP: *pnCode = SB_LINEUP; return TRUE;
    case VK_DOWN: *pnCode = SB_LINEDOWN; return TRUE;
    case VK_PRIOR: *pnCode = SB_PAGEUP; return TRUE;
    case VK_NEXT: *pnCode = SB_PAGEDOWN; return TRUE;
    default: return FALSE;
    }
}

// For a range of 0 to 99 with a page of 20, page down from 50 gives 69, keeping one row in view.
// From 75 it would give 94 and is held at 80, the last position that still fills a page.
int CTickTSColumns::ScrolledPos(const SCROLLINFO& si, UINT nSBCode)
{
    const int nPage = static_cast<int>(si.nPage);
    int nPos = si.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nPos -= 1; break;
    case SB_LINEDOWN: nPos += 1; break;
    case SB_PAGEUP: nPos -= nPage - 1; break;
    case SB_PAGEDOWN: nPos += nPage - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nPos = si.nTrackPos; break;
    default: break;
    }
    // The outer max comes last: when the page is larger than the range, the upper limit falls
    // below nMin and nMin must win.
    return std::max(std::min(std::max(nPos, si.nMin), si.nMax - nPage + 1), si.nMin);
}

int CTickTSColumns::SetFollowingRange(CFlatScrollbar* pBar, int nReason, int nLastRow, int nPage, BOOL bNewestFirst)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    pBar->GetScrollInfo(&si, SIF_ALL);
    // The first row of the last full page: with last row 99 and 20 rows a page it is 80, and 0
    // when everything fits on one page.
    const int nTail = std::max(0, nLastRow - nPage + 1);
    const int nHome = bNewestFirst ? 0 : nTail;
    // Judged on the bar's old range, before the new one is set below. Old position 80 with page 20
    // ends at 99, so it counts as the end if nMax was 99. A mask of 0 is taken to mean that the
    // bar gave no information.
    const BOOL bAtEnd = si.fMask != 0 && si.nPos + static_cast<int>(si.nPage) - 1 == si.nMax;
    int nPos = si.nPos;
    switch (nReason) {
    case 1:
    case 5: nPos = nHome; break;
    case 2:
    case 3:
    case 4: nPos = si.fMask == 0 ? nHome : bAtEnd ? nTail : std::min(si.nPos, nTail); break;
    case 6: nPos = si.nPos == 0 || bAtEnd ? nHome : std::min(si.nPos, nTail); break;
    default: break;
    }
    nPos = std::max(0, nPos);
    SCROLLINFO set = {sizeof(set), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, nLastRow), static_cast<UINT>(nPage),
        nPos, 0};
    pBar->SetScrollInfo(&set, TRUE);
    return nPos;
}

// Unlike ScrolledPos, a page step keeps no row: from 50 with a page of 20 it goes to 70. A dropped
// thumb takes its place from nPos, a dragged one from nTrackPos.
int CTickTSColumns::PagedPos(const SCROLLINFO& si, UINT nSBCode, UINT nPos)
{
    const int nPage = static_cast<int>(si.nPage);
    int nNew = si.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nNew -= 1; break;
    case SB_LINEDOWN: nNew += 1; break;
    case SB_PAGEUP: nNew -= nPage; break;
    case SB_PAGEDOWN: nNew += nPage; break;
    case SB_THUMBPOSITION: nNew = static_cast<int>(nPos); break;
    case SB_THUMBTRACK: nNew = si.nTrackPos; break;
    default: break;
    }
    return std::max(si.nMin, std::min(nNew, si.nMax - nPage + 1));
}

// Falls back to the whole client area when there is no DC, the clip box fails or it misses the
// client area, so *pClip is set in each case.
CDC* CTickTSColumns::BeginClipPaint(CTickChildWnd* pWnd, CDC* pDC, CRect* pClip, CDC** ppBuffer)
{
    CRect rcClient;
    pWnd->GetClientRect(&rcClient);
    if (pDC == NULL || ::GetClipBox(pDC->GetSafeHdc(), pClip) == ERROR || !pClip->IntersectRect(pClip, &rcClient))
        *pClip = rcClient;
    CDC* pDraw = pWnd->GetPaintTarget(pDC, ppBuffer);
    if (pDraw != NULL && pWnd->GetColorSet() != NULL)
        pDraw->FillSolidRect(pClip, pWnd->GetColorSet()->GetColor(TS_COLOR_BACK));
    return pDraw;
}

void CTickTSColumns::PaintBuffered(CTickChildWnd* pWnd, CDC* pDC, const CRect& rc,
    const std::function<void(CDC*)>& draw)
{
    if (pDC == NULL || rc.IsRectEmpty())
        return;
    CDC* pBuffer = pWnd->GetBufferDC(rc.Width(), rc.Height(), FALSE);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    // The buffer holds rc from its own origin.
    const CPoint ptOrigin = pBuffer != NULL ? pBuffer->SetViewportOrg(-rc.left, -rc.top) : CPoint();
    // Pattern brushes keep the window's phase, so a part repainted matches its neighbours.
    POINT ptBrush {};
    // Example of the brush origin: with rc.left 13 it is 3, so buffer column 0 gets pattern column
    // 5, the same one the window has at 13.
    if (pBuffer != NULL) {
        ::SetBrushOrgEx(pBuffer->GetSafeHdc(), (8 - rc.left % 8) % 8, (8 - rc.top % 8) % 8, &ptBrush);
        // The buffer may be larger than rc: what falls outside is never copied, so it is not drawn.
        pBuffer->IntersectClipRect(&rc);
    }
    if (CColorSet* pColors = pWnd->GetColorSet())
        pDraw->FillSolidRect(&rc, pColors->GetColor(TS_COLOR_BACK));
    draw(pDraw);
    if (pBuffer != NULL) {
        // The buffer belongs to the pane and is used again, so its clip, brush origin and viewport
        // go back to what they were. The viewport must be restored before the copy, which reads
        // from 0, 0.
        pBuffer->SelectClipRgn(NULL);
        ::SetBrushOrgEx(pBuffer->GetSafeHdc(), ptBrush.x, ptBrush.y, NULL);
        pBuffer->SetViewportOrg(ptOrigin.x, ptOrigin.y);
        pDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), pBuffer, 0, 0, SRCCOPY);
    }
}
