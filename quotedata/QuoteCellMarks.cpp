/*
 * Paints the small marks of quote cells: state letters and arrows, rows of trend ticks, two-part
 * and scaled bars, a marked background and the symbol name. The state-mark routines first measure
 * a mark, cut its room from the right of the cell, draw there and return the rectangle left for
 * the text, so a caller draws its text in the returned rectangle. DrawStateFieldMarks reads the
 * state, flag and prices from a stock key and passes them to those routines. The bars take their
 * scale from IQuoteCellValues, which is asked for a fresh range on each draw. State and flag
 * values are compared as character codes such as '1', not as small numbers.
 */
#include "quotedata/QuoteCellMarks.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/SysParam.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "quotedata/QuoteCellValues.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The smallest int stands for "no value". The bar routines turn it away before any arithmetic,
// since negating it would overflow.
constexpr int kNoValue = static_cast<int>(0x80000000);
// This and the constants down to kClosedColor are indexes into CColorSet, not colours; ColorOf
// turns them into a COLORREF.
constexpr int kLimitUpBack = 31;
constexpr int kLimitDownBack = 33;
constexpr int kMarkedBack = 35;
constexpr int kWarningColor = 470;
constexpr int kStarColor = 474;
constexpr int kDelayedColor = 545;
constexpr int kEndOfDayColor = 546;
constexpr int kClosedColor = 547;
// Trend strings hold the last twelve ticks.
constexpr int kTrendMarks = 12;

// Without a colour set the result is 0, which is black, so callers need no null check of their
// own.
COLORREF ColorOf(CColorSet* pColors, int nIndex)
{
    return pColors != NULL ? pColors->GetColor(nIndex) : 0;
}

// States '6' and '3' count as simulated only while this setting is on; without system parameters
// it is off.
BOOL ShowsSimulated()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL && pParam->GetShowSimQuote();
}

// The service's range of the bar's field over its rows, both ends from 0;
// FALSE without rows.
BOOL FieldRange(IQuoteCellValues* pCalc, BOOL bChange, int* pMin, int* pMax)
{
    // On FALSE neither output is written, so callers set both to 0 beforehand.
    if (pCalc == NULL || pCalc->GetRowCount() == 0)
        return FALSE;
    if (bChange) {
        // The range is recalculated before its ends are read; the other order would return the
        // ends of an earlier calculation.
        pCalc->RecalcRange79();
        *pMin = static_cast<int>(pCalc->GetMin79());
        *pMax = static_cast<int>(pCalc->GetMax79());
    } else {
        pCalc->RecalcRange160();
        *pMin = static_cast<int>(pCalc->GetMin160());
        *pMax = static_cast<int>(pCalc->GetMax160());
    }
    return TRUE;
}

// The bars' room inside a cell; empty when none is left.
CRect BarRect(CRect rc)
{
    // Takes 2 pixels off each side, 4 off the top and 5 off the bottom: a 60 by 20 cell leaves a
    // bar of 56 by 11. Width alone is tested here, so callers still check IsRectEmpty for cells
    // that are too low.
    rc.DeflateRect(2, 4, 2, 5);
    return rc.Width() > 0 ? rc : CRect();
}

// The share of width nPart / nWhole takes, in 64 bits so that large values
// cannot overflow.
int ShareOf(int nWidth, int nPart, int nWhole)
{
    // nWhole must not be 0. For a width of 50 and a part of 30 in 120 the result is 12, as the
    // division truncates; the clamp keeps the result between 0 and nWidth.
    return static_cast<int>(std::clamp(static_cast<long long>(nWidth) * nPart / nWhole, 0LL, static_cast<long long>(nWidth)));
}

