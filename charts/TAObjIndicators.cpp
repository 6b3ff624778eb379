/*
 * Builds the chart's indicators and keeps them in two lists, one for overlays on the main chart
 * and one for sub-charts. BuildIndicators takes the parameters from the chart settings, or from
 * built-in defaults when there are none, and hands them to the two adding methods. Those make the
 * objects through Create, the one place that calls the factory, and append them. The drawing
 * passes later walk or index the same lists, so the order of adding is also the order of drawing.
 */
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAIndicatorFactory.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

// The six average periods of a frequency when the chart has no settings.
void ApplyDefaultPeriods(int nFreq, MainChartParam& param)
{
    struct Periods {
        int nFreq;
        int arPeriod[MainChartParam::MA_COUNT];
    };
    // A frequency may have one row only, as the loop below runs on and a later match would win.
    // Frequency 8 gives 5, 10, 20, 60, 120, 240.
    static const Periods TABLE[] = {
        {2, {8, 17, 34, 68, 135, 270}},   {3, {13, 27, 54, 81, 108, 135}}, {4, {13, 27, 54, 81, 108, 135}},
        {5, {9, 18, 36, 54, 72, 108}},    {14, {9, 18, 32, 45, 63, 98}},   {6, {9, 18, 27, 36, 54, 90}},
        {7, {4, 9, 13, 18, 27, 45}},      {8, {5, 10, 20, 60, 120, 240}},  {11, {5, 10, 20, 60, 120, 240}},
        {9, {4, 13, 26, 52, 104, 260}},   {12, {4, 13, 26, 52, 104, 260}},
    };
    // Used for a frequency without a row.
    static const int OTHERS[MainChartParam::MA_COUNT] = {3, 6, 12, 24, 60, 120};
    const int* pPeriods = OTHERS;
    for (const Periods& row : TABLE) {
        if (row.nFreq == nFreq)
            pPeriods = row.arPeriod;
    }
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        param.SetMAPeriod(i, pPeriods[i]);
}

} // namespace

std::shared_ptr<CTAIndicator> CTAObj::CreateIndicator(UINT nID, int nSymbolType, int p0, int p1, int p2,
                                                      const CString& strName)
{
    const int arParam[3] = {p0, p1, p2};
    return Create(nID, nSymbolType, arParam, 3, strName);
}

// Only 3008 and 3009 take a fourth parameter; for other ids p3 is dropped.
std::shared_ptr<CTAIndicator> CTAObj::CreateIndicator4(UINT nID, int nSymbolType, int p0, int p1, int p2, int p3,
                                                        const CString& strName)
{
    if (nID != 3008 && nID != 3009)
        return CreateIndicator(nID, nSymbolType, p0, p1, p2, strName);
    const int arParam[4] = {p0, p1, p2, p3};
    return Create(nID, nSymbolType, arParam, 4, strName);
}

// May return an empty pointer, which the adding methods filter out. A failure in the class library
// comes out as a thrown int, so callers of the building methods must be ready to catch one.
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

// Appends without clearing, so a second call would double the overlays. If Create throws, those
// added before it stay in the list.
BOOL CTAObj::AddMainChartIndicators(CStockKey* pKey, const MainChartParam* pParam)
{
    if (pKey == NULL || pParam == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    const CString strName;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
        // The six averages take ids 3001 to 3006. The next overlay is 3007, so a larger MA_COUNT
        // would run into its id.
        if (pParam->IsMAShown(i))
            AddMainChartIndicator(CreateIndicator(3001 + i, nType, pParam->GetMAPeriod(i), pParam->GetMACalcType(i),
                                                  pParam->GetMABasisType(i), strName));
    }
    // This one and 3011 have no settings, so zeros fill the parameters.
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
    // Empty pointers are left out, so later indicators move up: if slots 0 and 2 alone yield one,
    // they get indexes 0 and 1. An index here is therefore not a settings slot.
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
    // A borrowed pointer: the list keeps ownership, so it must not be deleted or kept beyond the
    // entry's life.
    return m_arMainIndicator[static_cast<size_t>(nIndex)].get();
}

