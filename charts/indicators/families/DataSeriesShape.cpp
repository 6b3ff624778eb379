/*
 * Fetches line names from string resources, picks line colours by index and fixes parameter 0 for
 * the data-series indicators, keeping no state between calls.
 */
#include "charts/indicators/families/DataSeriesShape.h"

#include "outside/muUtil/StrUtil.h"

CString DataSeriesLineName(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

CString DataSeriesLineName(const UINT* pIDs, int nCount, int nLine)
{
    return nLine >= 0 && nLine < nCount ? CStrUtil::LoadResourceString(pIDs[nLine]) : CString();
}

CString YearSumLineName(UINT nTitleID, int nLine, int nSymbolType, BOOL bBrief)
{
    constexpr UINT IDS_SUM = 41155;
    constexpr UINT IDS_HOLDING = 41153;
    constexpr UINT IDS_NET = 41154;
    if (nLine == 1)
        return CStrUtil::LoadResourceString(IDS_NET);
    if (nLine != 0)
        return CString();
    // Only the low byte of the flag counts.
    const CString strName = static_cast<BYTE>(bBrief) != 0 ? CString() : CStrUtil::LoadResourceString(nTitleID);
    return strName + CStrUtil::LoadResourceString(nSymbolType == 2 ? IDS_SUM : IDS_HOLDING);
}

int DataSeriesPairColor(int nLine)
{
    switch (nLine) {
    case 0: return 257;
    case 1: return 258;
    case 2: return 256;
    default: return 21;
    }
}

void SetFixedParam(CTAIndicatorInfo& info, int nValue)
{
    // The array grows only when it is empty, so parameters after the first keep their values.
    if (info.m_arParam.GetSize() < 1)
        info.m_arParam.SetSize(1);
    info.m_arParam[0] = nValue;
}
