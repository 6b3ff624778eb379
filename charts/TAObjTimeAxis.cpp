// The time axis: the grid of labelled bars the passes draw, the strip below
// the charts, and the boundary labels the chart windows ask for.
#include "charts/TAObj.h"

#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/ModeData.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr UINT IDS_DATE_TIME_LABEL = 41202;
constexpr UINT IDS_YEAR_MONTH_LABEL = 41204;

// The date and time of grid candidate i; FALSE when the walk ends there, and
// *pSkip for a bar that takes no label.
BOOL GridEntry(const MUHistData* pBars, const std::vector<std::pair<int, int>>* pDates, int i, int* pDate,
    int* pTime, BOOL* pSkip)
{
    *pSkip = FALSE;
    // Bars take precedence over the list of dates. Their index is not checked here, so the
    // caller's nLast must stay within the array.
    if (pBars != NULL) {
        // A set trade date goes before the calendar date, so a bar is labelled with the trading
        // day it counts toward.
        const MUHistData& bar = pBars[i];
        if (bar.lDate == 0 || bar.lOpen == 0 || bar.lHigh == 0 || bar.lLow == 0 || bar.lClose == 0) {
            *pSkip = TRUE;
            // TRUE with *pSkip set keeps the walk going: the bar takes up its slot on the axis but
            // gets no label.
            return TRUE;
        }
        *pDate = bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
        *pTime = bar.lTime;
        return TRUE;
    }
    if (pDates == NULL || i < 0 || i >= static_cast<int>(pDates->size()))
        return FALSE;
    *pDate = (*pDates)[static_cast<size_t>(i)].first;
    *pTime = (*pDates)[static_cast<size_t>(i)].second;
    return TRUE;
}

// Places a candidate label; FALSE when it passes the plot's right edge.
BOOL PlaceLabel(CDC* pDC, CFontRef* pFont, const CString& strText, int x, const CRect& rcPlot, int nPad,
    std::vector<int>& arX, std::vector<CString>& arText, std::vector<CRect>& arRect, BOOL* pPlaced)
{
    *pPlaced = FALSE;
    // The box spans the full plot height, so two labels can collide only sideways. The padding
    // keeps neighbouring texts apart.
    const CRect rc(x, rcPlot.top, x + pFont->CalcTextSizeCached(pDC, strText).cx + nPad, rcPlot.bottom);
    if (rc.right > rcPlot.right)
        return FALSE;
    // A taken spot still returns TRUE, with *pPlaced FALSE. Callers use the difference to decide
    // whether to try the same date or hour again.
    if (CTAObj::IsLabelFree(rc, arRect)) {
        // The three arrays grow together, so one index refers to the same label in all of them.
        arX.push_back(x);
        arText.push_back(strText);
        arRect.push_back(rc);
        *pPlaced = TRUE;
    }
    return TRUE;
}

// Calls fn(i, date, time) for each candidate from nFirst up to nLast.
template <typename Fn>
void WalkGrid(const MUHistData* pBars, const std::vector<std::pair<int, int>>* pDates, int nFirst, int nLast, Fn fn)
{
    // nLast itself is not visited. A date list shorter than the window ends the walk early,
    // through GridEntry.
    for (int i = nFirst; i < nLast; ++i) {
        int nDate = 0;
        int nTime = 0;
        BOOL bSkip = FALSE;
        if (!GridEntry(pBars, pDates, i, &nDate, &nTime, &bSkip))
            break;
        if (!bSkip)
            fn(i, nDate, nTime);
    }
}

// A label where the calendar part of the date changes; the last labelled
// date moves on whenever the label fits, placed or not.
template <typename PartFn, typename TextFn>
void PlaceDateLabels(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
    const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
    std::vector<CString>& arText, std::vector<CRect>& arRect, PartFn partOf, TextFn textOf)
{
    const int nPad = pFont->CalcTextSizeCached(pDC, "99").cx;
    // Zero has neither a real year nor a real month, so the first dated bar counts as a change.
    int nLastDate = 0;
    WalkGrid(pBars, pDates, nFirst, nLast, [&](int i, int nDate, int) {
        if (partOf(nDate) == partOf(nLastDate))
            return;
        CString strText;
        textOf(nDate, strText);
        BOOL bPlaced = FALSE;
        // A label that collides still moves nLastDate, so its month or year goes without one and
        // no later bar in it is marked as if it were the start. Past the right edge nLastDate
        // stays.
        if (PlaceLabel(pDC, pFont, strText, CTAObj::IndexToX(rcPlot, i, nFirst, nLast), rcPlot, nPad, arX, arText,
                arRect, &bPlaced))
            nLastDate = nDate;
    });
}

