// The price series of the main chart: candles, bars or a close line, and the
// area a tick on the last bar repaints.
#include "charts/TAObj.h"

#include "panes/tick/TADataSeries.h"

#include <vector>

namespace {

constexpr int COLOR_BACK = 0;
constexpr int COLOR_CLOSE_LINE = 21;
constexpr int COLOR_BAR = 275;
constexpr int COLOR_UP = 257;
constexpr int COLOR_DOWN = 277;
constexpr int WIDE_WICK = 11;

// Also rejects the zeroed slots behind the data, which would otherwise be drawn as bars at price
// 0.
BOOL IsDrawable(const MUHistData& bar)
{
    return bar.lOpen >= 1 && bar.lHigh >= 1 && bar.lLow >= 1 && bar.lClose >= 1;
}

COLORREF HalfTone(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
        (GetBValue(a) + GetBValue(b)) / 2);
}

// A slot wholly outside what the DC may paint needs no drawing calls.
BOOL SlotVisible(const CRect& rcClip, int nLeft, int nRight)
{
    return nRight >= rcClip.left && nLeft <= rcClip.right;
}

// What may be painted: the DC's clip, within the pass's paint rectangle.
CRect PaintableOf(CDC* pDC, const CRect& rcPaint)
{
    CRect rc(0, 0, 0, 0);
    if (::GetClipBox(pDC->GetSafeHdc(), &rc) == NULLREGION)
        rc.SetRectEmpty();
    // An empty paint rectangle sets no limit; one that misses the clip leaves nothing to paint.
    if (!rcPaint.IsRectEmpty() && !rc.IntersectRect(&rc, &rcPaint))
        rc.SetRectEmpty();
    return rc;
}

} // namespace

// Hands the shared pointer back along with the raw array: the caller has to hold pMain for as long
// as it reads the bars, because that keeps the set alive.
const MUHistData* CTAObj::SeriesBars(CDC* pDC, CModeData* pModeData, std::shared_ptr<CTADataSeries>& pMain) const
{
    if (pDC == NULL || pModeData == NULL)
        return NULL;
    pMain = GetMainDataSet();
    return pMain ? pMain->GetBars() : NULL;
}

void CTAObj::DrawBars(CDC* pDC, CStockAttr*, CModeData* pModeData, CRect rcPlot, int nStyle, int nFirst, int nLast,
    double dHigh, double dLow, int nBarWidth, BOOL bLog)
{
    std::shared_ptr<CTADataSeries> pMain;
    const MUHistData* pBars = SeriesBars(pDC, pModeData, pMain);
    if (pBars == NULL)
        return;
    const int nWindowEnd = pMain->GetCount() + pMain->GetStart();
    // Index of the record before the last: with 100 look-back and 50 shown records the last is 149
    // and this is 148.
    const int nBeforeLast = pMain->GetCount() + pMain->GetExtra() - 2;
    const BOOL bOneRecord = pMain->GetExtra() <= 1;
    const CRect rcClip = PaintableOf(pDC, m_rcPaint);
    const int nPitch = nLast >= nFirst ? rcPlot.Width() / (nLast - nFirst + 1) : 0;
    if (nPitch <= 0)
        return;
    for (int i = nFirst; i <= nLast; ++i) {
        if (i < 0 || i >= nWindowEnd || i >= pMain->GetCapacity() || !IsDrawable(pBars[i]))
            continue;
        const MUHistData& bar = pBars[i];
        const COLORREF crColor = nStyle == 1 ? GetColor(bar.lOpen < bar.lClose ? COLOR_UP : COLOR_DOWN)
                                             : GetColor(COLOR_BAR);
        const BOOL bUp = bar.lClose >= bar.lOpen;
        const int x = IndexToX(rcPlot, i, nFirst, nLast);
        const int nBodyLeft = x - nBarWidth / 2;
        const int nBodyRight = nBodyLeft + nBarWidth;
        // The area a tick repaints runs from the record before the last to the right edge, or
        // spans the single body if there is one record. It is set ahead of the visibility test, so
        // a pass that paints another part still updates it.
        if (bOneRecord)
            m_rcLastBar.SetRect(nBodyLeft, rcPlot.top, nBodyRight, rcPlot.bottom);
        else if (i == nBeforeLast)
            m_rcLastBar.SetRect(nBodyLeft, rcPlot.top, rcPlot.right, rcPlot.bottom);
        if (!SlotVisible(rcClip, nBodyLeft, nBodyRight))
            continue;
        CRect rcBody(nBodyLeft, rcPlot.top, nBodyRight, rcPlot.bottom);
        int nHighY = 0;
        int nLowY = 0;
        CalcBarCoords(bar, rcPlot, dHigh, dLow, &rcBody, &nHighY, &nLowY, bLog);
        // CalcBarCoords writes the plot's left and right into the rectangle, so the body's own
        // edges have to be put back before drawing.
        rcBody.left = nBodyLeft;
        rcBody.right = nBodyRight;
        DrawBar(pDC, rcBody, nHighY, nLowY, nStyle, crColor, bUp);
    }
}