void DrawOutOfRangeSign(CDC* pDC, const CRect& rc, BOOL bBelow, BOOL bAbove)
{
    if (bBelow || bAbove) {
        // CDC::DrawText takes a rectangle it may change, hence the copy. The sign uses whatever
        // text colour, font and background mode the DC has at this point.
        CRect rcText = rc;
        pDC->DrawText(bBelow ? "-" : "+", &rcText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
}

BOOL IsFlagged(int nFlag)
{
    return nFlag == '1' || nFlag == '2';
}

// At most one of the flags is set when DataKindOf fills it; a default object stands for live data.
struct CDataKind {
    BOOL bEod = FALSE;
    BOOL bDelay = FALSE;
    BOOL bClosed = FALSE;
    BOOL Any() const { return bEod || bDelay || bClosed; }
};

CDataKind DataKindOf(int nExchID, int nAuth)
{
    CDataKind kind;
    // The checks run in order of rank, and each later one is skipped once an earlier one holds:
    // end-of-day data is never also reported as delayed or closed.
    kind.bEod = CExchAuthUtil::IsEOD(nExchID, nAuth);
    kind.bDelay = !kind.bEod && CExchAuthUtil::IsDelay(nExchID, nAuth).first;
    kind.bClosed = !kind.bEod && !kind.bDelay && CExchAuthUtil::IsTWClose(nExchID, nAuth);
    return kind;
}

// Selects pFont for the marks' letters and puts the former font back.
class CMarkFont {
public:
    // pDC must not be null and must outlive this object, because the destructor selects the old
    // font back into it.
    CMarkFont(CDC* pDC, CFontRef* pFont) : m_pDC(pDC)
    {
        // A cell that already draws in the font keeps it selected.
        if (pFont != NULL && pFont->GetHandle() != NULL
            && ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT) != pFont->GetHandle())
            m_hOld = ::SelectObject(pDC->GetSafeHdc(), pFont->GetHandle());
    }
    ~CMarkFont()
    {
        // NULL means the constructor selected nothing, so there is nothing to put back.
        if (m_hOld != NULL)
            ::SelectObject(m_pDC->GetSafeHdc(), m_hOld);
    }
    // A copy would restore the font a second time, possibly after other code had selected its own.
    CMarkFont(const CMarkFont&) = delete;
    CMarkFont& operator=(const CMarkFont&) = delete;

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld = NULL;
};

void DrawMarkText(CDC* pDC, LPCTSTR lpszMark, CRect rcMark, COLORREF cr)
{
    // Colour and mode are saved and put back because the caller's text is drawn on the same DC
    // afterwards. The transparent mode keeps the letter from painting a box over the cell's
    // background.
    const COLORREF crOldText = pDC->SetTextColor(cr);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(lpszMark, &rcMark, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
}

// The mark's room at the right of rc less one pixel; FALSE when it does not fit.
BOOL TakeMarkRoom(CRect* pRc, int nMark, CRect* pMark)
{
    // Works on a copy so that *pRc stays as it was when the mark does not fit. For a cell from 0
    // to 50 and a mark of 6, the mark takes 43 to 49 and the text keeps 0 to 43.
    CRect rc = *pRc;
    rc.right -= 1;
    pMark->SetRect(rc.right - nMark, rc.top, rc.right, rc.bottom);
    // A mark exactly as wide as the room still fits and leaves a text rectangle of zero width.
    if (pMark->left < rc.left)
        return FALSE;
    rc.right = pMark->left;
    *pRc = rc;
    return TRUE;
}

// The data's own kind comes before any state: "e", "d" or "c"; FALSE for live data.
BOOL DrawDataKindMark(CDC* pDC, const CDataKind& kind, const CRect& rcMark, CColorSet* pColors)
{
    if (kind.bEod)
        DrawMarkText(pDC, "e", rcMark, ColorOf(pColors, kEndOfDayColor));
    else if (kind.bDelay)
        DrawMarkText(pDC, "d", rcMark, ColorOf(pColors, kDelayedColor));
    else if (kind.bClosed)
        DrawMarkText(pDC, "c", rcMark, ColorOf(pColors, kClosedColor));
    // TRUE tells the caller that the mark's room is taken and that no state mark may be drawn over
    // it.
    return kind.Any();
}

// Picks the text whose width sets the room. The mark itself is chosen separately in
// DrawQuoteStateMark, where the data's kind outranks the state, so the two orders differ.
CString MeasuredMark(int nState, int nFlag, BOOL bMarkFlag, int nFieldKind, const CDataKind& kind)
{
    if (bMarkFlag && (nState == '4' || nState == '6' || nState == '8') && nFieldKind != kTradeSideFieldKind)
        return "*";
    if (bMarkFlag && (nState == '5' || nState == '9'))
        return "#";
    if (kind.bEod)
        return "e";
    if (kind.bDelay)
        return "d";
    if (kind.bClosed)
        return "c";
    // Arrows, even marks, "!" and "s" share the width of "s"; a flagged trade-side field gets the
    // width of its star instead.
    return nFieldKind != kTradeSideFieldKind || !IsFlagged(nFlag) ? "s" : "*";
}

// The uncached measure of the earlier routines.
CSize UncachedTextSize(CDC* pDC, CFontRef* pFont, const CString& strText)
{
    // With a font the measure is the font's own; without one it depends on the font currently
    // selected in the DC.
    if (pFont != NULL)
        return pFont->DoCalcTextSize(pDC, strText);
    return strText.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(strText);
}

// The earlier routines draw with this system's own primitives and measure
// without the cache.
constexpr BOOL kEarlierForm = TRUE;

// Draws one box per character of strText: 'U' an up arrow, 'D' a down arrow, 'E' an even mark. Any
// other character keeps its box empty, so later ticks do not shift. The result is an empty string
// on every path, whether or not marks were drawn.
CString DrawTrendMarksIn(CDC* pDC, CFontRef* pFont, CRect rc, const CString& strText, COLORREF crNormal,
                         COLORREF crUp, COLORREF crDown, BOOL bEarlier)
{
    if (pDC == NULL || strText.IsEmpty() || rc.IsRectEmpty())
        return CString();
    const CMarkFont font(pDC, pFont);
    const CSize sizeMark = bEarlier ? UncachedTextSize(pDC, pFont, "s") : CalcCellTextSize(pDC, pFont, "s");
    const int w = sizeMark.cx;
    if (w <= 0)
        return CString();
    // Twelve boxes end at the right edge: in a cell from 0 to 100 with boxes of 6, the first
    // starts at 28. A shorter string starts at the same place and leaves the right side free. A
    // narrow cell starts at its left edge instead.
    const int x = std::max(rc.right - kTrendMarks * w, static_cast<int>(rc.left));
    const int yEven = bEarlier ? rc.top : rc.top + (rc.Height() - sizeMark.cy) / 2;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const int xBox = x + i * w;
        // Ticks that do not fit are dropped from the end of the string: a cell 50 wide shows eight
        // boxes of 6, as a ninth would end at 54.
        if (xBox + w > rc.right)
            break;
        const char ch = strText[i];
        if (ch == 'D' || ch == 'U') {
            const BOOL bUp = ch == 'U';
            if (bEarlier)
                DrawUpDownArrow(pDC, bUp, bUp ? crUp : crDown, xBox, rc.top, w, sizeMark.cy, rc.Height());
            else
                CDrawFunc::DrawArrow(pDC, bUp, bUp ? crUp : crDown, xBox, rc.top, w, sizeMark.cy, rc.Height());
        } else if (ch == 'E') {
            if (bEarlier)
                DrawEqualMark(pDC, crNormal, xBox, yEven, w, sizeMark.cy);
            else
                CDrawFunc::DrawEven(pDC, crNormal, xBox, yEven, w, sizeMark.cy);
        }
    }
    return CString();
}

// The bar's parts; FALSE when there is no bar.
BOOL RatioBarParts(CRect rc, double dLeftPct, double dRightPct, CRect* pBar, CRect* pLeft, CRect* pRight,
                   BOOL* pEmpty)
{
    if (rc.IsRectEmpty())
        return FALSE;
    *pBar = CRect(rc.left + 2, rc.top + 3, rc.right - 2, rc.bottom - 4);
    if (pBar->Width() <= 0)
        return FALSE;
    *pLeft = CRect(rc.left + 3, rc.top + 4, rc.right - 3, rc.bottom - 5);
    *pRight = *pLeft;
    // Percentages become hundredths of a percent, so 100 percent is 10000.
    const double dLeft = dLeftPct * 100;
    const double dRight = dRightPct * 100;
    *pEmpty = dLeft == 0 && dRight == 0;
    if (*pEmpty) {
        // SetRectEmpty marks a part as not to be drawn; FillParts skips empty rectangles.
        pLeft->SetRectEmpty();
        pRight->SetRectEmpty();
    } else if (dLeft >= 10000) {
        pRight->SetRectEmpty();
    } else if (dRight >= 10000) {
        pLeft->SetRectEmpty();
    } else {
        // The split follows the left share alone and the right part takes the rest, even if the
        // two shares do not add up to 100. For a cell from 0 to 104 the frame is 100 wide and the
        // parts run from 3 to 101; a left share of 40 gives 99 * 0.4 + 3 = 42.6, so the split
        // falls at 42.
        const int x = static_cast<int>((pBar->Width() - 1) * dLeft / 10000 + pLeft->left);
        pLeft->right = x;
        pRight->left = x;
    }
    return TRUE;
}

void FillParts(CDC* pDC, const CRect& rcLeft, COLORREF crLeft, const CRect& rcRight, COLORREF crRight)
{
    // FillSolidRect leaves its colour behind as the DC's background colour, which would show
    // behind text drawn later in opaque mode.
    const COLORREF crOld = pDC->GetBkColor();
    if (!rcLeft.IsRectEmpty())
        pDC->FillSolidRect(&rcLeft, crLeft);
    if (!rcRight.IsRectEmpty())
        pDC->FillSolidRect(&rcRight, crRight);
    pDC->SetBkColor(crOld);
}

void DrawRatioBarIn(CDC* pDC, CRect rc, COLORREF crLeft, double dLeftPct, COLORREF crRight, double dRightPct,
                    COLORREF crBack, BOOL bNoBackFill, BOOL bEarlier)
{
    CRect rcBar, rcLeft, rcRight;
    BOOL bEmpty = FALSE;
    if (pDC == NULL || !RatioBarParts(rc, dLeftPct, dRightPct, &rcBar, &rcLeft, &rcRight, &bEmpty))
        return;
    const COLORREF crOld = pDC->GetBkColor();
    // Only a bar with both shares at 0 gets a filled background; with bNoBackFill it shows just
    // its frame.
    if (bEmpty && !bNoBackFill)
        pDC->FillSolidRect(&rcBar, crBack);
    pDC->SetBkColor(crOld);
    if (bEarlier) {
        CBrush brush(crBack);
        pDC->FrameRect(&rcBar, brush);
    } else {
        CDrawFunc::DrawChartBorder(pDC, rcBar, crBack, 1);
    }
    // The parts lie one pixel inside the frame, so filling them last does not cover it.
    FillParts(pDC, rcLeft, crLeft, rcRight, crRight);
}

// A UTF-8 character of three bytes from a lead byte of 0xE0 to 0xEF: the
// double-byte characters of the old code pages.
BOOL IsFullWidthPair(const CString& str)
{
    // Left(3) and Mid(3) in DrawSymbolName rely on this exact length: two characters of three
    // bytes each.
    if (str.GetLength() != 6)
        return FALSE;
    for (int i = 0; i < 6; i += 3) {
        const auto lead = static_cast<unsigned char>(str[i]);
        if ((lead & 0xF0) != 0xE0 || (static_cast<unsigned char>(str[i + 1]) & 0xC0) != 0x80
            || (static_cast<unsigned char>(str[i + 2]) & 0xC0) != 0x80)
            return FALSE;
    }
    return TRUE;
}

} // namespace

