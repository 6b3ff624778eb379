// The geometry that depends on the bars and indicators: plot areas, bar
// widths, candle coordinates, the repaint area of the last bars, title rows
// and the moving-average back marks.
#include "charts/TAObj.h"

#include "base/AppContext.h"
#include "base/FontRef.h"
#include "charts/indicators/TAIndicator.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

namespace {

const CMULog s_log;
constexpr int LOG_LEVEL_PERF = 64;

// Every width is odd, so a body that starts at x - w / 2 is centred on x: width 3 covers x - 1 to
// x + 1.
constexpr int BAR_WIDTHS[] = {3, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41};

// The performance counter when performance logging is on, else 0.
LONGLONG PerfCounter(IAppContext* pApp)
{
    if (pApp == NULL || !pApp->IsLogPerformance())
        return 0;
    LARGE_INTEGER li = {};
    ::QueryPerformanceCounter(&li);
    return li.QuadPart;
}

// The caller must pass an app context; logSlow ensures this by returning on a start of 0, which is
// what PerfCounter gives without one. A rate of 0 yields 0 instead of a division by zero.
int ElapsedMs(IAppContext* pApp, LONGLONG llStart)
{
    const LONGLONG llPerMs = pApp->GetPerfCountsPerMs();
    return llPerMs > 0 ? static_cast<int>((PerfCounter(pApp) - llStart) / llPerMs) : 0;
}

} // namespace

// Takes off the frame and splits the gap, with the odd pixel on the right: a chart from 0 to 100
// with gap 7 becomes 4 to 95. CalcMABackInfo repeats this split for its left and right, so the two
// have to change together.
CRect CTAObj::CalcPlotRect(CRect rcChart, UINT nGap)
{
    CRect rc = rcChart;
    rc.DeflateRect(1, 0, 1, 1);
    const int nHalf = static_cast<int>(nGap / 2);
    rc.DeflateRect(nHalf, 0, static_cast<int>(nGap) - nHalf, 0);
    return rc;
}

// Tries the widest bar first, counting 2 pixels of space per bar. For 800 pixels and 60 bars,
// width 13 needs 900 and fails, while 11 needs 780 and is taken. If nothing fits the result is
// still 3, so bars may then overlap.
int CTAObj::CalcBarWidth(int nWidth, int nCount)
{
    for (int i = static_cast<int>(std::size(BAR_WIDTHS)) - 1; i >= 0; --i) {
        // The wider type keeps a large bar count from overflowing the product.
        if (static_cast<long long>(BAR_WIDTHS[i] + 2) * nCount < nWidth)
            return BAR_WIDTHS[i];
    }
    return 3;
}

void CTAObj::CalcBarCoords(const MUHistData& bar, CRect rc, double dHigh, double dLow, CRect* pOut, int* pHighY,
    int* pLowY, BOOL bLog)
{
    // A missing price empties the local rectangle, and the null tests below then turn the
    // coordinates into 0 instead of mapping a price of 0.
    if (bar.lOpen <= 0 || bar.lClose <= 0 || bar.lHigh <= 0 || bar.lLow <= 0)
        rc.SetRectEmpty();
    if (pOut != NULL) {
        pOut->left = rc.left;
        pOut->right = rc.right;
        pOut->top = rc.IsRectNull() ? 0 : ValueToY(bar.lOpen, rc, dHigh, dLow, bLog);
        pOut->bottom = rc.IsRectNull() ? 0 : ValueToY(bar.lClose, rc, dHigh, dLow, bLog);
        // Open and close may come in either order; afterwards the top is the higher price, which
        // DrawBar relies on to find the close.
        pOut->NormalizeRect();
    }
    if (pHighY != NULL)
        *pHighY = rc.IsRectNull() ? 0 : ValueToY(bar.lHigh, rc, dHigh, dLow, bLog);
    if (pLowY != NULL)
        *pLowY = rc.IsRectNull() ? 0 : ValueToY(bar.lLow, rc, dHigh, dLow, bLog);
}

// Gives the chart area to repaint when the last bars change. The chart's top, bottom and right are
// kept and just the left edge moves in; with fewer than two records the whole chart is returned.
void CTAObj::CalcLastKRect(CRect rcChart, int nFirst, int nLast, int nGap, CRect* pOut) const
{
    if (pOut == NULL)
        return;
    const CRect rcPlot = CalcPlotRect(rcChart, static_cast<UINT>(nGap));
    const int w = CalcBarWidth(rcPlot.Width(), nLast - nFirst + 1);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return;
    const int s = pMain->GetStart();
    const int n = pMain->GetExtra();
    *pOut = rcChart;
    // Starts at the third record from the end: with 50 shown records that is slot 47, so 47 to 49
    // are covered. Slots count from 0 at the first visible one, without the look-back records.
    if (n > 2)
        pOut->left = IndexToX(rcPlot, n - 3, 0, s) - w / 2;
    else if (n == 2)
        pOut->left = IndexToX(rcPlot, 0, 0, s) - w / 2;
}

