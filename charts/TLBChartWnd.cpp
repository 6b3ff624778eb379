/*
 * Hosts the three-line-break chart in a window: the base chart window drives loading, updating and
 * scrolling, and these overrides pass the work to one CTATLBObj. Bars are loaded or updated first,
 * then turned into lines, and then the visible part of the lines is shown as blocks. Positions and
 * counts in the window therefore refer to lines, not to bars. A full calculation rebuilds the
 * lines, while an instant one trims and extends them. The window has a single chart area and a
 * single sub-chart name.
 */
#include "charts/TLBChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CTLBChartWnd, CTAChartWnd)

BEGIN_MESSAGE_MAP(CTLBChartWnd, CTAChartWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr int kTLBWndType = 12290;
const char* const kMainName = "5";

} // namespace

// The base takes ownership of the chart object; m_pTLBObj is a typed pointer to the same object
// and must not be deleted here.
CTLBChartWnd::CTLBChartWnd() : CTAChartWnd(std::make_unique<CTATLBObj>())
{
    m_pTLBObj = static_cast<CTATLBObj*>(GetTAObj());
}

// Keeps up to three slots in reserve but leaves at least one for a line: 1 visible gives 0, 2
// gives 1, 3 gives 2, and more give 3.
int CTLBChartWnd::CalcReserveBars(int, int nVisible)
{
    if (nVisible <= 0)
        return 0;
    return nVisible <= 3 ? nVisible - 1 : 3;
}

// Splits a fixed request into a visible part and history: with 300 requested and 80 visible, 80
// and 220. The sum stays at m_nRequestBars.
void CTLBChartWnd::CalcLoadRange(int nVisible, int, int, int, int, int* pCount, int* pHistory) const
{
    *pCount = std::min(nVisible, m_nRequestBars);
    *pHistory = m_nRequestBars - *pCount;
}

int CTLBChartWnd::InstantDataUpdate(CStockKey* pKey, BOOL)
{
    return m_pTLBObj->InstantDataUpdate(pKey);
}

BOOL CTLBChartWnd::LoadBars(CStockKey* pKey, int nVisible, int, int, int, BOOL)
{
    int nCount = 0;
    int nHistory = 0;
    CalcLoadRange(nVisible, 0, 0, 0, 0, &nCount, &nHistory);
    // Indicator values belong to the old bars, so they are reset before new ones are loaded.
    m_pTLBObj->ResetIndicatorValues();
    return m_pTLBObj->LoadBarData(pKey, nVisible, nCount, nHistory, 0, TRUE);
}

int CTLBChartWnd::GetLoadedBarCount() const
{
    return m_pTLBObj->GetLineCount();
}

BOOL CTLBChartWnd::ResetChartObject(CStockKey* pKey, int nVisible, BOOL)
{
    return m_pTLBObj->InitBarData(GetChartColorSet(), pKey, nVisible, FALSE);
}

BOOL CTLBChartWnd::UpdateBars(CStockKey* pKey, int nNew, int nVisible, int, int)
{
    int nCount = 0;
    int nHistory = 0;
    CalcLoadRange(nVisible, 0, 0, 0, 0, &nCount, &nHistory);
    return m_pTLBObj->UpdateDataByInstant(pKey, nNew, nVisible, nCount, nHistory);
}

BOOL CTLBChartWnd::CalcCurrentTA(int nFirst, int nLast)
{
    if (nLast < nFirst || GetStockKey() == NULL)
        return FALSE;
    m_pTLBObj->ResetIndicatorValues();
    // Blocks are shown only if there are lines; otherwise the call fails without touching the
    // window.
    return m_pTLBObj->BuildLines() > 0 && ShowWindowBlocks();
}

BOOL CTLBChartWnd::CalcCurrentTAInstant(int nFirst, int nLast, int)
{
    CStockKey* pKey = GetStockKey();
    if (nLast < nFirst || pKey == NULL)
        return FALSE;
    // UpdateLines returns 0 when nothing was updated, and the blocks are then left as they are.
    return m_pTLBObj->UpdateLines(pKey, nFirst, nLast, 0) > 0 && ShowWindowBlocks();
}

BOOL CTLBChartWnd::ShowWindowBlocks()
{
    return m_pTLBObj->ShowBlocks(GetStockKey(), m_nFirstBar, m_nVisibleBars);
}

// Scrolls to the newest slot: with 100 slots and 30 visible, the window runs from 70 to 99. With
// fewer slots than fit, it starts at 0.
void CTLBChartWnd::ShowNewest()
{
    m_nTotalSlots = SlotsFor(m_pTLBObj->GetLineCount());
    m_nLastBar = std::max(0, m_nTotalSlots - 1);
    m_nFirstBar = m_nVisibleBars > 0 ? std::max(0, m_nLastBar - m_nVisibleBars + 1) : m_nLastBar;
}

// The whole chart goes to area 0 and the others are emptied. If settings, font or height are
// missing, the outputs keep their old values.
void CTLBChartWnd::CalcAreaRects(CRect rcChart, CRect* pAreas, CRect* pNews, BOOL)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || pData->GetSmallerFont(1) == NULL || rcChart.Height() <= 0)
        return;
    m_nAreaCount = 1;
    for (int i = 0; i < AREA_COUNT; ++i)
        pAreas[i].SetRectEmpty();
    pAreas[0] = rcChart;
    pNews->SetRectEmpty();
    m_bMainAtLayout = pData->GetChartTypeOf(pData->GetFreq()) != 5;
}

int CTLBChartWnd::GetWndType()
{
    return kTLBWndType;
}

BOOL CTLBChartWnd::GetSubChartName(int nIndex, CString* pName)
{
    if (pName == NULL || nIndex != 0)
        return FALSE;
    *pName = kMainName;
    return TRUE;
}

// The inverse of GetSubChartName: the main name gives 0, and NULL or another name gives -1.
int CTLBChartWnd::FindSubChart(LPCSTR pszName, BOOL)
{
    return pszName != NULL && CString(pszName) == kMainName ? 0 : -1;
}
