/*
 * Paints the chart's time and price axes: texts, tick marks, grid lines and the base line. In
 * minute mode the sessions are first turned into label texts, the texts are then fitted by
 * measured width, and drawing comes last; in tick mode the labels come straight from the recorded
 * trades. The price axes take their values from m_nPriceLabel and map them to y through the scale
 * built on m_nMaxPrice and m_nMinPrice, so those members must be filled before painting. Painting
 * also leaves the drawn high and low and the base line's y in members.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const int kColorBackground = 20;
const int kColorGrid = 73;
const int kColorAxisText = 74;
const int kColorBaseLine = 90;
const int kColorFlat = 27;
const int kColorUp = 28;
const int kColorDown = 29;
const int kColorLimitUpText = 347;
const int kColorLimitUpBack = 31;
const int kColorLimitDownText = 348;
const int kColorLimitDownBack = 33;
const int kSecondsPerHour = 3600;

} // namespace

// Walks the sessions hour by hour and returns the index of the last joined label, or -1 when none
// was joined. Sessions 9:00-11:30 and 13:00-15:00 give "9", "10", "11", "11:30/13:00", "14", "15"
// and return 3.
int CTickChartWnd::BuildTimeLabels(std::vector<TimeLabel>* pLabels)
{
    pLabels->clear();
    const int nSessions = static_cast<int>(std::min(m_arrTradeStart.GetSize(), m_arrTradeEnd.GetSize()));
    const int nExt = GetCloseExtension(GetStockKey(), GetModeData());
    CString strHeld;
    int nPendingHour = 0;
    int nPendingMinute = 0;
    int nBoundary = -1;
    auto add = [pLabels](int h, int m, const CString& text) { pLabels->push_back({h, m, text}); };
    for (int s = 0; s < nSessions; ++s) {
        const BOOL bLast = s == nSessions - 1;
        const int nStart = static_cast<int>(m_arrTradeStart[s]);
        // The extension counts in minutes and shortens only the last session: an end of 48900
        // (13:35) with an extension of 5 becomes 48600 (13:30).
        const int nEnd = static_cast<int>(m_arrTradeEnd[s]) - (bLast ? nExt * 60 : 0);
        const int sh = nStart / kSecondsPerHour;
        const int sm = nStart / 60 % 60;
        const int eh = nEnd / kSecondsPerHour;
        const int em = nEnd / 60 % 60;
        for (int h = sh; h <= eh; ++h) {
            // Only a session's first and last hours can carry minutes, so a start at 8:45 is
            // followed by 9:00, not 9:45. If both fall in the same hour, a non-zero start minute
            // wins.
            const int m = h == sh && sm != 0 ? sm : h == eh && em != 0 ? em : 0;
            CString text;
            // Midnight drops a held session end, so "24" stands alone and is not joined to the
            // text before it.
            if (h % 24 == 0 && m == 0) {
                text = "24";
                strHeld.Empty();
            } else {
                text.Format("%d:%02d", h % 24, m);
            }
            // The joined label stands at the time of the earlier session's end, and the reopening
            // hour gets no label of its own.
            if (!strHeld.IsEmpty() && strHeld != text) {
                CString joined;
                joined.Format("%s/%s", strHeld.GetString(), text.GetString());
                strHeld.Empty();
                // An end such as 11:30 gets a plain "11" put in before it, because that hour was
                // held back and would otherwise have no entry.
                if (nPendingMinute != 0) {
                    CString hour;
                    hour.Format("%d", nPendingHour % 24);
                    add(nPendingHour, 0, hour);
                }
                add(nPendingHour, nPendingMinute, joined);
                nBoundary = static_cast<int>(pLabels->size()) - 1;
                continue;
            }
            // The end of any session but the last is held here until the next session's first text
            // is known, since the two share one label.
            if (h == eh && !bLast) {
                strHeld = text;
                nPendingHour = eh;
                nPendingMinute = em;
                break;
            }
            // A close off the hour yields two entries: 13:30 adds "13" at 13:00 and then "13:30".
            if (h == eh && m != 0) {
                CString hour;
                hour.Format("%d", h % 24);
                add(h, 0, hour);
            }
            // Shortening waits until here because a held or joined text needs the long form,
            // "13:00" rather than "13". Midnight is left out, as h % 24 would turn "24" into "0".
            if (m == 0 && text != "24")
                text.Format("%d", h % 24);
            add(h, m, text);
        }
    }
    return nBoundary;
}

// Text is measured with whatever font the DC holds, so the chart font is selected before any
// measuring, and each return after that must put the old font back.
void CTickChartWnd::DrawMinTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel)
{
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    if (pDC == NULL || pColors == NULL || !GetChartFont(&pFont, FALSE))
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize zero = pDC->GetTextExtent("0");
    if (rcPanel.Width() < 2 * zero.cx || rcPanel.Height() < zero.cy) {
        pDC->SelectObject(pOld);
        return;
    }
    // The indent must come before placement, so that labels, grid lines and tick marks all use the
    // same plot area. rcPanel is a copy, and the caller's rectangle does not move.
    IndentPlotRects(&rcPanel, NULL, NULL, NULL);
    std::vector<int> grid;
    const std::vector<PlacedTimeLabel> placed = PlaceMinTimeLabels(pDC, rcTime, rcPanel, &grid);
    const COLORREF crText = pColors->GetColor(kColorAxisText);
    const COLORREF crBack = pColors->GetColor(kColorBackground);
    const COLORREF crGrid = pColors->GetColor(kColorGrid);
    // Grid lines go first so that texts and tick marks lie on top. There can be more lines than
    // labels, since a label dropped for lack of room keeps its line.
    for (int x : grid)
        DrawPatternLine(pDC, x, rcPanel.top + 1, x, rcPanel.bottom, 0xAA, crGrid, crBack);
    for (const PlacedTimeLabel& label : placed) {
        DrawColoredText(pDC, label.strText, label.nLeft, rcTime.top, &rcTime, pFont, crText, crBack, 0);
        pDC->FillSolidRect(label.x, rcPanel.bottom, 1, zero.cy / 2, crText);
    }
    pDC->SelectObject(pOld);
}

// Places labels by priority: the last one, then the joined session label, then the others from
// left to right where they fit. The DC must already hold the chart font, because the widths
// measured here decide what is dropped.
std::vector<PlacedTimeLabel> CTickChartWnd::PlaceMinTimeLabels(
    CDC* pDC, CRect rcTime, CRect rcPanel, std::vector<int>* pGrid)
{
    std::vector<PlacedTimeLabel> placed;
    pGrid->clear();
    std::vector<TimeLabel> labels;
    const int nBoundary = BuildTimeLabels(&labels);
    if (labels.empty() || labels.back().strText.IsEmpty())
        return placed;
    // Labels closer than a digit read as one ("12:0013:00").
    const int nGap = std::max(static_cast<int>(pDC->GetTextExtent("0").cx), 3);
    auto xOf = [&](const TimeLabel& label) {
        return TimeToX(rcPanel.left, rcPanel.top, rcPanel.right, rcPanel.bottom,
            label.nHour * kSecondsPerHour + label.nMinute * 60, FALSE);
    };
    auto place = [&](const CString& str, int x, int left, int width) {
        placed.push_back({str, x, left, left + width});
    };

    const TimeLabel& last = labels.back();
    const int xLast = xOf(last);
    const CSize sizeLast = pDC->GetTextExtent(last.strText);
    // Centres the last label on its time but keeps it inside the strip: with xLast 500, width 30
    // and right edge 500, the left is min(485, 469) = 469 and the text ends at 499.
    const int nLastLeft = std::min(xLast - sizeLast.cx / 2, static_cast<int>(rcTime.right) - 1 - sizeLast.cx);
    pGrid->push_back(xLast);
    place(last.strText, xLast, nLastLeft, sizeLast.cx);

    int nBoundLeft = 0;
    int nBoundRight = 0;
    // A joined label that is also the last entry has been placed already, so it is left out here.
    if (nBoundary >= 0 && nBoundary < static_cast<int>(labels.size()) - 1) {
        const TimeLabel& bound = labels[static_cast<size_t>(nBoundary)];
        const int x = xOf(bound);
        const CSize size = pDC->GetTextExtent(bound.strText);
        // The joined label must end a full gap before the last one. At x 200 with width 60 and gap
        // 6 it spans 170 to 230, so nLastLeft must be at least 236. If it fails, both bounds stay
        // 0 and bBoundDrawn is FALSE.
        if (x - size.cx / 2 + size.cx + nGap <= nLastLeft) {
            nBoundLeft = x - size.cx / 2;
            nBoundRight = nBoundLeft + size.cx;
            place(bound.strText, x, nBoundLeft, size.cx);
        }
    }
    const BOOL bBoundDrawn = nBoundRight > nBoundLeft;
    // Starts far to the left, so the first label cannot fail against a neighbour that does not
    // exist.
    int nPrevRight = INT_MIN / 2;
    for (int j = 0; j + 1 < static_cast<int>(labels.size()); ++j) {
        const TimeLabel& label = labels[static_cast<size_t>(j)];
        if (label.strText.IsEmpty())
            continue;
        const int x = xOf(label);
        // The grid position is stored before the overlap tests, so the hour keeps its line even
        // when its text is dropped.
        pGrid->push_back(x);
        if (j == nBoundary)
            continue;
        const CSize size = pDC->GetTextExtent(label.strText);
        // The first label starts at its x instead of being centred, which keeps it from reaching
        // left of its own grid line.
        const int left = j == 0 ? x : x - size.cx / 2;
        const int right = left + size.cx;
        if (right + nGap > nLastLeft || left - nGap < nPrevRight)
            continue;
        if (bBoundDrawn && j < nBoundary && right + nGap > nBoundLeft)
            continue;
        if (bBoundDrawn && j > nBoundary && left - nGap < nBoundRight)
            continue;
        place(label.strText, j == 0 ? left : x, left, size.cx);
        nPrevRight = right;
    }
    return placed;
}

// Labels the first trade of each new minute, placed by trade index and not by clock time, so the
// distance between two labels depends on how many trades lie between them.
void CTickChartWnd::DrawTickTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    if (pDC == NULL || pKey == NULL || pColors == NULL || !GetChartFont(&pFont, FALSE))
        return;
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nCount <= 0 || nCount == MU_NOVALUE)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const int nGap = std::max(static_cast<int>(pDC->GetTextExtent("0").cx), 3);
    const COLORREF crText = pColors->GetColor(kColorAxisText);
    const COLORREF crBack = pColors->GetColor(kColorBackground);
    const COLORREF crGrid = pColors->GetColor(kColorGrid);
    // Trades at the very start stamped within 00:00 match this value and so get no label.
    CString strPrev = "00:00";
    int nLastRight = -1;
    const int nFirst = std::max(m_nFirstShown, 0);
    for (int i = nFirst; i < nCount; ++i) {
        const int t = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
        if (t == MU_NOVALUE || t < 0)
            continue;
        CString text;
        text.Format("%02d:%02d", t / kSecondsPerHour % 24, t / 60 % 60);
        if (text == strPrev)
            continue;
        const int x = TickIndexToX(rcPanel.left, rcPanel.top, rcPanel.right, rcPanel.bottom, i);
        const CSize size = pDC->GetTextExtent(text);
        // The first label that would reach the right edge ends the walk, and later trades are not
        // tried.
        if (x + size.cx / 2 >= rcTime.right)
            break;
        // The gap is counted on both sides. With width 30 and gap 6, a label at x 100 sets
        // nLastRight to 121, so the next needs x of at least 143.
        if (nLastRight < x - size.cx / 2 - nGap) {
            DrawColoredText(pDC, text, x - size.cx / 2, rcTime.top, &rcTime, pFont, crText, crBack, 0);
            nLastRight = x + size.cx / 2 + nGap;
            // The first shown trade gets its text only, without a grid line or tick mark.
            if (i != m_nFirstShown) {
                DrawPatternLine(pDC, x, rcPanel.top + 1, x, rcPanel.bottom, 0xAA, crGrid, crBack);
                pDC->FillSolidRect(x, rcPanel.bottom, 1, size.cy / 2, crText);
            }
        }
        // Updated even when the label did not fit, so a minute gets one chance, at its first
        // trade, and does not appear later at a misleading place.
        strPrev = text;
    }
    pDC->SelectObject(pOld);
}

// Draws the labels that lie within the mapped range. Nothing is drawn, and the drawn range stays
// as it was, when the mapping fails, for instance on a flat scale.
void CTickChartWnd::DrawPriceAxis(CDC* pDC, CRect rcLabels, CRect rcPrice, int)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    CFont* pFont = NULL;
    TickPriceMapping map;
    if (pDC == NULL || pKey == NULL || pColors == NULL || pData == NULL || !GetChartFont(&pFont, FALSE)
        || !GetPriceMapping(pKey, rcPrice, &map))
        return;
    BOOL bBaseValid = FALSE;
    const int nBase = GetBasePrice(pKey, &bBaseValid);
    const BOOL bPercent = pData->GetYLabel() == 2;
    const int nTop = FreeScaleTop(pKey, rcPrice);
    for (int nLabel : m_nPriceLabel) {
        if (nLabel == MU_NOVALUE || nLabel < map.nLow || nLabel > map.nHigh)
            continue;
        const int y = map.ToY(nLabel);
        DrawPriceLabel(pDC, pKey, pFont, nLabel, rcLabels, y, bPercent);
        // The text is drawn in any case, but the grid line is left out at a valid base price,
        // which has its own line, and within 3 pixels of the scale's top.
        if ((!bBaseValid || nLabel != nBase) && std::abs(y - nTop) > 3)
            DrawPatternLine(pDC, rcPrice.left + 1, y, rcPrice.right, y, 0xAA, pColors->GetColor(kColorGrid),
                pColors->GetColor(kColorBackground));
    }
    m_nDrawnHigh = map.nHigh;
    m_nDrawnLow = map.nLow;
}

void CTickChartWnd::DrawPriceLabel(CDC* pDC, CStockKey* pKey, CFont* pFont, int nPrice, CRect rcLabels, int y,
    BOOL bPercent)
{
    if (pKey == NULL)
        return;
    CString text = "--";
    if (nPrice != MU_NOVALUE)
        FormatPrice(pKey, nPrice, &text);
    DrawPriceLabelText(pDC, pKey, pFont, text, nPrice, GetQuoteField(pKey, MU_FIELD_LIMITUP),
        GetQuoteField(pKey, MU_FIELD_LIMITDOWN), rcLabels, y, bPercent);
}

// Colours follow the raw price and not the text: with reference 100 and upper limit 110, 110 takes
// the limit colours, 105 the up colour and 100 the flat one. The limits are tested first, since a
// limit price also differs from the reference.
void CTickChartWnd::DrawPriceLabelText(CDC* pDC, CStockKey* pKey, CFont* pFont, CString text, int nPrice, int nUp,
    int nDown, CRect rcLabels, int y, BOOL bPercent)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pKey == NULL || pColors == NULL)
        return;
    // The day's limits, compared as values rather than as their texts.
    const int nRef = GetQuoteField(pKey, MU_FIELD_REF);
    int nText = kColorFlat;
    int nBack = kColorBackground;
    if (nUp != MU_NOVALUE && nPrice == nUp) {
        nText = kColorLimitUpText;
        nBack = kColorLimitUpBack;
    } else if (nDown != MU_NOVALUE && nPrice == nDown) {
        nText = kColorLimitDownText;
        nBack = kColorLimitDownBack;
    } else if (nPrice != 0 && nPrice != MU_NOVALUE && nRef > 0 && nRef != MU_NOVALUE && nPrice != nRef) {
        nText = nPrice > nRef ? kColorUp : kColorDown;
    }
    // In percent mode the passed text is replaced by the change against the base price, and
    // without a valid base nothing is drawn. GetBasePrice may fall back to the first trade, while
    // the colour above uses the reference field alone.
    if (bPercent) {
        BOOL bValid = FALSE;
        const int nBase = GetBasePrice(pKey, &bValid);
        if (!bValid || nPrice == MU_NOVALUE)
            return;
        pKey->GetPriceChangeRatioString(nPrice, nBase, text);
    }
    const CSize size = MeasureChartText(pDC, pFont, text);
    DrawColoredText(pDC, text, rcLabels.right - size.cx, y - size.cy / 2, &rcLabels, pFont,
        pColors->GetColor(nText), pColors->GetColor(nBack), 0);
}

void CTickChartWnd::DrawBaseLine(CDC* pDC, CRect rcPlot, int y)
{
    CColorSet* pColors = GetColorSet();
    if (pDC != NULL && pColors != NULL)
        DrawPatternLine(pDC, rcPlot.left + 1, y, rcPlot.right, y, 0xCC, pColors->GetColor(kColorBaseLine),
            pColors->GetColor(kColorBackground));
}

// Unlike DrawPriceAxis, this passes the base price itself as the split point, so the scale divides
// there whenever the base lies strictly between low and high. It also draws the base line itself.
void CTickChartWnd::DrawCenteredPriceAxis(CDC* pDC, CRect rcLabels, CRect rcPrice, int)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    CFont* pFont = NULL;
    BOOL bBaseValid = FALSE;
    // A null key leaves bBaseValid FALSE, and the check below then returns; that is why pKey is
    // not tested there by name.
    const int nBase = pKey != NULL ? GetBasePrice(pKey, &bBaseValid) : MU_NOVALUE;
    CRect rcUpper;
    CRect rcLower;
    int nHigh = 0;
    int nLow = 0;
    BOOL bSingle = FALSE;
    if (pDC == NULL || pColors == NULL || pData == NULL || !bBaseValid || !GetChartFont(&pFont, FALSE)
        || !GetPriceScale(pKey, rcPrice, nBase, &rcUpper, &rcLower, &nHigh, &nLow, &bSingle))
        return;
    // On a split scale the base lies where the lower part begins; on a single scale it has to be
    // mapped like any other price.
    const int ySplit = bSingle ? PriceToY(nBase, rcUpper, rcLower, nBase, nHigh, nLow, TRUE) : rcLower.top;
    m_nRefLineY = ySplit;
    DrawBaseLine(pDC, rcPrice, ySplit);
    m_nDrawnHigh = nHigh;
    m_nDrawnLow = nLow;
    const BOOL bPercent = pData->GetYLabel() == 2;
    // Index values may run a grid line right beside the base line; others
    // keep two pixels clear of it.
    const BOOL bIndexLike = IsSymbolType1(pKey);
    const int nTop = FreeScaleTop(pKey, rcPrice);
    for (int nLabel : m_nPriceLabel) {
        if (nLabel == MU_NOVALUE || nLabel < nLow || nLabel > nHigh)
            continue;
        const int y = PriceToY(nLabel, rcUpper, rcLower, nBase, nHigh, nLow, bSingle);
        DrawPriceLabel(pDC, pKey, pFont, nLabel, rcLabels, y, bPercent);
        const BOOL bClearOfBase = bIndexLike ? y != ySplit : std::abs(y - ySplit) > 2;
        if (nLabel != nBase && std::abs(y - nTop) > 3 && bClearOfBase)
            DrawPatternLine(pDC, rcPrice.left + 1, y, rcPrice.right, y, 0xAA, pColors->GetColor(kColorGrid),
                pColors->GetColor(kColorBackground));
    }
}

// Returns the y of m_nMaxPrice within the widened range for a free scale, and the panel's own top
// for the rest. The rectangle and both prices are copies, so nothing outside changes.
int CTickChartWnd::FreeScaleTop(CStockKey* pKey, CRect rcPrice)
{
    // A free scale's grid keeps clear of where the scale's own top lies.
    int nHigh = m_nMaxPrice;
    int nLow = m_nMinPrice;
    if (IsScaleTypeFree(pKey))
        AdjustFreeRange(pKey, &nHigh, &nLow, &rcPrice);
    return rcPrice.top;
}

// Paints only the base line and stores its y in m_nRefLineY. When no mapping exists, the member
// keeps its earlier value.
void CTickChartWnd::FillChartAreas(CDC* pDC, CRect, CRect rcPrice, CRect, CRect)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    TickPriceMapping map;
    if (pDC == NULL || pKey == NULL || pColors == NULL || !GetPriceMapping(pKey, rcPrice, &map))
        return;
    // The base line: where the base price lies.
    m_nRefLineY = map.ToY(map.nBase);
    DrawBaseLine(pDC, rcPrice, m_nRefLineY);
}