// Draws at most one mark at the right of rc and returns what is left for the text. The room is
// given up even when no mark is drawn in the end, for instance without a compare price; rc comes
// back whole only when there is no DC or the mark does not fit.
CRect DrawQuoteStateMark(CDC* pDC, CFontRef* pFont, CColorSet* pColors, CRect rc, int nState, int nFlag, int nPrice,
                         int nComparePrice, COLORREF crNormal, COLORREF crUp, COLORREF crDown, int nExchID, int nAuth,
                         BOOL, BOOL bMarkFlag, int nFieldKind)
{
    if (pDC == NULL)
        return rc;
    const CMarkFont font(pDC, pFont);
    const CDataKind kind = DataKindOf(nExchID, nAuth);
    const int nMark = CalcCellTextSize(pDC, pFont, MeasuredMark(nState, nFlag, bMarkFlag, nFieldKind, kind)).cx;
    CRect rcMark;
    if (!TakeMarkRoom(&rc, nMark, &rcMark))
        return rc;
    // The setting is looked up only for states '6' and '3'.
    const BOOL bSimulated = (nState == '6' || nState == '3') && ShowsSimulated();
    if (DrawDataKindMark(pDC, kind, rcMark, pColors))
        return rc;
    // The first condition that holds wins, so a starred state never shows an arrow. Trade-side
    // fields skip this star and take theirs from the flag below.
    if (bMarkFlag && nFieldKind != kTradeSideFieldKind
               && (nState == '4' || nState == '7' || nState == '8' || bSimulated)) {
        DrawMarkText(pDC, "*", rcMark, ColorOf(pColors, kStarColor));
    } else if (nFieldKind == kTradeSideFieldKind && IsFlagged(nFlag)) {
        DrawMarkText(pDC, "*", rcMark, ColorOf(pColors, kStarColor));
    } else if (nState == '1') {
        DrawMarkText(pDC, "s", rcMark, crNormal);
    } else if (nState == '2') {
        // Without a compare price above 0 there is no direction to show. States '5' and '9' are
        // kept out so that they end at "#", or at nothing without the mark flag.
        DrawMarkText(pDC, "!", rcMark, ColorOf(pColors, kWarningColor));
    } else if (nState != '5' && nState != '9' && nComparePrice > 0) {
        const CSize sizeDigit = CalcCellTextSize(pDC, pFont, "8");
        if (nPrice == nComparePrice) {
            // The even mark is given the height of the font, or of a digit without one, and is
            // centred in the cell.
            const int nEvenHeight = pFont != NULL ? pFont->GetHeight() : sizeDigit.cy;
            const int cx = CalcCellTextSize(pDC, pFont, "s").cx;
            CDrawFunc::DrawEven(pDC, crNormal, rcMark.left, rcMark.top + (rcMark.Height() - nEvenHeight) / 2, cx,
                nEvenHeight);
        } else {
            // A price of 105 against 100 gives an up arrow in crUp, 95 a down arrow in crDown.
            const BOOL bUp = nPrice > nComparePrice;
            CDrawFunc::DrawArrow(pDC, bUp, bUp ? crUp : crDown, rcMark.left, rcMark.top, nMark, sizeDigit.cy,
                rcMark.Height());
        }
    } else if (bMarkFlag && (nState == '5' || nState == '9')) {
        DrawMarkText(pDC, "#", rcMark, ColorOf(pColors, kStarColor));
    }
    return rc;
}

