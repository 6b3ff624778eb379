/*
 * Sets up and resets the chart object and answers its simple queries. ClearData goes through
 * ReleaseData, which drops the indicators, today's bars and the data sets, and on request first
 * unregisters those sets from the key. Data sets and indicators are shared pointers, while today's
 * bars are a raw buffer that FreeTodayBars alone releases here. The values and title rows kept per
 * chart are reached through an index check.
 */
#include "charts/TAObj.h"

#include "base/FrequencyIter.h"
#include "base/ColorSet.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <new>

IMPLEMENT_DYNCREATE(CTAObj, CObject)

namespace {

bool IsChartIndex(int nChart)
{
    return nChart >= 0 && nChart < CTAObj::CHART_COUNT;
}

} // namespace

CTAObj::CTAObj()
    : m_pTodayBars(NULL), m_nTodayCapacity(0), m_nTodayUsed(0), m_pModeData(NULL), m_nTimeLabelLevel(-1),
      m_bHasVolume(TRUE), m_nFirstBarDate(0), m_nLastBarDate(0), m_nFirstBarTime(0), m_nLastBarTime(0),
      m_nHistDate(0), m_dLastHistVolume(0.0), m_nLotSize(0), m_nTodayFirst(0), m_nTodayLast(0), m_nTodayPos(-1),
      m_nSelectedBar(0), m_dVolumeHigh(-1000000000.0), m_arValueHigh(), m_arValueLow(), m_arSavedHigh(),
      m_arSavedLow(), m_arLabelDecimals(), m_nBarCount(0), m_nHistCount(0), m_nTodayCount(0), m_nLookBack(0),
      m_rcLastBar(0, 0, 0, 0), m_rcPlot(0, 0, 0, 0), m_nReservedBars(0), m_nReservedAtLoad(0), m_nLastTickIndex(0),
      m_pColorSet(NULL), m_nHighestBar(0), m_nLowestBar(0), m_rcHighLabel(0, 0, 0, 0), m_rcLowLabel(0, 0, 0, 0),
      m_nLastDate(0), m_bLogScale(false), m_bBarsRebuilt(false), m_nZeroVolumeBars(0), m_nSeriesValidTo(0),
      m_bMainRowsMoved(false), m_bSubRowsMoved(false), m_nMainRowShift(0), m_nSubRowShift(0),
      m_rcNameBox(0, 0, 0, 0)
{
    for (CRect& rc : m_arTitleRect)
        rc.SetRectEmpty();
}

CTAObj::~CTAObj()
{
    // The shared pointers release themselves, so only the raw buffer is freed by hand. There is no
    // key here, so nothing is unregistered.
    FreeTodayBars();
}

CKChartModeData* CTAObj::GetKChartModeData() const
{
    return m_pModeData != NULL && m_pModeData->IsKindOf(RUNTIME_CLASS(CKChartModeData))
        ? static_cast<CKChartModeData*>(m_pModeData)
        : NULL;
}

int CTAObj::GetFrequency(CStockKey* pKey) const
{
    if (m_pModeData == NULL)
        return FREQ_DAY;
    CModeData* pMode = DYNAMIC_DOWNCAST(CModeData, m_pModeData);
    if (pMode == NULL)
        return FREQ_DAY;
    const int nFreq = pMode->GetFreq();
    if (CKChartModeData* pKChart = GetKChartModeData(); pKChart != NULL && CFrequencyUtility::IsTick(nFreq)) {
        const int nType = pKChart->GetChartTypeOf(nFreq);
        // This answer comes before the adjusted-data test, so it holds whatever the key offers.
        if (nType == 4 || nType == 6)
            return FREQ_DAY;
    }
    // Relies on each adjusted frequency constant lying three above its plain one.
    if (pKey != NULL && !pKey->IsAdjustDataAvailable() && CFrequencyUtility::IsAdjustDWM(nFreq))
        return nFreq - 3;
    return nFreq;
}

void CTAObj::ClearData(CStockKey* pKey, BOOL bRemoveTypes)
{
    ReleaseData(pKey, bRemoveTypes);
    m_arTimeLabel.clear();
    m_arPriceLabel.clear();
    m_nBarCount = 0;
}

// Leaves the axis labels and the bar count as they are; ClearData resets those too.
void CTAObj::ReleaseData(CStockKey* pKey, BOOL bRemoveTypes)
{
    ClearIndicators();
    FreeTodayBars();
    m_nTodayCount = 0;
    m_nTodayFirst = -1;
    m_nTodayLast = -1;
    if (bRemoveTypes && pKey != NULL) {
        for (const std::shared_ptr<CTADataSeries>& pSet : m_arDataSet)
            Unregister(pKey, *pSet);
    }
    // Has to come last, since Unregister reads the kind and name from the sets.
    m_arDataSet.clear();
}

// Kind 0 is the bar history, registered by frequency alone; higher kinds also need the set's name.
// A negative kind is skipped.
void CTAObj::Unregister(CStockKey* pKey, const CTADataSeries& set)
{
    const int nType = set.GetDataKind();
    if (nType < 0)
        return;
    const CString strName = set.GetParam();
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        if (nType == 0)
            pKey->RemoveHistDataType(*it);
        else
            pKey->RemoveTADataType(nType, *it, strName);
    }
}

void CTAObj::ClearIndicators()
{
    m_arMainIndicator.clear();
    m_arSubIndicator.clear();
}

// Keeps the indicators and their parameters and drops only the computed values. Each entry is used
// without a test, so an empty holder from CreateIndicator must not get into these lists.
void CTAObj::ResetIndicatorValues()
{
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator)
        pIndicator->ClearValues();
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arSubIndicator)
        pIndicator->ClearValues();
}

// The buffer has to come from ::operator new, and no destructors run for its bars. Resetting the
// pointer and both counts makes a second call harmless, as when the destructor follows
// ReleaseData.
void CTAObj::FreeTodayBars()
{
    ::operator delete(m_pTodayBars);
    m_pTodayBars = NULL;
    m_nTodayCapacity = 0;
    m_nTodayUsed = 0;
}

COLORREF CTAObj::GetColor(int nIndex) const
{
    // Black stands in until a color set is given.
    return m_pColorSet != NULL ? m_pColorSet->GetColor(nIndex) : RGB(0, 0, 0);
}

void CTAObj::GetLastBarRect(CRect* pOut) const
{
    if (pOut != NULL)
        *pOut = m_rcLastBar;
}

double CTAObj::GetValueHigh(int nChart) const
{
    return IsChartIndex(nChart) ? m_arValueHigh[nChart] : 0.0;
}

double CTAObj::GetValueLow(int nChart) const
{
    return IsChartIndex(nChart) ? m_arValueLow[nChart] : 0.0;
}

void CTAObj::SetValueHigh(int nChart, double d)
{
    if (IsChartIndex(nChart))
        m_arValueHigh[nChart] = d;
}

void CTAObj::SetValueLow(int nChart, double d)
{
    if (IsChartIndex(nChart))
        m_arValueLow[nChart] = d;
}

void CTAObj::GetTitleRect(CRect* pOut, CWnd* pWnd, int nChart) const
{
    if (pOut == NULL)
        return;
    *pOut = IsChartIndex(nChart) ? m_arTitleRect[nChart] : CRect(0, 0, 0, 0);
    // Only the sides come from the window. Top and bottom remain those of the stored row, or 0 for
    // an index out of range.
    if (pWnd != NULL) {
        CRect rcClient;
        pWnd->GetClientRect(&rcClient);
        pOut->left = rcClient.left;
        pOut->right = rcClient.right;
    }
}
