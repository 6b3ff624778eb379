/*
 * Turns the pane's statistics rows into three series and a rounded value scale, and maps between
 * rows, values and pixels. The chart type lives in the mode data, so the tab strip, the timer and
 * StepChart write it there first and then call Recalc, which settles the band mode, fills the
 * series and rounds the bounds in that order. Series are indexed by row number, so a row has the
 * same index in the pane and in each series. Rotation is kept in the mode data too, with
 * m_bRotating as a copy and m_bTimer telling whether a timer has to be killed.
 */
#include "panes/level2/BidAskChart.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "outside/muStock/StockKey.h"
#include "pages/document/muDoc.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskSplitWnd.h"
#include "panes/quote/BidAskPaneWnd.h"
#include "panes/tick/TradePeriods.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_DYNCREATE(CBidAskChart, CBidAskChildWnd)

BEGIN_MESSAGE_MAP(CBidAskChart, CBidAskChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_CONTROL(MUUI_TCN_SELCHANGE, BIDASK_CHART_TAB_ID, OnTabSelChange)
    ON_CONTROL(MUUI_TCN_ROTATE, BIDASK_CHART_TAB_ID, OnTabRotateToggle)
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
const char* const kWholeNumberSymbol = "QVEI.TE";
const int kNoValue = INT_MIN;

// These types plot a quotient of two columns, so neither their bounds nor their values are scaled
// by 100.
BOOL IsRatioType(int nType)
{
    return nType == 1 || nType == 4;
}

// A zero divisor gives 0, so a row with no count plots as 0 instead of infinity.
double Ratio(double a, double b)
{
    return b != 0 ? a / b : 0.0;
}

BOOL HasFraction(double v)
{
    return v != std::trunc(v);
}

long long Trunc(double v)
{
    return static_cast<long long>(std::trunc(v));
}

} // namespace

CBidAskSplitWnd* CBidAskChart::GetSplitWnd() const
{
    return CBidAskSplitWnd::Of(this);
}

CBidAskPaneWnd* CBidAskChart::GetPane() const
{
    return CBidAskSplitWnd::PaneOf(this);
}

CBidAskModeData* CBidAskChart::GetModeData() const
{
    return CBidAskSplitWnd::ModeDataOf(this);
}

CStockKey* CBidAskChart::GetStockKey() const
{
    return CBidAskSplitWnd::StockKeyOf(this);
}

COLORREF CBidAskChart::Color(int nIndex) const
{
    CColorSet* pColors = GetColorSetOf(const_cast<CBidAskChart*>(this));
    return pColors != NULL ? pColors->GetColor(nIndex) : RGB(0, 0, 0);
}

// Without mode data the type is 0, which matches no case in ComputeSeries and leaves the series at
// zero.
int CBidAskChart::GetChartType() const
{
    CBidAskModeData* pData = GetModeData();
    return pData != NULL ? pData->GetChartType() : 0;
}

BOOL CBidAskChart::IsWholeNumberSymbol() const
{
    CBidAskModeData* pData = GetModeData();
    return pData != NULL && pData->GetID() == kWholeNumberSymbol;
}

// ValueToY divides by this and YToValue multiplies by it, so the two must use the same divisor to
// stay inverse.
double CBidAskChart::GetScaleDivisor() const
{
    const int nType = GetChartType();
    if (IsRatioType(nType))
        return 1;
    if (IsWholeNumberSymbol() && nType >= 2 && nType <= 10)
        return 1;
    return 100;
}

int CBidAskChart::GetTickID() const
{
    static const int kIDs[5] = {33, 35, 36, 37, 34};
    // Data types 0 to 4 map to 33, 35, 36, 37 and 34; a type outside that range falls back to 33.
    return m_nDataType >= 0 && m_nDataType < 5 ? kIDs[m_nDataType] : 33;
}

int CBidAskChart::GetTradeSeconds(BOOL bStart) const
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    const int nPacked = pKey->GetTradeTime(0);
    if (!CTradePeriods::IsTradeTime(nPacked))
        return 0;
    return bStart ? CTradePeriods::OpenSeconds(nPacked) : CTradePeriods::CloseSeconds(nPacked);
}