// Differs from DrawQuoteStateMark in that it has no flag or field kind, measures without the cache
// and draws arrows and even marks with DrawUpDownArrow and DrawEqualMark.
CRect DrawQuoteStateMark2(CDC* pDC, CFontRef* pFont, CColorSet* pColors, CRect rc, int nState, int nPrice,
                          int nComparePrice, COLORREF crNormal, COLORREF crUp, COLORREF crDown, int nExchID, int nAuth,
                          int, BOOL bMarkFlag)
{
    if (pDC == NULL)
        return rc;
    const CMarkFont font(pDC, pFont);
    // Outside trading hours the data's kind is not told.
    const CDataKind kind = CExchAuthUtil::IsInTradingTime(nState) ? DataKindOf(nExchID, nAuth) : CDataKind();
    const BOOL bSimulated = (nState == '6' || nState == '3') && ShowsSimulated();
    // The room follows the state first and the data's kind second, while the drawing below puts
    // the kind first: an "e" may stand in the room measured for a "*".
    CString strMeasured = "s";
    if (nState == '4' || nState == '7' || nState == '8' || bSimulated)
        strMeasured = "*";
    else if (nState == '5' || nState == '9')
        strMeasured = "#";
    else if (kind.bEod)
        strMeasured = "e";
    else if (kind.bDelay)
        strMeasured = "d";
    else if (kind.bClosed)
        strMeasured = "c";
    const int nMark = UncachedTextSize(pDC, pFont, strMeasured).cx;
    CRect rcMark;
    if (!TakeMarkRoom(&rc, nMark, &rcMark))
        return rc;
    if (DrawDataKindMark(pDC, kind, rcMark, pColors))
        return rc;
    if (nState == '1') {
        DrawMarkText(pDC, "s", rcMark, crNormal);
    } else if (nState == '2') {
        DrawMarkText(pDC, "!", rcMark, ColorOf(pColors, kWarningColor));
    } else if (nState == '4' || nState == '8' || nState == '5' || nState == '9') {
        // Without the mark flag these states keep their room and show nothing.
        if (bMarkFlag)
            DrawMarkText(pDC, nState == '5' || nState == '9' ? "#" : "*", rcMark, ColorOf(pColors, kStarColor));
    } else if (nState == '7' || bSimulated) {
        // State '7' and simulated quotes get their star without regard to bMarkFlag, unlike '4'
        // and '8' above.
        DrawMarkText(pDC, "*", rcMark, ColorOf(pColors, kStarColor));
    } else if (nComparePrice > 0) {
        // Reached by states that have no mark of their own, including '6' and '3' while simulated
        // quotes are not shown.
        if (nPrice == nComparePrice) {
            const int nEvenHeight = pFont != NULL ? pFont->GetHeight() : UncachedTextSize(pDC, pFont, "8").cy;
            DrawEqualMark(pDC, crNormal, rcMark.left, rcMark.top, UncachedTextSize(pDC, pFont, "s").cx, nEvenHeight);
        } else {
            const BOOL bUp = nPrice > nComparePrice;
            DrawUpDownArrow(pDC, bUp, bUp ? crUp : crDown, rcMark.left, rcMark.top, nMark,
                UncachedTextSize(pDC, pFont, "8").cy, rcMark.Height());
        }
    }
    return rc;
}