CString LoadFormat(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

} // namespace

// Appends to the three arrays without clearing them, so labels already there keep their place and
// block new ones. Without a font, or with another frequency, nothing is added.
void CTAObj::CalcTimeGrid(CDC* pDC, CModeData* pModeData, const MUHistData* pBars,
    const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFrequency, int nFirst, int nLast,
    std::vector<int>& arX, std::vector<CString>& arText, std::vector<CRect>& arRect) const
{
    CFontRef* pFont = pModeData != NULL ? CFontRef::FromFont(pModeData->GetSmallerFont(1)) : NULL;
    if (pFont == NULL)
        return;
    switch (nFrequency) {
    case FREQ_TICK:
    case FREQ_MIN1:
    case FREQ_MIN3:
    case FREQ_MIN5:
    case FREQ_MIN10:
    case FREQ_MIN30:
    case FREQ_MIN60:
    case FREQ_MIN15:
        CalcIntradayGrid(pDC, pFont, pBars, pDates, rcPlot, nFirst, nLast, arX, arText, arRect);
        break;
    case FREQ_DAY:
    case FREQ_WEEK:
    case FREQ_ADJ_DAY:
    case FREQ_ADJ_WEEK:
        // Years go first because earlier labels win a collision; the months then fill the gaps
        // left in arRect.
        CalcYearGrid(pDC, pFont, pBars, pDates, rcPlot, nFirst, nLast, arX, arText, arRect);
        CalcMonthGrid(pDC, pFont, pBars, pDates, rcPlot, nFirst, nLast, arX, arText, arRect);
        break;
    case FREQ_MONTH:
    case FREQ_ADJ_MONTH:
    case FREQ_QUARTER:
    case FREQ_HALFYEAR:
    case FREQ_YEAR:
        CalcYearGrid(pDC, pFont, pBars, pDates, rcPlot, nFirst, nLast, arX, arText, arRect);
        break;
    default:
        break;
    }
}

// Marks each new date with month, day and time, and changes of hour within a date with the time
// alone.
void CTAObj::CalcIntradayGrid(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
    const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
    std::vector<CString>& arText, std::vector<CRect>& arRect) const
{
    const int nPad = pFont->CalcTextSizeCached(pDC, "99").cx;
    const CString strFormat = LoadFormat(IDS_DATE_TIME_LABEL);
    int nLastDate = 0;
    int nLastTime = 0;
    WalkGrid(pBars, pDates, nFirst, nLast, [&](int i, int nDate, int nTime) {
        const int x = IndexToX(rcPlot, i, nFirst, nLast);
        CString strText;
        BOOL bPlaced = FALSE;
        if (nDate != nLastDate) {
            // Dates are packed as yyyymmdd and times as hhmmss: 20240315 and 93000 give 3, 15, 9
            // and 30.
            strText.Format(strFormat, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100);
            PlaceLabel(pDC, pFont, strText, x, rcPlot, nPad, arX, arText, arRect, &bPlaced);
            // Unlike the hour below, a date moves on only once its label is placed, so a date that
            // found no room is tried again at the next bar.
            if (bPlaced)
                nLastDate = nDate;
        } else if (nTime / 10000 != nLastTime / 10000) {
            // A date label does not set nLastTime, so the next bar of that day may already try its
            // hour. If the date label is in the way, the hour counts as done and is not tried
            // again.
            strText.Format("%02d:%02d", nTime / 10000, nTime / 100 % 100);
            if (PlaceLabel(pDC, pFont, strText, x, rcPlot, nPad, arX, arText, arRect, &bPlaced))
                nLastTime = nTime;
        }
    });
}