int CBidAskChart::GetLastRow() const
{
    CBidAskPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return -1;
    // Searched from the end because trailing rows may have no time yet; -1 means that no row has
    // one.
    for (int r = pPane->GetStatCount() - 1; r >= 0; --r) {
        const int t = pPane->GetStatValue(r, 0);
        if (t != kNoValue && t > 0)
            return r;
    }
    return -1;
}

// Types outside 1 to 10 leave the mode as it was, and without a stock key there is no band. This
// is only a first answer: NormalizeScale switches the band off again when the opening values fit
// the main scale.
void CBidAskChart::SetBandMode(int nType)
{
    if (nType == 1 || nType == 2 || nType == 3 || (nType >= 7 && nType <= 10))
        m_bBandMode = 1;
    else if (nType >= 4 && nType <= 6)
        m_bBandMode = 0;
    if (GetStockKey() == NULL)
        m_bBandMode = 0;
}

void CBidAskChart::Recalc()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The band mode has to be settled first, because ComputeSeries uses it to decide whether row 0
    // counts towards the band's bounds or the main ones.
    SetBandMode(pData->GetChartType());
    ComputeSeries(pData->GetChartType());
}

void CBidAskChart::ComputeSeries(int nType)
{
    CBidAskPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return;
    double dMax = 0;
    double dMin = 0;
    double dBandMax = 0;
    double dBandMin = 0;
    // For the types and symbols this admits, a row 0 that counts towards the main scale seeds the
    // minimum, so the scale need not start at 0. With type 4 and first values of 12, 14 and 13 the
    // minimum starts at 12.
    const BOOL bFirstRow = !IsWholeNumberSymbol() && nType != 5 && nType != 6;
    m_bShown[0] = m_bShown[1] = m_bShown[2] = 1;
    if (nType == 7 || nType == 8)
        m_bShown[2] = 0;
    if (nType == 9 || nType == 10)
        m_bShown[0] = m_bShown[1] = 0;
    const int nRows = pPane->GetStatCount();
    // Each series gets one entry per row, and rows skipped below for want of a time keep 0.
    for (std::vector<double>& s : m_series)
        s.assign(static_cast<size_t>(std::max(nRows, 0)), 0.0);
    int p = 0;
    for (int r = 0; r < nRows; ++r) {
        const int t = pPane->GetStatValue(r, 0);
        if (t == kNoValue || t <= 0)
            continue;
        auto c = [pPane](int nRow, int nCol) { return static_cast<double>(pPane->GetStatValue(nRow, nCol)); };
        double v[3] = {0, 0, 0};
        // Types 1, 2, 3, 7 and 9 plot the change since an earlier row, with row 0 taken whole;
        // types 4, 5, 6, 8 and 10 plot the columns as they stand. In type 2, a column going from
        // 5000 to 5600 gives 50 for row 0 and 6 for row 1.
        switch (nType) {
        case 1:
            for (int k = 0; k < 3; ++k) {
                const double dCount = r == 0 ? c(r, 5 + k) : c(r, 5 + k) - c(r - 1, 5 + k);
                v[k] = r == 0 ? Ratio(c(r, 1 + k), c(r, 5 + k)) : Ratio(c(r, 1 + k) - c(r - 1, 1 + k), dCount);
            }
            break;
        case 2:
        case 3: {
            const int nBase = nType == 2 ? 1 : 5;
            for (int k = 0; k < 3; ++k)
                v[k] = (r == 0 ? c(r, nBase + k) : c(r, nBase + k) - c(p, nBase + k)) / 100;
            break;
        }
        case 4:
            for (int k = 0; k < 3; ++k)
                v[k] = Ratio(c(r, 1 + k), c(r, 5 + k));
            break;
        case 5:
        case 6: {
            const int nBase = nType == 5 ? 1 : 5;
            for (int k = 0; k < 3; ++k)
                v[k] = c(r, nBase + k) / 100;
            break;
        }
        case 7:
            for (int k = 0; k < 2; ++k)
                v[k] = r == 0 ? (c(r, 1 + k) - c(r, 3)) / 100
                              : ((c(r, 1 + k) - c(p, 1 + k)) - (c(r, 3) - c(p, 3))) / 100;
            break;
        case 8:
            for (int k = 0; k < 2; ++k)
                v[k] = (c(r, 1 + k) - c(r, 3)) / 100;
            break;
        case 9:
            v[2] = r == 0 ? (c(r, 1) - c(r, 2)) / 100 : ((c(r, 1) - c(p, 1)) - (c(r, 2) - c(p, 2))) / 100;
            break;
        case 10:
            v[2] = (c(r, 1) - c(r, 2)) / 100;
            break;
        default:
            break;
        }
        for (int k = 0; k < 3; ++k)
            m_series[k][static_cast<size_t>(r)] = v[k];
        if (!m_bBandMode || r > 0) {
            if (r == 0 && bFirstRow) {
                if (!m_bShown[1]) {
                    dMin = v[2];
                } else {
                    dMin = std::min(v[0], v[1]);
                    if (m_bShown[2])
                        dMin = std::min(dMin, v[2]);
                }
            } else {
                for (int k = 0; k < 3; ++k) {
                    if (!m_bShown[k])
                        continue;
                    dMax = std::max(dMax, v[k]);
                    dMin = std::min(dMin, v[k]);
                }
            }
        } else {
            // Hidden series need no test here: their values are 0, and both band bounds already
            // start at 0.
            for (int k = 0; k < 3; ++k) {
                dBandMax = std::max(dBandMax, v[k]);
                dBandMin = std::min(dBandMin, v[k]);
            }
        }
        // Only rows with a time move p, so a difference measured from it spans the rows without
        // one.
        p = r;
    }
    // Bounds are kept at a hundredth of the series values: a column of 420000 in type 5 is stored
    // as 4200 and gives a bound of 42.
    if (!IsRatioType(nType)) {
        dMax /= 100;
        dMin /= 100;
        dBandMax /= 100;
        dBandMin /= 100;
    }
    m_dMax = dMax;
    m_dMin = dMin;
    m_dBandMax = dBandMax;
    m_dBandMin = dBandMin;
    // Both bounds are still 0 when, for instance, only the opening row has arrived in band mode.
    // Its values then set the main scale: a band maximum of 42.5 makes a scale of 0 to 60, and
    // NormalizeScale drops the band because 43 fits below 60.
    if (m_dMax == 0 && m_dMax == m_dMin) {
        m_dMax = m_dBandMax;
        m_dMin = m_dBandMin;
    }
    NormalizeScale();
}