// Flag '2' draws an up arrow and flag '1' a down arrow. Unlike the state marks, it gives up room
// only when it really draws, so in all other cases the text keeps the full rectangle.
CRect DrawLimitArrow(CDC* pDC, CFontRef* pFont, CRect rc, int nState, COLORREF, COLORREF crUp, COLORREF crDown,
                     int nExchID, int nAuth, int nFlag)
{
    if (pDC == NULL || DataKindOf(nExchID, nAuth).Any())
        return rc;
    // The arrow yields to these states, to simulated quotes and, by the test above, to data that
    // is not live.
    static constexpr int kMarkedStates[] = {'4', '7', '8', '1', '2', '5', '9'};
    if (std::find(std::begin(kMarkedStates), std::end(kMarkedStates), nState) != std::end(kMarkedStates)
        || ((nState == '6' || nState == '3') && ShowsSimulated()) || !IsFlagged(nFlag))
        return rc;
    const CMarkFont font(pDC, pFont);
    const CSize sizeMark = CalcCellTextSize(pDC, pFont, "s");
    CRect rcMark;
    if (!TakeMarkRoom(&rc, sizeMark.cx, &rcMark))
        return rc;
    const BOOL bUp = nFlag == '2';
    CDrawFunc::DrawArrow(pDC, bUp, bUp ? crUp : crDown, rcMark.left, rcMark.top, rcMark.Width(),
        CalcCellTextSize(pDC, pFont, "8").cy, rcMark.Height());
    return rc;
}