// Gives 0 for empty lists. The entries are used without a test, which relies on the adding methods
// refusing empty pointers.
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
    // For these ids the answer depends on the key: FALSE once its default tick or its quote is
    // updated. Other ids, such as 15, give TRUE in either state.
    const bool bDataSeries = (nID >= 1 && nID <= 14) || nID == 17 || nID == 18 || (nID >= 22 && nID <= 30) ||
                             (nID >= 34 && nID <= 46) || (nID >= 101 && nID <= 107) || nID == 214 || nID == 215;
    if (!bDataSeries)
        return TRUE;
    return pKey->IsDefaultTickUpdated() || pKey->IsQuoteUpdated() ? FALSE : TRUE;
}

// Returns TRUE on both paths and ignores the results of the adding methods, so it does not tell
// whether anything was added.
BOOL CTAObj::BuildIndicators(CStockKey* pKey)
{
    const int nFreq = GetFrequency(pKey);
    if (CKChartModeData* pSettings = GetKChartModeData()) {
        // The parameters are looked up under the settings' own frequency, while the chart type is
        // asked for the key's frequency. Type 5 gets no overlays but keeps its sub-charts.
        const int nOwnFreq = pSettings->GetFreq();
        if (pSettings->GetChartTypeOf(nFreq) != 5)
            AddMainChartIndicators(pKey, pSettings->GetMainChartParam(nOwnFreq));
        for (int nSlot = 0; nSlot < 5; ++nSlot)
            AddSubChartIndicator(pKey, pSettings->GetSubChartParam(nOwnFreq, nSlot));
        return TRUE;
    }
    MainChartParam main;
    // Averages 3 to 5 are hidden, though ApplyDefaultPeriods gives them periods too; on frequency
    // 8 that leaves out 60, 120 and 240.
    for (int i = 3; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, FALSE);
    ApplyDefaultPeriods(nFreq, main);
    SubChartParam sub;
    sub.SetShown(TRUE);
    sub.SetIndicatorID(1, 2001);
    CKChartModeData::SetDefaultIndicatorParams(nFreq, &sub);
    AddMainChartIndicators(pKey, &main);
    AddSubChartIndicator(pKey, &sub);
    return TRUE;
}

BOOL CTAObj::AddSubChartIndicator(CStockKey* pKey, const SubChartParam* pParam)
{
    if (pKey == NULL || pParam == NULL)
        return FALSE;
    // A hidden slot adds nothing and still returns TRUE; FALSE means a missing key or parameter.
    if (pParam->IsShown())
        AddSubChartIndicator(CreateIndicator(static_cast<UINT>(pParam->GetIndicatorID(1)), pKey->GetSymbolType(),
            pParam->GetNParam(0), pParam->GetNParam(1), pParam->GetNParam(2), GetSubChartName(pParam)));
    return TRUE;
}

CTAIndicator* CTAObj::GetSubChartIndicator(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSubChartIndicatorCount())
        return NULL;
    return m_arSubIndicator[static_cast<size_t>(nIndex)].get();
}

// The name is filled for a few ids that work on a symbol from the settings; for the rest it stays
// empty.
CString CTAObj::GetSubChartName(const SubChartParam* pParam) const
{
    if (pParam == NULL || pParam->GetParam().IsEmpty())
        return CString();
    const CString strSymbol = pParam->GetParam();
    switch (pParam->GetIndicatorID(1)) {
    case 37: {
        int nValue = 0;
        CString strName;
        // A symbol ABC with the value 5 gives "ABC,5". Without the manager, or if the lookup
        // fails, the name stays empty.
        if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolInt(110, strSymbol, CString(), nValue))
            strName.Format("%s,%d", strSymbol.GetString(), nValue);
        return strName;
    }
    case 38:
    case 39:
    case 40:
    case 46:
        return strSymbol;
    default:
        return CString();
    }
}