// Widens the bounds to whole numbers whose distance is a multiple of 3 or 30, so that it divides
// into three whole parts. Bounds of 12 and 42.5 become 10 and 70: the minimum drops to a multiple
// of ten, the maximum is raised to 43.5 and then climbs by ones until the distance is 60, and the
// fraction is cut off last.
void CBidAskChart::NormalizeScale()
{
    int nStep = 5;
    if (m_dMax < 10)
        nStep = 2;
    if (m_dMax < 5)
        nStep = 1;
    // A range under 50 sets the step to 2 whatever the two tests above chose.
    if (m_dMax - m_dMin < 50)
        nStep = 2;
    if (m_dMax > 3 || m_dMin != 0) {
        const int nMul = m_dMax > 300 ? 20 : m_dMax > 100 ? 10 : 1;
        if (HasFraction(m_dMin))
            m_dMin -= 1;
        if (HasFraction(m_dMax))
            m_dMax += 1;
        if (m_dMax - m_dMin > 10) {
            while (Trunc(m_dMin) % 10 != 0)
                m_dMin -= 1;
        }
        while ((Trunc(m_dMax) - Trunc(m_dMin)) % (nStep * nMul) != 0)
            m_dMax += 1;
        // This second rounding has the last word, so the final distance need not be a multiple of
        // the step used just before.
        const int nRound = Trunc(m_dMax) - Trunc(m_dMin) < 30 ? 3 : 30;
        while ((Trunc(m_dMax) - Trunc(m_dMin)) % nRound != 0)
            m_dMax += 1;
    } else {
        m_dMax = 3;
    }
    m_dMin = std::trunc(m_dMin);
    m_dMax = std::trunc(m_dMax);
    if (HasFraction(m_dBandMin))
        m_dBandMin = std::trunc(m_dBandMin - 1);
    if (HasFraction(m_dBandMax))
        m_dBandMax = std::trunc(m_dBandMax + 1);
    // The band is only for values above the main scale, and its lower bound starts just over that
    // scale: with a main maximum of 60 and a band maximum of 85.2, the band runs from 61 to 86.
    if (m_dBandMax <= m_dMax)
        m_bBandMode = 0;
    if (m_dBandMin < m_dMax)
        m_dBandMin = m_dMax + 1;
}