CRect DrawStateFieldMarks(CStockKey* pKey, BOOL bShowMarks, int nFieldID, CDC* pDC, CFontRef* pFont, CRect rc,
                          CColorSet* pColors, CString* pText, int nValue, BOOL bMarkFlag)
{
    // Without a value, or with the "--" placeholder as text, the cell gets neither a mark nor a
    // limit background.
    if (pKey == NULL || pDC == NULL || nValue == kNoValue || (pText != NULL && *pText == "--"))
        return rc;
    const int nState = pKey->GetField(872);
    const int nFlag = pKey->GetField(826);
    const int nExchID = pKey->GetExchID();
    const int nAuth = pKey->GetField(714);
    const COLORREF crNormal = ColorOf(pColors, 21);
    const COLORREF crUp = ColorOf(pColors, 28);
    const COLORREF crDown = ColorOf(pColors, 29);
    // Field 228 is compared with field 867 for its arrow and, being passed as the trade-side kind,
    // shows a star when field 826 is '1' or '2'.
    if (bShowMarks && nFieldID == 228) {
        rc = DrawQuoteStateMark(pDC, pFont, pColors, rc, nState, nFlag, pKey->GetField(228), pKey->GetField(867),
            crNormal, crUp, crDown, nExchID, nAuth, TRUE, bMarkFlag, kTradeSideFieldKind);
    } else if (bShowMarks && nFieldID == 848) {
        // The flag is taken from the first character of the field's text. The cast to unsigned
        // char keeps a byte above 127 from turning negative, and an empty text gives 0, which
        // draws no arrow.
        CString strFlag;
        pKey->GetFieldString(826, strFlag, 0);
        rc = DrawLimitArrow(pDC, pFont, rc, nState, crNormal, crUp, crDown, nExchID, nAuth,
            strFlag.IsEmpty() ? 0 : static_cast<unsigned char>(strFlag[0]));
    }
    // The DC is left opaque with the limit colour on return, so that the text drawn next gets this
    // background; the caller has to put mode and colour back. This applies to any nFieldID and
    // does not depend on bShowMarks. Field 10 is tested first and wins if both fields hold the
    // value.
    if (nValue == pKey->GetField(10)) {
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(ColorOf(pColors, kLimitUpBack));
    } else if (nValue == pKey->GetField(11)) {
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(ColorOf(pColors, kLimitDownBack));
    }
    return rc;
}