// Draws the wick first, then the style's body over it: style 2 adds a tick at the close, style 1 a
// filled body, and other styles leave just the high-low line.
void CTAObj::DrawBar(CDC* pDC, CRect rcBody, int nWickTop, int nWickBottom, int nStyle, COLORREF crColor,
    BOOL bUp) const
{
    CPen pen(PS_SOLID, 1, crColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // FillSolidRect changes the DC's background colour, so it is saved here and restored at the
    // end.
    const COLORREF crOldBack = pDC->GetBkColor();
    const int cx = (rcBody.left + rcBody.right) / 2;
    const int nWidth = rcBody.Width();
    if (nWidth < WIDE_WICK) {
        // LineTo leaves out its end point, hence the extra pixel to reach the low.
        DrawLine(pDC, CPoint(cx, nWickTop), CPoint(cx, nWickBottom + 1));
    } else {
        // A body 25 wide gives nHalf 2 and a wick 4 pixels wide, so the wick grows with the bar.
        const int nHalf = nWidth / WIDE_WICK;
        pDC->FillSolidRect(cx - nHalf, nWickTop, 2 * nHalf, nWickBottom + 1 - nWickTop, crColor);
    }
    if (nStyle == 2) {
        // The body rectangle is normalised with the higher price on top, so the close is the top
        // of a rising bar and the bottom of a falling one.
        const int y = bUp ? rcBody.top : rcBody.bottom;
        DrawLine(pDC, CPoint(cx, y), CPoint(rcBody.right, y));
    } else if (nStyle == 1) {
        // Gives a bar that opened and closed at the same height one visible pixel row.
        rcBody.bottom += 1;
        pDC->FillSolidRect(&rcBody, crColor);
        // A rising body gets a softer inside within a one-pixel border; below three pixels either
        // way there would be no inside left.
        if (bUp && rcBody.Height() > 2 && rcBody.Width() > 2) {
            CRect rcInner = rcBody;
            rcInner.DeflateRect(1, 1);
            pDC->FillSolidRect(&rcInner, HalfTone(GetColor(COLOR_BACK), crColor));
        }
    }
    pDC->SetBkColor(crOldBack);
    // The old pen goes back before the local one is destroyed, since a GDI pen must not be deleted
    // while selected.
    pDC->SelectObject(pOldPen);
}

void CTAObj::DrawCloseLine(CDC* pDC, CStockAttr*, CModeData* pModeData, CRect rcPlot, int nFirst, int nLast,
    double dHigh, double dLow, int nBarWidth, int nPenWidth, BOOL bLog)
{
    std::shared_ptr<CTADataSeries> pMain;
    const MUHistData* pBars = SeriesBars(pDC, pModeData, pMain);
    if (pBars == NULL)
        return;
    const int nBarEnd = pMain->GetCount() + pMain->GetExtra();
    // Collecting the drawable records first lets a segment bridge empty slots: if record 12 has no
    // price, 11 is joined straight to 13.
    std::vector<int> arIndex;
    for (int i = nFirst; i <= nLast; ++i) {
        if (i >= 0 && i < nBarEnd && i < pMain->GetCapacity() && IsDrawable(pBars[i]))
            arIndex.push_back(i);
    }
    CPen pen(PS_SOLID, nPenWidth, GetColor(COLOR_CLOSE_LINE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CRect rcClip = PaintableOf(pDC, m_rcPaint);
    // An index into the bars, not a position in arIndex: with a last drawable record of 149 the
    // repaint area starts at 147.
    const int nLastMarked = arIndex.empty() ? -1 : arIndex.back() - 2;
    for (size_t k = 0; k < arIndex.size(); ++k) {
        const int i = arIndex[k];
        // The last record has no successor and is joined to itself.
        const int j = k + 1 < arIndex.size() ? arIndex[k + 1] : i;
        const CPoint ptFrom(IndexToX(rcPlot, i, nFirst, nLast), ValueToY(pBars[i].lClose, rcPlot, dHigh, dLow, bLog));
        const CPoint ptTo(IndexToX(rcPlot, j, nFirst, nLast), ValueToY(pBars[j].lClose, rcPlot, dHigh, dLow, bLog));
        const int nSlotLeft = ptFrom.x - nBarWidth / 2;
        if (nBarEnd <= 1)
            m_rcLastBar.SetRect(nSlotLeft, rcPlot.top, rcPlot.right, rcPlot.bottom);
        else if (i == nLastMarked)
            m_rcLastBar.SetRect(nSlotLeft, rcPlot.top, rcPlot.right, rcPlot.bottom);
        else
            m_rcLastBar.right = rcPlot.right;
        // Widened by the pen width, because a thick line paints beyond its end points.
        if (SlotVisible(rcClip, ptFrom.x - nPenWidth, ptTo.x + nPenWidth))
            DrawLine(pDC, ptFrom, ptTo);
    }
    pDC->SelectObject(pOldPen);
}

void CTAObj::DrawLine(CDC* pDC, CPoint ptFrom, CPoint ptTo)
{
    pDC->MoveTo(ptFrom);
    pDC->LineTo(ptTo);
}