// Values grow upwards, from bottom - 1 at the minimum. For an area from 0 to 100, bounds 0 and 10
// and divisor 100, the value 500 gives 99 - 50 = 49; the maximum works out at -1 and is held at
// the top edge.
int CBidAskChart::ValueToY(double dValue, double dMin, double dMax, const CRect& rc) const
{
    // Equal bounds span one unit: no division by zero, the value lands on an edge.
    const double dRange = dMax != dMin ? std::fabs(dMax - dMin) : 1.0;
    const double y = (rc.bottom - 1) - rc.Height() * (dValue / GetScaleDivisor() - dMin) / dRange;
    // Limited before the conversion, so that a value far off the scale still fits an int.
    const long long n = Trunc(std::clamp(y, -1e9, 1e9));
    if (n >= rc.bottom)
        return rc.bottom - 1;
    if (n <= rc.top)
        return rc.top;
    return static_cast<int>(n);
}

// The inverse of ValueToY, but the bounds come in the opposite order, maximum first. In the
// example there, y 49 gives 500 again. Positions outside the area are held to the bounds.
double CBidAskChart::YToValue(int y, const CRect& rc, double dMax, double dMin) const
{
    const double s = GetScaleDivisor();
    if (rc.Height() <= 0)
        return s * dMin;
    const double v = ((rc.bottom - y - 1) * (dMax - dMin) / rc.Height() + dMin) * s;
    return std::clamp(v, s * std::min(dMin, dMax), s * std::max(dMin, dMax));
}

int CBidAskChart::RowToX(int nRow, const CRect& rc) const
{
    CBidAskPaneWnd* pPane = GetPane();
    const int nStart = GetTradeSeconds(TRUE);
    const int nEnd = GetTradeSeconds(FALSE);
    const int t = pPane != NULL ? pPane->GetStatValue(nRow, 0) : kNoValue;
    return ValueToX(t == kNoValue ? nStart : t, nStart, nEnd, rc);
}

int CBidAskChart::GetStripX(BOOL bStart) const
{
    if (GetPane() == NULL)
        return 0;
    const int xs = RowToX(m_nStartRow, m_rcMain);
    if (bStart)
        return xs;
    // With a single row both ends share one x, so a pixel is added to keep the strip from being
    // empty.
    if (m_nLastRow == 0)
        return m_series[0].size() == 1 && m_series[1].size() == 1 && m_series[2].size() == 1 ? xs + 1 : xs;
    return RowToX(m_nLastRow, m_rcMain);
}

// Only notes that the next painting starts from row 0; the caller still has to invalidate the
// window.
void CBidAskChart::RedrawAll()
{
    m_nStartRow = 0;
    m_bRedrawAll = 1;
}

void CBidAskChart::UpdateForNewData(int nKind, CRect* pDirty)
{
    CBidAskPaneWnd* pPane = GetPane();
    // Without a pane or rows the caller's rectangle is left untouched, not emptied.
    if (pDirty == NULL || pPane == NULL || pPane->GetStatCount() < 1)
        return;
    pDirty->SetRectEmpty();
    if (nKind == 6)
        m_dMin = m_dMax = 0;
    const double dMin = m_dMin;
    const double dMax = m_dMax;
    if (GetModeData() == NULL)
        return;
    Recalc();
    // New bounds move the height of points already drawn, so the whole client area is dirty;
    // otherwise the strip between the last two rows will do.
    if (nKind == 6 || dMin != m_dMin || dMax != m_dMax) {
        RedrawAll();
        GetClientRect(pDirty);
        return;
    }
    const int n = pPane->GetStatCount();
    CBidAskModeData* pData = GetModeData();
    const int nWidth = pData->GetLineWidth();
    // With fewer than three rows the strip starts from x 0 instead of a row's position.
    const int x1 = n - 2 >= 1 ? RowToX(n - 2, m_rcMain) : 0;
    const int x2 = n - 1 >= 0 ? RowToX(n - 1, m_rcMain) : 0;
    pDirty->SetRect(x1 - nWidth, m_rcMain.top, x2 + nWidth, m_rcMain.bottom);
}