// Walks the main chart's indicators and lets CalcTitleRect grow rcUnion, which in turn decides
// where the next title starts.
void CTAObj::CalcMainChartTATitle(CDC* pDC, CStockKey* pKey, CModeData* pModeData, const CRect* pChartRect,
    int nDecimals, int nSymbolType, CRect* pOut)
{
    if (pDC == NULL || pKey == NULL || pModeData == NULL || pChartRect == NULL || pOut == NULL)
        return;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pMain->GetLength() <= 0)
        return;
    CFontRef* pDigit = CFontRef::FromFont(pModeData->GetSmallerFont(1));
    const CSize size9 = pDigit != NULL ? pDigit->CalcTextSizeCached(pDC, "9") : CSize(0, 0);
    const int h = size9.cy;
    const int d = size9.cx;
    CRect rcUnion(0, 0, 0, 0);
    BOOL bFits = FALSE;
    int nRow = 0;
    const CRect& rcChart = *pChartRect;
    CRect rc = rcChart;
    rc.DeflateRect(2, 2);
    rc.bottom = rc.top + h;
    const int nFreq = GetFrequency(pKey);
    const int nLastRecord = TitleRecordUpTo(pMain->GetLength() - 1);
    for (size_t i = 0; i < m_arMainIndicator.size(); ++i) {
        CTAIndicator* pIndicator = m_arMainIndicator[i].get();
        if (pIndicator == NULL)
            continue;
        const UINT nID = pIndicator->GetID();
        // Titles with these IDs share a row: the next one starts two digit widths right of what is
        // covered so far.
        if (nID >= 3001 && nID <= 3006) {
            if (i > 0)
                rc.left = rcUnion.right + 2 * d;
        } else if (nID >= 3007 && nID <= 3012) {
            // These IDs open a new row unless they come first. With h 12 the rows are 14 apart, so
            // row 1 starts 16 below the chart's top.
            if (i > 0) {
                ++nRow;
                rc = rcChart;
                rc.DeflateRect(2, 2);
                rc.top += nRow * (h + 2);
                rc.bottom = rc.top + h;
            }
        }
        if (rc.bottom < rcChart.bottom)
            bFits = TRUE;
        pIndicator->CalcTitleRect(pKey, pDC, pModeData, nFreq, rc.left, rc.top, rc.right, rc.bottom, nLastRecord,
            nDecimals, nSymbolType, &rcUnion, bFits);
    }
    // The caller's rectangle is extended rather than replaced, so it has to be initialised before
    // the call; an empty one simply takes the new area.
    if (pOut->IsRectEmpty())
        *pOut = rcUnion;
    else if (!rcUnion.IsRectEmpty())
        pOut->UnionRect(pOut, &rcUnion);
    m_arTitleRect[0] = *pOut;
}

