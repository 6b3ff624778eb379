#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

IMPLEMENT_DYNCREATE(CTickChartWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickChartWnd, CTickChildWnd)
ON_WM_DESTROY()
ON_MESSAGE(WM_TICKCHART_MERGEDONE, OnMergeDone)
END_MESSAGE_MAP()

CTickChartWnd::CTickChartWnd() = default;

CTickChartWnd::~CTickChartWnd()
{
    StopDrawSecsThread();
}

void CTickChartWnd::OnDestroy()
{
    CTickChildWnd::OnDestroy();
    StopDrawSecsThread();
}

void CTickChartWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKCHARTWND);
}

BOOL CTickChartWnd::UpdateChartMode()
{
    m_bTickStep = FALSE;
    m_nVolumeMode = 0;
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    m_bTickStep = pData->GetChart() == 3;
    // Every symbol of the simulated market trades with volumes.
    m_nVolumeMode = pData->GetVolume() == 1 ? 0 : pData->GetVolume() == 2 ? 1 : 2;
    m_bShowIndicator = pData->GetShowInd() != 0;
    LoadTrialTicks(0);
    return LoadTradeSessions(pKey, pData);
}

int CTickChartWnd::GetCloseExtension(CStockAttr* pAttr, CTickModeData* pData)
{
    if (pData != NULL && pData->GetShowBenchmark())
        return 10;
    const int type = pAttr != NULL ? pAttr->GetSymbolType() : 0;
    return type == 2 || type == 3 || type == 4 || type == 11 || type == 15 ? 10 : 7;
}

BOOL CTickChartWnd::LoadTradeSessions(CStockKey* pKey, CTickModeData* pData)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    m_arrSessionStart.RemoveAll();
    m_arrSessionEnd.RemoveAll();
    const int ext = GetCloseExtension(pKey, pData);
    for (int i = 0; i < 4; ++i) {
        const int v = pKey->GetTradeTime(i);
        if (v < 1 || v == MU_NOVALUE)
            break;
        const int open = v / 10000;
        const int close = v % 10000;
        m_arrSessionStart.Add(static_cast<UINT>(open / 100 * 3600 + open % 100 * 60));
        m_arrSessionEnd.Add(static_cast<UINT>((close / 100 * 60 + close % 100 + ext) * 60));
    }
    // Only the day's close is extended.
    for (INT_PTR i = 1; i < m_arrSessionEnd.GetSize(); ++i)
        m_arrSessionEnd[i - 1] -= static_cast<UINT>(ext * 60);
    return TRUE;
}

void CTickChartWnd::SetSessions(const std::vector<std::pair<UINT, UINT>>& sessions)
{
    m_arrSessionStart.RemoveAll();
    m_arrSessionEnd.RemoveAll();
    for (const auto& session : sessions) {
        m_arrSessionStart.Add(session.first);
        m_arrSessionEnd.Add(session.second);
    }
}

void CTickChartWnd::SetLabelWidths(int nPrice, int nVolume, int nIndicator)
{
    m_nPriceLabelWidth = nPrice;
    m_nVolumeLabelWidth = nVolume;
    m_nIndLabelWidth = nIndicator;
}

BOOL CTickChartWnd::GetPriceScaleType(CStockAttr* pAttr, int* pType, int* pParam)
{
    CTickModeData* pData = GetModeData();
    auto* pKey = dynamic_cast<CStockKey*>(pAttr);
    if (pData == NULL || pKey == NULL || pType == NULL || pParam == NULL)
        return FALSE;
    auto valid = [](int v) { return v != MU_NOVALUE && v != 0; };
    const BOOL bLimits = valid(pKey->GetField(MU_FIELD_LIMITUP)) && valid(pKey->GetField(MU_FIELD_LIMITDOWN));
    *pParam = 0;
    switch (pData->GetYScale()) {
    case 1:
        *pType = bLimits ? 2 : 3;
        if (!bLimits)
            *pParam = pKey->GetSymbolType() == 15 ? 3 : 4;
        break;
    case 2:
        *pType = bLimits ? 2 : 3;
        if (!bLimits)
            *pParam = 3;
        break;
    case 3:
        *pType = 3;
        *pParam = 4;
        break;
    case 4:
        *pType = 4;
        break;
    default:
        *pType = 3;
        *pParam = 3;
        break;
    }
    return TRUE;
}

int CTickChartWnd::GetBasePrice(CStockAttr* pAttr, BOOL* pValid)
{
    auto* pKey = dynamic_cast<CStockKey*>(pAttr);
    int nPrice = pKey != NULL ? GetQuoteField(pKey, MU_FIELD_REF) : MU_NOVALUE;
    BOOL bValid = IsValidPointPrice(pAttr != NULL ? pAttr->GetSymbolType() : 0,
        pAttr != NULL ? pAttr->GetSubType() : 0, nPrice);
    if (!bValid && pKey != NULL && GetTickCurrentIndex(pKey, m_nPointSeries) > 0) {
        // Without a reference the day's first trade stands for it.
        nPrice = GetTickField(pKey, m_nPointSeries, 0, MU_FIELD_LAST);
        bValid = IsValidPointPrice(pAttr->GetSymbolType(), pAttr->GetSubType(), nPrice);
    }
    if (pValid != NULL)
        *pValid = bValid;
    return bValid ? nPrice : MU_NOVALUE;
}