CString DrawTrendMarks(CDC* pDC, CFontRef* pFont, CRect rc, const CString& strText, COLORREF crNormal,
                       COLORREF crUp, COLORREF crDown)
{
    return DrawTrendMarksIn(pDC, pFont, rc, strText, crNormal, crUp, crDown, !kEarlierForm);
}

// The earlier form puts even marks at the top of the cell, where DrawTrendMarks centres them.
CString DrawTrendMarks2(CDC* pDC, CFontRef* pFont, CRect rc, const CString& strText, COLORREF crNormal,
                        COLORREF crUp, COLORREF crDown)
{
    return DrawTrendMarksIn(pDC, pFont, rc, strText, crNormal, crUp, crDown, kEarlierForm);
}

void DrawRatioBar(CDC* pDC, CRect rc, COLORREF crLeft, double dLeftPct, COLORREF crRight, double dRightPct,
                  COLORREF crBack, BOOL bNoBackFill)
{
    DrawRatioBarIn(pDC, rc, crLeft, dLeftPct, crRight, dRightPct, crBack, bNoBackFill, !kEarlierForm);
}

// Same geometry as DrawRatioBar; the frame comes from FrameRect instead of CDrawFunc.
void DrawRatioBar2(CDC* pDC, CRect rc, COLORREF crLeft, double dLeftPct, COLORREF crRight, double dRightPct,
                   COLORREF crBack, BOOL bNoBackFill)
{
    DrawRatioBarIn(pDC, rc, crLeft, dLeftPct, crRight, dRightPct, crBack, bNoBackFill, kEarlierForm);
}

