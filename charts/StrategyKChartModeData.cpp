/*
 * Copies settings between mode data objects: the base part from any other object, the line width
 * and frequency only when that object is of this class.
 */
#include "charts/StrategyKChartModeData.h"

IMPLEMENT_DYNCREATE(CStrategyKChartModeData, CModeData)

CStrategyKChartModeData::CStrategyKChartModeData()
{
    Validate();
}

void CStrategyKChartModeData::CopyFrom(const CModeData* pSrc)
{
    if (pSrc == NULL || pSrc == this)
        return;
    CModeData::operator=(*pSrc);
    const auto* pOther = dynamic_cast<const CStrategyKChartModeData*>(pSrc);
    if (pOther == NULL)
        return;
    m_nLineWidth = pOther->m_nLineWidth;
    m_nFreq = pOther->m_nFreq;
}