void CTAObj::CalcYearGrid(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
    const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
    std::vector<CString>& arText, std::vector<CRect>& arRect) const
{
    const CString strFormat = LoadFormat(IDS_YEAR_MONTH_LABEL);
    // The year decides where a label goes, but the text also gets the month: 20240102 passes 2024
    // and 1 to the format.
    PlaceDateLabels(pDC, pFont, pBars, pDates, rcPlot, nFirst, nLast, arX, arText, arRect,
        [](int nDate) { return nDate / 10000; },
        [&](int nDate, CString& str) { str.Format(strFormat, nDate / 10000, nDate / 100 % 100); });
}

void CTAObj::CalcMonthGrid(CDC* pDC, CFontRef* pFont, const MUHistData* pBars,
    const std::vector<std::pair<int, int>>* pDates, CRect rcPlot, int nFirst, int nLast, std::vector<int>& arX,
    std::vector<CString>& arText, std::vector<CRect>& arRect) const
{
    // Compares the month alone and prints the day of the bar that starts it: going from 20240131
    // to 20240201 gives 02/01.
    PlaceDateLabels(pDC, pFont, pBars, pDates, rcPlot, nFirst, nLast, arX, arText, arRect,
        [](int nDate) { return nDate / 100 % 100; },
        [](int nDate, CString& str) { str.Format("%02d/%02d", nDate / 100 % 100, nDate % 100); });
}

BOOL CTAObj::IsLabelFree(const CRect& rc, const std::vector<CRect>& arRect)
{
    for (const CRect& rcPlaced : arRect) {
        CRect rcMeet;
        // Boxes that merely touch do not intersect: one ending at x = 40 leaves room for one
        // starting at 40.
        if (rcMeet.IntersectRect(&rc, &rcPlaced))
            return FALSE;
    }
    return TRUE;
}