// Positive and negative values both grow from the left edge and are told apart by colour alone, on
// one scale shared by both signs.
void DrawSignedBarCell(CDC* pDC, IQuoteCellValues* pCalc, CRect rc, COLORREF crPos, COLORREF crNeg, int nValue,
                       COLORREF crBack)
{
    if (pDC == NULL || rc.IsRectEmpty())
        return;
    const CRect rcBar = BarRect(rc);
    if (rcBar.IsRectEmpty() || nValue == kNoValue)
        return;
    // These stay 0 when FieldRange has no rows; then just the background is painted, plus a sign
    // for a value other than 0.
    int nMin = 0;
    int nMax = 0;
    FieldRange(pCalc, TRUE, &nMin, &nMax);
    // The larger distance from 0 fills the whole width. With a range of -200 to 500 and a bar 50
    // wide, a value of -100 takes 10 pixels in crNeg.
    const long long nScale = std::max(std::llabs(nMin), std::llabs(nMax));
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(&rcBar, crBack);
    // A range of nothing but zeros draws no bar rather than dividing by it.
    if (nScale > 0 && nValue <= 0 && nMin < 0 && nValue >= nMin) {
        const int nWidth = ShareOf(rcBar.Width(), -nValue, static_cast<int>(nScale));
        pDC->FillSolidRect(CRect(rcBar.left, rcBar.top, rcBar.left + nWidth, rcBar.bottom), crNeg);
    } else if (nScale > 0 && nValue > 0 && nValue <= nScale) {
        const int nWidth = ShareOf(rcBar.Width(), nValue, static_cast<int>(nScale));
        pDC->FillSolidRect(CRect(rcBar.left, rcBar.top, rcBar.left + nWidth, rcBar.bottom), crPos);
    }
    // Restored before the sign is drawn, so that in opaque mode the sign stands on the caller's
    // background colour and not on the bar's.
    pDC->SetBkColor(crOld);
    DrawOutOfRangeSign(pDC, rcBar, nValue < nMin, nValue > nScale);
}

void DrawRangeBarCell(CDC* pDC, IQuoteCellValues* pCalc, CRect rc, COLORREF crBar, COLORREF, int nValue)
{
    // A value of 0 leaves the cell untouched, without even a background.
    if (pDC == NULL || rc.IsRectEmpty() || nValue == 0)
        return;
    const CRect rcBar = BarRect(rc);
    if (rcBar.IsRectEmpty() || nValue == kNoValue)
        return;
    int nMin = 0;
    int nMax = 0;
    FieldRange(pCalc, FALSE, &nMin, &nMax);
    // Starts as the full bar, so a value outside the range fills the cell and gets a sign as well.
    // Inside it, 100 of a maximum of 400 fills 15 of 60 pixels.
    CRect rcFill = rcBar;
    // An upper bound of 0 with the value in range fills the cell: nothing to divide by.
    if (nMin <= nValue && nValue <= nMax && nMax != 0)
        rcFill.right = rcBar.left + ShareOf(rcBar.Width(), nValue, nMax);
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(&rcFill, crBar);
    pDC->SetBkColor(crOld);
    DrawOutOfRangeSign(pDC, rcBar, nValue < nMin, nValue > nMax);
}

void FillCellBackground(CWnd*, CDC* pDC, CColorSet* pColors, CFontRef*, CStockKey*, CRect rc)
{
    // Without a colour set nothing is filled, whereas ColorOf would give black. The fill covers
    // the whole rectangle, so it must come before the cell's text.
    if (pDC == NULL || pColors == NULL || rc.IsRectEmpty())
        return;
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(&rc, pColors->GetColor(kMarkedBack));
    pDC->SetBkColor(crOld);
}

// May change the caller's text: a two-character name of the listed symbol types gets a full-width
// space in the middle, growing from 6 bytes to 9. A second call then finds 9 bytes and adds
// nothing more.
void DrawSymbolName(CDC* pDC, CStockKey* pKey, int, CRect rc, CString* pText, int nAlign, BOOL bSpread)
{
    if (pDC == NULL || pText == NULL)
        return;
    static constexpr int kSpreadTypes[] = {1, 2, 3, 4, 11, 12};
    if (pKey != NULL && bSpread && IsFullWidthPair(*pText)
        && std::find(std::begin(kSpreadTypes), std::end(kSpreadTypes), pKey->GetSymbolType())
               != std::end(kSpreadTypes))
        *pText = pText->Left(3) + "\xE3\x80\x80" + pText->Mid(3);
    // DT_NOPREFIX prints an "&" in a name as it is instead of underlining the next letter, and a
    // name that is too long ends in an ellipsis.
    pDC->DrawText(*pText, &rc,
        static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
