#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAIndicatorFactory.h"
#include "charts/settings/MainChartParam.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

std::shared_ptr<CTAIndicator> CTAObj::CreateIndicator(UINT nID, int nSymbolType, int p0, int p1, int p2,
                                                      const CString& strName)
{
    const int arParam[3] = {p0, p1, p2};
    return Create(nID, nSymbolType, arParam, 3, strName);
}

std::shared_ptr<CTAIndicator> CTAObj::CreateIndicator4(UINT nID, int nSymbolType, int p0, int p1, int p2, int p3,
                                                        const CString& strName)
{
    if (nID != 3008 && nID != 3009)
        return CreateIndicator(nID, nSymbolType, p0, p1, p2, strName);
    const int arParam[4] = {p0, p1, p2, p3};
    return Create(nID, nSymbolType, arParam, 4, strName);
}

std::shared_ptr<CTAIndicator> CTAObj::Create(UINT nID, int nSymbolType, const int* pParams, int nParams,
                                             const CString& strName)
{
    CArray<int, int> arParam;
    for (int i = 0; i < nParams; ++i)
        arParam.Add(pParams[i]);
    const CTAIndicatorInfo info(nID, nSymbolType, strName, arParam);
    try {
        return std::shared_ptr<CTAIndicator>(CreateTAIndicator(info, this));
    } catch (CException* pException) {
        // The callers catch plain integers, not the class library's exceptions.
        pException->Delete();
        throw 0;
    }
}

BOOL CTAObj::AddMainChartIndicators(CStockKey* pKey, const MainChartParam* pParam)
{
    if (pKey == NULL || pParam == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    const CString strName;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
        if (pParam->IsMAShown(i))
            AddMainChartIndicator(CreateIndicator(3001 + i, nType, pParam->GetMAPeriod(i), pParam->GetMACalcType(i),
                                                  pParam->GetMABasisType(i), strName));
    }
    if (pParam->IsAlligatorOn())
        AddMainChartIndicator(CreateIndicator(3007, nType, 0, 0, 0, strName));
    if (pParam->IsMAChannelOn())
        AddMainChartIndicator(CreateIndicator4(3008, nType, pParam->GetMAChannelParam(0),
                                                pParam->GetMAChannelParam(1), pParam->GetMAChannelParam(2),
                                                pParam->GetMAChannelParam(3), strName));
    if (pParam->IsBBandOn())
        AddMainChartIndicator(CreateIndicator4(3009, nType, pParam->GetBBandParam(0), pParam->GetBBandParam(1),
                                                pParam->GetBBandParam(2), pParam->GetBBandParam(3), strName));
    if (pParam->IsSAROn())
        AddMainChartIndicator(CreateIndicator(3010, nType, pParam->GetSARParam(0), pParam->GetSARParam(1),
                                              pParam->GetSARParam(2), strName));
    if (pParam->IsCDPOn())
        AddMainChartIndicator(CreateIndicator(3011, nType, 0, 0, 0, strName));
    if (pParam->IsIKHOn())
        AddMainChartIndicator(CreateIndicator(3012, nType, pParam->GetIKHParam(0), pParam->GetIKHParam(1),
                                              pParam->GetIKHParam(2), strName));
    return TRUE;
}

void CTAObj::AddSubChartIndicator(const std::shared_ptr<CTAIndicator>& pIndicator)
{
    if (pIndicator)
        m_arSubIndicator.push_back(pIndicator);
}

void CTAObj::AddMainChartIndicator(const std::shared_ptr<CTAIndicator>& pIndicator)
{
    // An overlay without a class has logged its id and is left out.
    if (pIndicator)
        m_arMainIndicator.push_back(pIndicator);
}

CTAIndicator* CTAObj::GetMainChartIndicator(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetMainChartIndicatorCount())
        return NULL;
    return m_arMainIndicator[static_cast<size_t>(nIndex)].get();
}

int CTAObj::GetMaxIndicatorParam() const
{
    int nMax = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator)
        nMax = std::max(nMax, pIndicator->GetMaxParam());
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arSubIndicator)
        nMax = std::max(nMax, pIndicator->GetMaxParam());
    return nMax;
}

BOOL CTAObj::CanCalcInstant(int nID, CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const bool bDataSeries = (nID >= 1 && nID <= 14) || nID == 17 || nID == 18 || (nID >= 22 && nID <= 30) ||
                             (nID >= 34 && nID <= 46) || (nID >= 101 && nID <= 107) || nID == 214 || nID == 215;
    if (!bDataSeries)
        return TRUE;
    return pKey->IsDefaultTickUpdated() ? FALSE : TRUE;
}

BOOL CTAObj::CalcMainChartTA(CStockKey* pKey, CTABarSeries* pBars, int nBarCount, int nBars, int nLast)
{
    // The overlays read the price bars, which have no data-series records.
    const int nRecordWidth = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        pIndicator->SetBarCount(nBarCount);
        pIndicator->ClearValues();
        if (!pIndicator->PrepareValues(pBars, 0, nBars) ||
            !pIndicator->Calc(pKey, pBars, nBars, nLast, nRecordWidth))
            return FALSE;
    }
    return TRUE;
}

BOOL CTAObj::CalcMainChartTAInstant(CStockKey* pKey, CTABarSeries* pBars, int nEnd, int nBars, int nLast,
                                    int nChanged)
{
    const int nRecordWidth = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        pIndicator->SetBarCount(nEnd);
        if (pIndicator->PrepareValues(pBars, nEnd - nChanged - 1, nEnd)) {
            if (!pIndicator->CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth))
                return FALSE;
            continue;
        }
        pIndicator->ClearValues();
        if (!pIndicator->PrepareValues(pBars, 0, nBars) ||
            !pIndicator->Calc(pKey, pBars, nBars, nLast, nRecordWidth))
            return FALSE;
    }
    return TRUE;
}