BOOL CBidAskChart::IsTabShown() const
{
    CBidAskModeData* pData = GetModeData();
    return pData != NULL && pData->GetShowTab() != 0
        && !IsBorderlessFullScreenOf(const_cast<CBidAskChart*>(this));
}

void CBidAskChart::ShowTabStrip(BOOL bShow)
{
    if (m_wndTab.GetSafeHwnd() == NULL)
        return;
    if (!bShow) {
        m_wndTab.MoveWindow(0, 0, 0, 0, FALSE);
        m_wndTab.ShowWindow(SW_HIDE);
        return;
    }
    CRect client;
    GetClientRect(&client);
    // The strip is hidden while it moves and shown again only at its new place.
    m_wndTab.SetWindowPos(NULL, 0, client.Height() - BIDASK_TAB_HEIGHT, client.Width(), BIDASK_TAB_HEIGHT,
        SWP_HIDEWINDOW | SWP_NOZORDER);
    m_wndTab.ShowWindow(SW_SHOW);
}

void CBidAskChart::StartRotateTimer()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    // The cycle time is in seconds and is held to at least 1. Setting the same timer id again
    // replaces the running timer, so this may be called just to apply a new interval.
    SetTimer(BIDASK_ROTATE_TIMER, static_cast<UINT>(std::max(pData->GetCycleTime(), 1)) * 1000, NULL);
    m_bTimer = TRUE;
}

// Brings the tab strip and the timer into line with the stored rotation setting, so the setting
// has to be written before the call.
void CBidAskChart::ApplyRotate()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    m_bRotating = pData->GetRotate() != 0;
    if (m_wndTab.GetSafeHwnd() != NULL)
        m_wndTab.SetTabRotate(m_bRotating);
    if (m_bRotating) {
        StartRotateTimer();
    } else if (m_bTimer) {
        // No timer steps a chart that no longer rotates.
        KillTimer(BIDASK_ROTATE_TIMER);
        m_bTimer = FALSE;
    }
}

void CBidAskChart::RefillTabs()
{
    if (m_wndTab.GetSafeHwnd() == NULL)
        return;
    m_wndTab.FillTabs();
    m_wndTab.SelectCurrentTab();
}

void CBidAskChart::StepChart(int nDelta)
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const CUIntArray& ids = pData->GetActiveChartIDs();
    const int n = static_cast<int>(ids.GetSize());
    if (n == 0)
        return;
    const int i = std::max(m_wndTab.GetSafeHwnd() != NULL ? m_wndTab.GetCurSel() : 0, 0);
    // The double remainder keeps the index in range for negative steps: with four entries, going
    // back from 0 gives -1, then 3. List entries count from 0 and chart types from 1, hence the
    // added 1.
    pData->SetChartType(static_cast<int>(ids[((i + nDelta) % n + n) % n]) + 1);
    m_wndTab.SelectCurrentTab();
    Recalc();
    Invalidate(FALSE);
}

void CBidAskChart::NextChart()
{
    StepChart(1);
}

void CBidAskChart::PrevChart()
{
    StepChart(-1);
}

void CBidAskChart::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (m_wndTab.GetSafeHwnd() != NULL && pColors != NULL) {
        m_wndTab.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
        m_wndTab.Invalidate(FALSE);
    }
    RefreshInspector();
    Invalidate(FALSE);
}

void CBidAskChart::OnFontChange()
{
    CBidAskModeData* pData = GetModeData();
    if (pData != NULL && m_wndTab.GetSafeHwnd() != NULL)
        m_wndTab.SetTabFont(pData->GetFont(0), TRUE);
    Invalidate(FALSE);
}

void CBidAskChart::OnTabSelChange()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    RepositionTool(FALSE, FALSE, 0, 0, 0);
    const CUIntArray& ids = pData->GetActiveChartIDs();
    const int nSel = m_wndTab.GetCurSel();
    // A selection outside the active list keeps the current type, but the chart is still
    // recalculated and repainted.
    if (nSel >= 0 && nSel < ids.GetSize())
        pData->SetChartType(static_cast<int>(ids[nSel]) + 1);
    Recalc();
    Invalidate(FALSE);
    if (CBidAskPaneWnd* pPane = GetPane())
        pPane->Invalidate(FALSE);
    FinishToolOperation(TRUE, FALSE);
    CBidAskPaneWnd* pOwner = GetPane();
    CPageViewWnd* pView = pOwner != NULL ? CPaneWnd::GetPageViewOf(pOwner) : NULL;
    // The chart type is part of the page's settings, so choosing a tab marks the document as
    // modified; steps by the timer do not pass through here.
    if (CmuDoc* pDoc = pView != NULL ? pView->GetPageDocument() : NULL)
        pDoc->SetModifiedLevel(1, TRUE, FALSE);
}