// Draws the grid kept in m_arGridX and m_arGridText. nFirst and nLast serve just to detect an
// empty window.
void CTAObj::DrawTimeAxis(CDC* pDC, int, int nTop, int nRight, int, int nGap, int nFirst, int nLast,
    COLORREF crText, CFont* pFont) const
{
    if (pDC == NULL || nLast < nFirst || GetBarCount() == 0)
        return;
    // The larger half of the gap is kept free: nRight = 500 and nGap = 5 give 496.
    const int nUsableRight = nRight - 1 - (nGap - nGap / 2);
    // The font has to be selected before the text is measured below, and stays so while the guard
    // lives.
    CFontSelectGuard guard(pDC, pFont);
    const int w = pDC->GetTextExtent("9").cx;
    const COLORREF crOld = pDC->SetTextColor(crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // FillSolidRect changes the background colour of the DC, so the caller's colour is kept here
    // and put back after the loop.
    const COLORREF crOldBack = pDC->GetBkColor();
    for (size_t i = 0; i < m_arGridX.size() && i < m_arGridText.size(); ++i) {
        const int x = m_arGridX[i];
        const CSize size = pDC->GetTextExtent(m_arGridText[i]);
        pDC->FillSolidRect(x, nTop, 1, size.cy / 2, crText);
        // The text starts half a digit left of its tick mark and 2 pixels below it; DrawText clips
        // it at nUsableRight.
        CRect rc(x - w / 2, nTop + size.cy / 2 + 2, nUsableRight, nTop + size.cy / 2 + 2 + size.cy);
        pDC->DrawText(m_arGridText[i], &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    pDC->SetBkColor(crOldBack);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}

// Makes the boundary labels in three stages: choose a level, try the memo, then walk the bars.
// FALSE means no main data set or no memory; without bars the result is TRUE with an empty list.
BOOL CTAObj::CalcTimeLabels(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, int nRightLimit,
    int nGap, BOOL bRecompute)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return FALSE;
    m_arTimeLabelPos.clear();
    CFontRef* pFont = pModeData != NULL ? CFontRef::FromFont(pModeData->GetSmallerFont(1)) : NULL;
    const CRect rcPlot = CalcPlotRect(rcChart, static_cast<UINT>(nGap));
    // The level is kept in m_nTimeLabelLevel, so calls without bRecompute go on using the last one
    // chosen.
    if (bRecompute) {
        int arCounts[7] = {};
        CountTimeBoundaries(arCounts);
        int nLevel = -1;
        // Levels run from coarse to fine: month, day, hour, then 30, 15, 5 and 1 minutes. The
        // first with more than two boundaries wins, so counts of 0, 2, 8 choose level 2.
        for (int i = 0; i < 7 && nLevel < 0; ++i) {
            if (arCounts[i] > 2)
                nLevel = i;
        }
        // When no level has enough boundaries, daily and longer bars use days, and shorter ones
        // minutes.
        if (nLevel < 0) {
            const int nFreq = GetFrequency(pKey);
            nLevel = CFrequencyUtility::IsDWM(nFreq) || CFrequencyUtility::IsAdjustDWM(nFreq) ||
                    CFrequencyUtility::IsQHY(nFreq)
                ? 1
                : 6;
        }
        m_nTimeLabelLevel = nLevel;
    }
    const int nLevel = m_nTimeLabelLevel;
    const MUHistData* pBars = pMain->GetBars();
    if (pBars == NULL)
        return TRUE;
    const int nFirst = pMain->GetCount();
    const int nLastSlot = nFirst + pMain->GetStart() - 1;
    // Bars that do not exist yet are left out, while nLastSlot still sets the horizontal scale, so
    // a partly filled window keeps its spacing.
    const int nEnd = std::min(nLastSlot + 1, pMain->GetCapacity());
    const int g = pDC != NULL ? pDC->GetTextExtent("9").cx : (pFont != NULL ? pFont->CalcTextSizeCached(pDC, "9").cx : 0);
    TimeLabelMemo& memo = m_timeLabelMemo;
    std::vector<std::array<int, 4>> arBars;
    try {
        // The max stops a negative count from turning into a huge size_t.
        arBars.reserve(static_cast<size_t>(std::max(0, nEnd - nFirst)));
        for (int i = nFirst; i < nEnd; ++i) {
            const MUHistData& bar = pBars[i];
            // Prices matter to the labels just by being present, so a flag is stored for them: a
            // changed price does not force new labels, a bar that gains its first prices does.
            const BOOL bPriced = bar.lOpen != 0 && bar.lHigh != 0 && bar.lLow != 0 && bar.lClose != 0;
            arBars.push_back({bar.lDate, bar.lTradeDate, bar.lTime, bPriced});
        }
        // The bars are compared by content as well as by address, since data at the same address
        // may have changed.
        if (memo.bKept && memo.pBars == pBars && memo.pFont == pFont && memo.rcPlot == rcPlot
            && memo.nFirst == nFirst && memo.nLastSlot == nLastSlot && memo.nRightLimit == nRightLimit
            && memo.nLevel == nLevel && memo.nDigitWidth == g && memo.arBars == arBars) {
            m_arTimeLabelPos = memo.arLabels;
            return TRUE;
        }
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Marked invalid until the walk is complete, so running out of memory halfway cannot leave an
    // old key that matches unfinished labels.
    memo.bKept = FALSE;
    // With -1 the first usable date differs at every level, so it counts as a boundary.
    int nLastDate = -1;
    int nLastTime = -1;
    int nPlacedX = 0;
    int nPlacedWidth = 0;
    BOOL bLastIsDate = FALSE;
    try {
        for (int i = nFirst; i < nEnd; ++i) {
            const MUHistData& bar = pBars[i];
            if (bar.lDate == 0 || bar.lOpen == 0 || bar.lHigh == 0 || bar.lLow == 0 || bar.lClose == 0)
                continue;
            const int d = bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
            const int t = bar.lTime;
            BOOL bBoundary = FALSE;
            BOOL bDate = FALSE;
            if (nLevel == 0) {
                // Compares year and month together: 202401 against 202402. Level 1 compares the
                // day of the month.
                bBoundary = d / 100 != nLastDate / 100 && d != 0 && nLastDate != 0;
                nLastDate = d;
            } else if (nLevel == 1) {
                bBoundary = d % 100 != nLastDate % 100 && d != 0 && nLastDate != 0;
                nLastDate = d;
            } else if (nLevel >= 2 && nLevel <= 6) {
                const int m = t / 100 % 100;
                const int nLastMinute = nLastTime / 100 % 100;
                if (d != nLastDate) {
                    // At level 3 a midnight bar does not open the date; nLastDate stays, and the
                    // next bar with another time gets the date label.
                    if (nLevel == 3 && t == 0)
                        continue;
                    bBoundary = bDate = TRUE;
                    nLastDate = d;
                    nLastTime = t;
                } else {
                    switch (nLevel) {
                    case 2:
                        bBoundary = t / 10000 != nLastTime / 10000;
                        break;
                    case 3:
                        // The bar must stand on the half hour and its minute differ from that of
                        // the last boundary, so several bars within 9:30 give one label. Levels 4
                        // and 5 do the same for 15 and 5 minutes.
                        bBoundary = m % 30 == 0 && m != nLastMinute;
                        break;
                    case 4:
                        bBoundary = m % 15 == 0 && m != nLastMinute;
                        break;
                    case 5:
                        bBoundary = m % 5 == 0 && m != nLastMinute;
                        break;
                    default:
                        bBoundary = m != nLastMinute;
                        break;
                    }
                    if (bBoundary)
                        nLastTime = t;
                }
            }
            if (!bBoundary)
                continue;
            const int x = IndexToX(rcPlot, i, nFirst, nLastSlot);
            CString strText;
            FormatTimeLabel(bar, bDate || m_arTimeLabelPos.empty(), nLevel, strText);
            const int nWidth = pFont != NULL ? pFont->CalcTextSizeCached(pDC, strText).cx : 0;
            // The first label to pass the limit ends the walk, not just its own turn.
            if (x + nWidth > nRightLimit)
                break;
            // More than a digit's width must separate two labels: after one at x = 100 that is 30
            // wide, with g = 6, the next may start at 137.
            if (m_arTimeLabelPos.empty() || x > nPlacedX + nPlacedWidth + g) {
                m_arTimeLabelPos.emplace_back(x, strText);
                // Remembered because a date label may push out a time label in its way, but not
                // another date.
                bLastIsDate = bDate;
            } else if (bDate && !bLastIsDate) {
                m_arTimeLabelPos.back() = LabelPos(x, strText);
                bLastIsDate = TRUE;
            } else {
                // The last date and time have already moved on, so a boundary dropped here is not
                // tried again.
                continue;
            }
            nPlacedX = x;
            nPlacedWidth = nWidth;
        }
        memo.arLabels = m_arTimeLabelPos;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // The key is filled in after the labels were copied without error, and bKept is set last.
    memo.arBars = std::move(arBars);
    memo.pBars = pBars;
    memo.pFont = pFont;
    memo.rcPlot = rcPlot;
    memo.nFirst = nFirst;
    memo.nLastSlot = nLastSlot;
    memo.nRightLimit = nRightLimit;
    memo.nLevel = nLevel;
    memo.nDigitWidth = g;
    memo.bKept = TRUE;
    return TRUE;
}

// For 20240315 at 93000, level 0 gives 2024/03 and level 1 gives 3/15. Levels 2 to 6 give 09:30,
// with 3/15 in front for a date label. Any other level leaves str unchanged.
void CTAObj::FormatTimeLabel(const MUHistData& bar, BOOL bDateLabel, int nLevel, CString& str) const
{
    const int d = bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
    const int t = bar.lTime;
    if (nLevel == 0) {
        str.Format("%d/%02d", d / 10000, d / 100 % 100);
    } else if (nLevel == 1) {
        str.Format("%d/%02d", d / 100 % 100, d % 100);
    } else if (nLevel >= 2 && nLevel <= 6) {
        if (bDateLabel)
            str.Format("%d/%02d  %02d:%02d", d / 100 % 100, d % 100, t / 10000, t / 100 % 100);
        else
            str.Format("%02d:%02d", t / 10000, t / 100 % 100);
    }
}