void CTAObj::CalcSubChartTATitleRect(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, int nIndex,
    int nDecimals, int nSymbolType, CRect* pOut)
{
    if (pModeData == NULL)
        return;
    CFontRef* pDigit = CFontRef::FromFont(pModeData->GetSmallerFont(1));
    CFontRef* pText = CFontRef::FromFont(pModeData->GetSmallerFont(0));
    if (pDigit == NULL || pText == NULL)
        return;
    const int hDigit = pDigit->CalcTextSizeCached(pDC, "國").cy;
    const int hText = pText->CalcTextSizeCached(pDC, "國").cy;
    // The taller of the two fonts sets the row height, since the title may use both.
    const int h = hDigit > hText ? hDigit : hText;
    IAppContext* pApp = GetAppContext();
    LONGLONG llStart = PerfCounter(pApp);
    // nIndex counts from 1, because entry 0 of m_arTitleRect belongs to the main chart; the
    // matching indicator is at nIndex - 1.
    if (nIndex < 1 || nIndex > static_cast<int>(m_arSubIndicator.size()))
        return;
    CTAIndicator* pIndicator = m_arSubIndicator[static_cast<size_t>(nIndex - 1)].get();
    if (pIndicator == NULL)
        return;
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    // Captures llStart by reference, so resetting it further down times the second stage on its
    // own. Stages of 1 millisecond or less are not logged.
    auto logSlow = [&](LPCTSTR lpszFormat) {
        if (llStart == 0)
            return;
        const int nMs = ElapsedMs(pApp, llStart);
        if (nMs > 1) {
            s_log(LOG_LEVEL_PERF)
                .Write(lpszFormat, strID.GetString(), nIndex - 1,
                    pIndicator->GetLineName(0, nSymbolType, 0, FALSE).GetString(), nMs);
        }
    };
    const std::shared_ptr<CTADataSeries> pSet = FindIndicatorDataSet(pIndicator);
    logSlow("[%s]TAObj CalcSubChartTATitleRect%d(%s) GetFitHistData over elapse([%d]millisecs)!");
    // Without a data set the record index is -1; the title area is still computed.
    const int nLast = pSet ? TitleRecordUpTo(pSet->GetCount() + pSet->GetExtra() - 1) : -1;
    CRect rc = rcChart;
    rc.DeflateRect(2, 2);
    rc.bottom = rc.top + h;
    const BOOL bFits = rc.bottom < rcChart.bottom;
    llStart = PerfCounter(pApp);
    CRect rcTitle(0, 0, 0, 0);
    pIndicator->CalcTitleRect(pKey, pDC, pModeData, GetFrequency(pKey), rc.left, rc.top, rc.right, rc.bottom, nLast,
        nDecimals, nSymbolType, &rcTitle, bFits);
    logSlow("[%s]TAObj CalcSubChartTATitleRect%d(%s) over elapse([%d]millisecs)!");
    m_arTitleRect[nIndex] = rcTitle;
    if (pOut != NULL)
        *pOut = rcTitle;
}

// Returns a colour index in spite of its type, and AddMABackMark passes it through GetColor: 3003
// gives 218. Other IDs give 0.
COLORREF CTAObj::GetMarkColorIndex(int nID)
{
    if (nID >= 3001 && nID <= 3006)
        return static_cast<COLORREF>(216 + nID - 3001);
    if (nID == 3008)
        return 228;
    if (nID == 3009)
        return 239;
    return 0;
}

BOOL CTAObj::CalcMABackInfo(int nLeft, int nTop, int nRight, int nBottom, int nGap)
{
    const CRect rcPlot(nLeft + 1 + nGap / 2, nTop, nRight - 1 - (nGap - nGap / 2), nBottom);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pMain->GetLength() == 0)
        return FALSE;
    const int nFirst = pMain->GetCount();
    // With 100 look-back records, 60 slots and 50 shown records, the visible slots are 100 to 159
    // and the last record is 149. Positions are scaled by the slots, not by the records.
    const int nLastSlot = nFirst + pMain->GetStart() - 1;
    const int nLastRecord = nFirst + pMain->GetExtra() - 1;
    const int w = CalcBarWidth(rcPlot.Width(), pMain->GetStart());
    // Marks are rebuilt on each call, so the old ones have to go first or they would pile up.
    ClearMarks();
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        if (!pIndicator)
            continue;
        const UINT nID = pIndicator->GetID();
        if ((nID >= 3001 && nID <= 3006) || nID == 3008 || nID == 3009)
            AddMABackMark(pMain.get(), pIndicator.get(), m_arMarks, rcPlot, nFirst, nLastSlot, nLastRecord, w / 2);
    }
    return TRUE;
}

BOOL CTAObj::AddMABackMark(CTADataSeries* pSet, CTAIndicator* pIndicator,
    std::vector<std::shared_ptr<MarkInfo>>& marks, CRect rcPlot, int nFirst, int nLastSlot, int nLastRecord,
    int nHalfWidth) const
{
    if (pSet == NULL || pIndicator == NULL)
        return FALSE;
    const int p = pIndicator->GetParam(0);
    // A period that does not fit into the visible slots gets no mark, which is not treated as an
    // error.
    if (nFirst >= nLastSlot - p)
        return TRUE;
    // Points at the oldest of the p records that end with the last one: for last record 149 and p
    // 20 that is 130.
    const int x = IndexToX(rcPlot, nLastRecord - p + 1, nFirst, nLastSlot);
    const int nID = static_cast<int>(pIndicator->GetID());
    marks.push_back(std::make_shared<MarkInfo>(
        MarkInfo{nID, p, x, x - nHalfWidth, x + nHalfWidth, GetColor(static_cast<int>(GetMarkColorIndex(nID)))}));
    return TRUE;
}