void CBidAskChart::OnTabRotateToggle()
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    m_bRotating = pData->GetRotate() == 0;
    pData->SetRotate(m_bRotating ? 1 : 0);
    ApplyRotate();
}

void CBidAskChart::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == BIDASK_ROTATE_TIMER) {
        CBidAskModeData* pData = GetModeData();
        // A timer that outlives the rotation setting stops itself on its next tick. While a popup
        // is open the tick is only skipped and the timer runs on, so stepping resumes once the
        // popup closes.
        if (pData == NULL || pData->GetRotate() == 0) {
            KillTimer(BIDASK_ROTATE_TIMER);
            m_bTimer = FALSE;
        } else if (CBidAskPaneWnd* pPane = GetPane(); pPane == NULL || !pPane->IsPopupOpen()) {
            // The charts stand still while the pane's menu or sheet is open.
            if (pPane != NULL)
                pPane->Invalidate(FALSE);
            StepChart(1);
        }
    }
    CBidAskChildWnd::OnTimer(nIDEvent);
}

int CBidAskChart::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBidAskChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndTab.Create(WS_CHILD | WS_VISIBLE, CRect(), this, BIDASK_CHART_TAB_ID)
        || !m_wndValueLabel.Create(this, BIDASK_CHART_LABEL_ID) || !m_wndTimeLabel.Create(this, BIDASK_CHART_LABEL_ID))
        return -1;
    m_wndTab.FillTabs();
    if (CColorSet* pColors = GetColorSetOf(this))
        m_wndTab.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
    CBidAskModeData* pData = GetModeData();
    // Without mode data the window is still created, but its tabs get no font here and rotation
    // does not start.
    if (pData == NULL)
        return 0;
    m_wndTab.SetTabFont(pData->GetFont(0), FALSE);
    m_bRotating = pData->GetRotate() != 0;
    m_wndTab.SetTabRotate(m_bRotating);
    if (m_bRotating)
        StartRotateTimer();
    return 0;
}

void CBidAskChart::OnDestroy()
{
    // Done before the base class call, while the window that owns the timer still exists.
    if (m_bTimer) {
        KillTimer(BIDASK_ROTATE_TIMER);
        m_bTimer = FALSE;
    }
    CBidAskChildWnd::OnDestroy();
}

void CBidAskChart::OnSize(UINT nType, int cx, int cy)
{
    CBidAskChildWnd::OnSize(nType, cx, cy);
    // A size message can come before the tab strip exists, so its handle is checked first.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_wndTab.GetSafeHwnd() == NULL)
        return;
    CBidAskModeData* pData = GetModeData();
    // The strip needs more than its own height: at a chart height of 18 or less it is hidden,
    // leaving the room to the chart.
    const BOOL bShow = pData != NULL && pData->GetShowChart() != 0 && IsTabShown() && cy > BIDASK_TAB_HEIGHT;
    if (bShow) {
        m_wndTab.SetWindowPos(NULL, 0, cy - BIDASK_TAB_HEIGHT, cx, BIDASK_TAB_HEIGHT, SWP_HIDEWINDOW | SWP_NOZORDER);
        m_wndTab.ShowWindow(SW_SHOW);
    } else {
        m_wndTab.MoveWindow(0, 0, 0, 0, FALSE);
        m_wndTab.ShowWindow(SW_HIDE);
    }
}

BOOL CBidAskChart::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CBidAskPaneWnd* pPane = GetPane();
    CPageViewWnd* pView = pPane != NULL ? CPaneWnd::GetPageViewOf(pPane) : NULL;
    HCURSOR hCursor = NULL;
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        // TRUE ends the cursor handling here, so the default processing cannot put the usual
        // cursor back.
        return TRUE;
    }
    return CBidAskChildWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CBidAskChart::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased to avoid flicker, so painting has to cover the whole invalid
    // area itself.
    return TRUE;
}
