/*
 * Holds a tick pane's settings, from symbol and watch list to chart, table and sorting options,
 * and stores them as named attributes. Copying in its several forms runs through CopyAssigned,
 * saving through WriteAll and loading through ReadAll, so a new stored setting has to be added to
 * all three. Validate then repairs list, symbol and frequency, with help from g_pStockMgr, which
 * may be null. The order of the pane's kinds is built in the constructor and is neither saved nor
 * loaded.
 */
#include "panes/tick/TickModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/SymbolGroup.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CTickModeData, CModeData)

namespace {

// Kinds run from 1 to this number in InitKindOrder, so a kind above it would be missing from the
// order.
constexpr int kKindCount = 46;

// Null as long as there is no stock manager; Validate tests for that before it touches the
// symbol's exchange.
CMUSymbolListMgr* ListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

// SetDefaults and InitIfNeeded both fall back to this list, so the two agree on what a pane
// without a chosen list shows.
CListID DefaultListID()
{
    CListID id;
    id.SetData(1, "", 1);
    return id;
}

} // namespace

CTickModeData::CTickModeData()
{
    SetMode(1);
    // GetBenchmarkList finds the lists by position, 0 for the benchmark list and 1 for the related
    // one, so these two lines must keep their order.
    m_benchmarks.push_back(std::make_shared<CBenchmarkList>(CHECKSYMBOLLIST_BENCHMARK));
    m_benchmarks.push_back(std::make_shared<CBenchmarkList>(CHECKSYMBOLLIST_RELATED));
    InitKindOrder();
}

// Takes over more than assignment does: the kind order, layout override, user sub-mode and table
// switch are copied only here, while operator= leaves the target's own values.
CTickModeData::CTickModeData(const CTickModeData& other) : CModeData(other)
{
    m_arrKindOrder.Copy(other.m_arrKindOrder);
    CopyAssigned(other, TRUE);
    m_nLayoutOverride = other.m_nLayoutOverride;
    m_nUserSubMode = other.m_nUserSubMode;
    m_bTableSwitch = other.m_bTableSwitch;
}

CTickModeData::~CTickModeData() = default;

CTickModeData& CTickModeData::operator=(const CTickModeData& other)
{
    if (this != &other) {
        CModeData::operator=(other);
        CopyAssigned(other, TRUE);
    }
    return *this;
}

// Unlike assignment this leaves the base class part alone, apart from the font setting, and keeps
// the target's own grid sorting.
CTickModeData& CTickModeData::CopySettings(const CTickModeData& other)
{
    if (this != &other)
        CopyAssigned(other, FALSE);
    return *this;
}

void CTickModeData::CopySettingsKeepingSymbol(const CTickModeData& other)
{
    // CopySettings overwrites these three along with everything else, so they are saved first and
    // written back afterwards.
    const CString strSymbol = m_strSymbol;
    const CString strPageSymbol = m_strPageSymbol;
    const CListID watchList = m_watchListID;
    CopySettings(other);
    m_strSymbol = strSymbol;
    m_strPageSymbol = strPageSymbol;
    m_watchListID = watchList;
}

// The shared body of construction, assignment and CopySettings. A member not named here is left
// out by the latter two, so a new setting must be listed.
void CTickModeData::CopyAssigned(const CTickModeData& other, BOOL bSortStates)
{
    const CGridSort gridSort[2] = {m_gridSort[0], m_gridSort[1]};
    GetFontSetting() = other.GetFontSetting();

    m_bShowTitle = other.m_bShowTitle;
    m_bShowGroupInfo = other.m_bShowGroupInfo;
    m_bLockSymbol = other.m_bLockSymbol;
    m_strSymbol = other.m_strSymbol;
    m_strPageSymbol = other.m_strPageSymbol;
    m_watchListID = other.m_watchListID;
    m_nLayout = other.m_nLayout;
    m_nSubchart = other.m_nSubchart;
    m_bShowTab = other.m_bShowTab;
    m_nTabAlignType = other.m_nTabAlignType;
    m_nChart = other.m_nChart;
    m_nYScale = other.m_nYScale;
    m_nPercent = other.m_nPercent;
    m_nYScaleL = other.m_nYScaleL;
    m_nYScaleU = other.m_nYScaleU;
    m_nYLabel = other.m_nYLabel;
    m_nLineColor = other.m_nLineColor;
    m_bOddTSSimulate = other.m_bOddTSSimulate;
    m_bShowBenchmark = other.m_bShowBenchmark;
    m_nBenchmarkSel = other.m_nBenchmarkSel;
    // Copies shared pointers, not the lists themselves: afterwards both objects use the same
    // lists, and a change made through one is seen through the other.
    m_benchmarks = other.m_benchmarks;
    m_nVolume = other.m_nVolume;
    m_nVolumeScale = other.m_nVolumeScale;
    m_nShowInd = other.m_nShowInd;
    m_nInd = other.m_nInd;
    m_nPVHFreq = other.m_nPVHFreq;
    m_nBestBuySellQdtType = other.m_nBestBuySellQdtType;
    m_nPVHZoom = other.m_nPVHZoom;
    m_nFreqType = other.m_nFreqType;
    m_bRotate = other.m_bRotate;
    m_nCycleTime = other.m_nCycleTime;
    m_nLineWidth = other.m_nLineWidth;
    SetRotatePaneIDs(other.m_arrRotatePaneID);
    SetSelectRotatePaneIDs(other.m_arrSelectRotatePaneID);
    m_bSymbolRotate = other.m_bSymbolRotate;
    m_nSymbolCycleTime = other.m_nSymbolCycleTime;
    m_bShowSymbolID = other.m_bShowSymbolID;
    m_nBAVertical = other.m_nBAVertical;
    m_nBAShow = other.m_nBAShow;
    m_nRankType = other.m_nRankType;
    m_strSubClass = other.m_strSubClass;
    m_bShowMOPrice = other.m_bShowMOPrice;
    m_bShowAlertPrice = other.m_bShowAlertPrice;
    m_bShowAvgLine = other.m_bShowAvgLine;
    m_strHtmlSetting = other.m_strHtmlSetting;
    m_bShowPriceDiff = other.m_bShowPriceDiff;
    m_nBAMarket = other.m_nBAMarket;
    m_bNoUpDown = other.m_bNoUpDown;
    m_nTSEMarket = other.m_nTSEMarket;
    m_nSubMarket = other.m_nSubMarket;
    m_nOpenBAMarket = other.m_nOpenBAMarket;
    m_nStockSimBtnState = other.m_nStockSimBtnState;
    m_nPreMarketSim = other.m_nPreMarketSim;
    m_nHTType = other.m_nHTType;
    m_bOddPriceDif = other.m_bOddPriceDif;
    m_bOddPrice = other.m_bOddPrice;
    m_bShowTickChartForOdd = other.m_bShowTickChartForOdd;
    m_bShowHighLowPriceForOdd = other.m_bShowHighLowPriceForOdd;
    m_bShowOddPriceDifForOdd = other.m_bShowOddPriceDifForOdd;
    m_nChartCoordTypeForOdd = other.m_nChartCoordTypeForOdd;
    // With bSortStates FALSE the target's own sort column and state, saved at the top, remain.
    m_gridSort[0] = bSortStates ? other.m_gridSort[0] : gridSort[0];
    m_gridSort[1] = bSortStates ? other.m_gridSort[1] : gridSort[1];
}

void CTickModeData::CopyFrom(const CModeData* pSrc)
{
    // A null source, or one of another mode's type, gives a null cast and leaves this object as it
    // was.
    const auto* pTick = dynamic_cast<const CTickModeData*>(pSrc);
    if (pTick != NULL)
        *this = *pTick;
}

// Reports whether the value really changed, so a caller can skip follow-up work when the same
// value is set again.
BOOL CTickModeData::Change(int& nMember, int nValue)
{
    if (nMember == nValue)
        return FALSE;
    nMember = nValue;
    return TRUE;
}

// A value outside the inclusive range is dropped and the member keeps its old value:
// SetTabAlignType allows 1 to 2, so a 3 changes nothing.
void CTickModeData::SetInRange(int& nMember, int nValue, int nLow, int nHigh)
{
    if (nValue >= nLow && nValue <= nHigh)
        nMember = nValue;
}

// The counterpart of SetInRange for a value already stored: one that is out of range is replaced
// by the default in the member itself, not just in the result.
int CTickModeData::Corrected(int& nMember, int nLow, int nHigh, int nDefault)
{
    if (nMember < nLow || nMember > nHigh)
        nMember = nDefault;
    return nMember;
}

void CTickModeData::SetTabAlignType(int nType)
{
    SetInRange(m_nTabAlignType, nType, 1, 2);
}

// The list stays owned by m_benchmarks, so callers must not delete it; a number outside the vector
// gives NULL.
CBenchmarkList* CTickModeData::GetBenchmarkList(int nKind)
{
    if (nKind < 0 || nKind >= static_cast<int>(m_benchmarks.size()))
        return NULL;
    return m_benchmarks[static_cast<size_t>(nKind)].get();
}

const CUIntArray* CTickModeData::GetActiveRotatePaneIDs() const
{
    // A selection, if there is one, wins over m_arrRotatePaneID, which may itself be empty. The
    // result points into this object and is not a copy.
    return m_arrSelectRotatePaneID.GetSize() > 0 ? &m_arrSelectRotatePaneID : &m_arrRotatePaneID;
}

// An nKind that neither entry has leaves both outputs untouched, so callers should set them
// beforehand. Either pointer may be null.
void CTickModeData::GetGridSortState(int* pCol, int* pState, int nKind) const
{
    for (const CGridSort& entry : m_gridSort) {
        if (entry.nKind == nKind) {
            if (pCol != NULL)
                *pCol = entry.nCol;
            if (pState != NULL)
                *pState = entry.nState;
        }
    }
}

// Changes just the entries already marked with nKind; an unknown kind is ignored without a sign to
// the caller.
void CTickModeData::SetGridSortState(int nCol, int nState, int nKind)
{
    for (CGridSort& entry : m_gridSort) {
        if (entry.nKind == nKind) {
            entry.nCol = nCol;
            entry.nState = nState;
        }
    }
}

BOOL CTickModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) { WriteAll(helper); });
}

void CTickModeData::WriteAll(CAttrSetHelper& helper) const
{
    // Without the init flag the fonts, symbol and watch list are left out. ReadAll treats symbol
    // and list as optional, so such a set still loads, with an empty symbol and a default list.
    if (GetInitFlag() != 0) {
        WriteFontAttrs(helper);
        helper.SetAttr("SymbolID", static_cast<LPCTSTR>(m_strSymbol));
        helper.SetAttr("WatchListID", static_cast<LPCTSTR>(m_watchListID.GetString()));
    }
    helper.SetAttr("ShowTitle", m_bShowTitle);
    helper.SetAttr("ShowGroupInfo", m_bShowGroupInfo);
    helper.SetAttr("LockSymbol", m_bLockSymbol);
    helper.SetAttr("Layout", m_nLayout);
    helper.SetAttr("Subchart", m_nSubchart);
    helper.SetAttr("ShowTab", m_bShowTab);
    helper.SetAttr("TabAlignType", m_nTabAlignType);
    helper.SetAttr("Chart", m_nChart);
    helper.SetAttr("YScale", m_nYScale);
    helper.SetAttr("Percent", m_nPercent);
    helper.SetAttr("YScaleL", m_nYScaleL);
    helper.SetAttr("YScaleU", m_nYScaleU);
    helper.SetAttr("YLabel", m_nYLabel);
    helper.SetAttr("LineColor", m_nLineColor);
    helper.SetAttr("ShowBenchmark", m_bShowBenchmark);
    helper.SetAttr("Volume", m_nVolume);
    helper.SetAttr("VolumeScale", m_nVolumeScale);
    helper.SetAttr("ShowInd", m_nShowInd);
    helper.SetAttr("Ind", m_nInd);
    helper.SetAttr("PVHFreq", m_nPVHFreq);
    helper.SetAttr("BestBuySellQdtType", m_nBestBuySellQdtType);
    helper.SetAttr("PVHZoom", m_nPVHZoom);
    helper.SetAttr("FreqType", m_nFreqType);
    helper.SetAttr("OddTSSimulate", m_bOddTSSimulate);
    helper.SetAttr("Rotate", m_bRotate);
    helper.SetAttr("CycleTime", m_nCycleTime);
    helper.SetAttr("LineWidth", m_nLineWidth);
    // Empty arrays are not written; ReadAll gives an empty array for a missing attribute, so
    // nothing is lost.
    if (m_arrRotatePaneID.GetSize() > 0)
        helper.SetAttr("RotatePaneID", m_arrRotatePaneID);
    if (m_arrSelectRotatePaneID.GetSize() > 0)
        helper.SetAttr("SelectRotatePaneID", m_arrSelectRotatePaneID);
    if (m_bSymbolRotate != 0)
        helper.SetAttr("SymbolRotate", m_bSymbolRotate);
    helper.SetAttr("SymbolCycleTime", m_nSymbolCycleTime);
    helper.SetAttr("ShowSymbolID", m_bShowSymbolID);
    helper.SetAttr("TickDerivedGridSortedCol", m_gridSort[0].nCol);
    helper.SetAttr("TickDerivedGridSortedState", m_gridSort[0].nState);
    helper.SetAttr("TickCompareGridSortedCol", m_gridSort[1].nCol);
    helper.SetAttr("TickCompareGridSortedState", m_gridSort[1].nState);
    // Leaves out values that need not be stored. TSEMarket 2, for example, is not written, and
    // ReadAll's default brings the 2 back; changing such a default means changing the condition
    // here too.
    const auto setIf = [&helper](LPCTSTR lpszName, int nValue, bool bWrite) {
        if (bWrite)
            helper.SetAttr(lpszName, nValue);
    };
    setIf("UseUserFont", GetUseUserFont(), GetUseUserFont() != 0);
    setIf("UseUserList", GetUseUserList(), GetUseUserList() != 0);
    setIf("UseUserSymbol", GetUseUserSymbol(), GetUseUserSymbol() != 0);
    setIf("UserSubMode", m_nUserSubMode, m_nUserSubMode != 0);
    helper.SetAttr("BAVertical", m_nBAVertical);
    helper.SetAttr("BAShow", m_nBAShow);
    setIf("RankType", m_nRankType, m_nRankType != 1);
    if (!m_strSubClass.IsEmpty())
        helper.SetAttr("SubClass", static_cast<LPCTSTR>(m_strSubClass));
    helper.SetAttr("ShowMOPrice", m_bShowMOPrice);
    setIf("ShowAlertPrice", m_bShowAlertPrice, m_bShowAlertPrice != 0);
    // The test is the other way round because this one is on by default: only the switched-off
    // state needs writing.
    setIf("ShowAvgLine", m_bShowAvgLine, m_bShowAvgLine == 0);
    setIf("ShowPriceDiff", m_bShowPriceDiff, m_bShowPriceDiff != 0);
    if (!m_strHtmlSetting.IsEmpty())
        helper.SetAttr("HtmlSetting", static_cast<LPCTSTR>(m_strHtmlSetting));
    setIf("SyncTradeBar", GetSyncTradeBar(), GetSyncTradeBar() != 0);
    setIf("BAMarket", m_nBAMarket, m_nBAMarket != 1);
    setIf("NoUpDown", m_bNoUpDown, m_bNoUpDown != 0);
    setIf("TSEMarket", m_nTSEMarket, m_nTSEMarket != 2);
    setIf("SubMarket", m_nSubMarket, m_nSubMarket != 2);
    helper.SetAttr("OpenBAMarket", m_nOpenBAMarket);
    setIf("PreMarketSim", m_nPreMarketSim, m_nPreMarketSim != 1);
    helper.SetAttr("StockSimBtnState", m_nStockSimBtnState);
    setIf("HTType", m_nHTType, m_nHTType != 0);
    helper.SetAttr("OddPriceDif", m_bOddPriceDif);
    helper.SetAttr("OddPrice", m_bOddPrice);
    helper.SetAttr("ShowTickChartForOdd", m_bShowTickChartForOdd);
    helper.SetAttr("ShowHighLowPriceForOdd", m_bShowHighLowPriceForOdd);
    helper.SetAttr("ChartCoordTypeForOdd", m_nChartCoordTypeForOdd);
    helper.SetAttr("ShowOddPriceDifForOdd", m_bShowOddPriceDifForOdd);
}

BOOL CTickModeData::Load(IAttrSet* pSet, int)
{
    // Each value goes in as it is read: a missing required one leaves the
    // rest as they were.
    try {
        ReadAll(CAttrSetHelper(pSet));
    } catch (CAttrSetException* pException) {
        // The exception arrives as a pointer, so it has to be released here before the failure is
        // reported.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

void CTickModeData::ReadAll(const CAttrSetHelper& helper)
{
    // Only the fonts come from the common reader; the user flags are read by name further down.
    ReadCommon(helper, FONT_ONLY, FALSE);
    int nValue = 0;
    CString strValue;
    helper.GetOptionalAttr("SymbolID", m_strSymbol, "");
    // The page symbol has no attribute of its own and starts out equal to the loaded symbol;
    // ResetActiveSymbol tests it later.
    m_strPageSymbol = m_strSymbol;
    helper.GetOptionalAttr("WatchListID", strValue, "");
    // Cleared first, so that a missing or empty attribute does not leave the list of an earlier
    // load in place.
    m_watchListID = CListID();
    if (!strValue.IsEmpty())
        m_watchListID.FromString(strValue);

    // From here to Ind the attributes are required: a missing one throws, and Load returns FALSE.
    // Those after Ind have defaults, so a set saved without them still loads.
    helper.GetAttr("LockSymbol", m_bLockSymbol);
    helper.GetAttr("ShowTitle", m_bShowTitle);
    helper.GetAttr("Layout", m_nLayout);
    helper.GetAttr("Subchart", m_nSubchart);
    helper.GetAttr("ShowTab", m_bShowTab);
    helper.GetAttr("Chart", m_nChart);
    helper.GetAttr("YScale", m_nYScale);
    helper.GetAttr("Percent", m_nPercent);
    helper.GetAttr("YScaleL", m_nYScaleL);
    helper.GetAttr("YScaleU", m_nYScaleU);
    helper.GetAttr("YLabel", m_nYLabel);
    helper.GetAttr("LineColor", m_nLineColor);
    helper.GetAttr("ShowBenchmark", m_bShowBenchmark);
    helper.GetAttr("Volume", m_nVolume);
    helper.GetAttr("VolumeScale", m_nVolumeScale);
    helper.GetAttr("ShowInd", m_nShowInd);
    helper.GetAttr("Ind", m_nInd);

    helper.GetOptionalAttr("PVHFreq", m_nPVHFreq, 0);
    helper.GetOptionalAttr("BestBuySellQdtType", m_nBestBuySellQdtType, 0);
    helper.GetOptionalAttr("OddTSSimulate", m_bOddTSSimulate, false);
    helper.GetOptionalAttr("PVHZoom", m_nPVHZoom, 0);
    helper.GetOptionalAttr("FreqType", m_nFreqType, 0);
    helper.GetOptionalAttr("Rotate", m_bRotate, 0);
    helper.GetOptionalAttr("CycleTime", m_nCycleTime, 5);
    helper.GetOptionalAttr("LineWidth", m_nLineWidth, 2);
    helper.GetOptionalAttr("RotatePaneID", m_arrRotatePaneID, CUIntArray());
    helper.GetOptionalAttr("SelectRotatePaneID", m_arrSelectRotatePaneID, CUIntArray());
    helper.GetOptionalAttr("SymbolRotate", m_bSymbolRotate, 0);
    helper.GetOptionalAttr("SymbolCycleTime", m_nSymbolCycleTime, 5);
    helper.GetOptionalAttr("ShowSymbolID", m_bShowSymbolID, 1);
    helper.GetOptionalAttr("TickDerivedGridSortedCol", m_gridSort[0].nCol, -1);
    helper.GetOptionalAttr("TickDerivedGridSortedState", m_gridSort[0].nState, 0);
    helper.GetOptionalAttr("TickCompareGridSortedCol", m_gridSort[1].nCol, -1);
    helper.GetOptionalAttr("TickCompareGridSortedState", m_gridSort[1].nState, 0);
    // These flags are kept behind setters, so each value is read into nValue first and then passed
    // on.
    helper.GetOptionalAttr("UseUserFont", nValue, 0);
    SetUseUserFont(nValue);
    helper.GetOptionalAttr("UseUserList", nValue, 0);
    SetUseUserList(nValue);
    helper.GetOptionalAttr("UseUserSymbol", nValue, 0);
    SetUseUserSymbol(nValue);
    helper.GetOptionalAttr("UserSubMode", m_nUserSubMode, 0);
    helper.GetOptionalAttr("TabAlignType", m_nTabAlignType, 2);
    helper.GetOptionalAttr("ShowGroupInfo", m_bShowGroupInfo, 0);
    helper.GetOptionalAttr("BAVertical", m_nBAVertical, 0);
    helper.GetOptionalAttr("BAShow", m_nBAShow, 1);
    helper.GetOptionalAttr("RankType", m_nRankType, 0);
    helper.GetOptionalAttr("SubClass", m_strSubClass, "");
    helper.GetOptionalAttr("ShowMOPrice", m_bShowMOPrice, 0);
    helper.GetOptionalAttr("ShowAlertPrice", m_bShowAlertPrice, 0);
    helper.GetOptionalAttr("ShowAvgLine", m_bShowAvgLine, 1);
    helper.GetOptionalAttr("ShowPriceDiff", m_bShowPriceDiff, 0);
    helper.GetOptionalAttr("HtmlSetting", m_strHtmlSetting, "");
    helper.GetOptionalAttr("SyncTradeBar", nValue, 0);
    SetSyncTradeBar(nValue);
    helper.GetOptionalAttr("BAMarket", m_nBAMarket, 1);
    helper.GetOptionalAttr("NoUpDown", m_bNoUpDown, 0);
    helper.GetOptionalAttr("TSEMarket", m_nTSEMarket, 2);
    helper.GetOptionalAttr("SubMarket", m_nSubMarket, 2);
    helper.GetOptionalAttr("OpenBAMarket", m_nOpenBAMarket, 2);
    helper.GetOptionalAttr("PreMarketSim", m_nPreMarketSim, 1);
    helper.GetOptionalAttr("StockSimBtnState", m_nStockSimBtnState, 0);
    helper.GetOptionalAttr("HTType", m_nHTType, 0);
    helper.GetOptionalAttr("OddPrice", m_bOddPrice, false);
    helper.GetOptionalAttr("OddPriceDif", m_bOddPriceDif, false);
    helper.GetOptionalAttr("ShowTickChartForOdd", m_bShowTickChartForOdd, true);
    helper.GetOptionalAttr("ShowHighLowPriceForOdd", m_bShowHighLowPriceForOdd, false);
    helper.GetOptionalAttr("ChartCoordTypeForOdd", m_nChartCoordTypeForOdd, 0);
    helper.GetOptionalAttr("ShowOddPriceDifForOdd", m_bShowOddPriceDifForOdd, true);
}

void CTickModeData::Validate()
{
    CModeData::Validate();
    // The list is checked before the symbols, since an empty symbol is filled from that list
    // further down.
    CheckWatchListID();
    if (g_pStockMgr != NULL)
        g_pStockMgr->CheckSymbolList(ListMgr(), GetListID(0), 0);
    // A list of type 5 ends the check here: an empty symbol then stays empty, and neither its
    // exchange nor the frequency is looked at.
    if (m_watchListID.GetType() == 5)
        return;
    // A pane without a symbol takes the first one of its list; without a stock manager it stays
    // empty.
    if (m_strSymbol.IsEmpty() && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(m_strSymbol, GetListID(1));
    if (ListMgr() != NULL)
        CMUSymbolListMgr::ReplaceSymbolListExchID(m_strSymbol, "TE", "TW");
    // An unusable frequency is replaced by 8 rather than refused, so Validate has no failure to
    // report.
    if (!CFrequencyUtility::IsValid(m_nFreqType))
        m_nFreqType = 8;
}

void CTickModeData::SetDefaults()
{
    CModeData::SetDefaults();
    SetListID(DefaultListID());
    // With bForce set, the empty string is stored without a lookup, which clears the symbol.
    CheckSymbol(CString(), TRUE, FALSE);
    if (CSysParam* pParam = GetSysParam())
        SetFontSize(pParam->GetDefaultFontSize());
}

void CTickModeData::SetParam(const CString& strParam, BOOL bRespectLock)
{
    ApplySymbolListParam(strParam, bRespectLock, m_strSymbol);
}

CListID* CTickModeData::GetListID(int nWhich)
{
    return RefreshListIDOf(&m_watchListID, nWhich);
}

void CTickModeData::SetListID(const CListID& id)
{
    m_watchListID = ReappliedListID(id);
}

BOOL CTickModeData::GetSymbolID(CString* pOut)
{
    if (pOut != NULL)
        *pOut = m_strSymbol;
    // TRUE comes back even for an empty symbol or a null pOut, so callers have to test the text
    // itself.
    return TRUE;
}

// Decides whether the pane takes a symbol. bForce stores it unchecked, even when empty; otherwise
// the type found by the lookup decides, and bNoStore turns the call into a mere question.
BOOL CTickModeData::CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bNoStore)
{
    if (bForce) {
        m_strSymbol = strSymbol;
        return TRUE;
    }
    if (strSymbol.IsEmpty())
        return FALSE;
    int nType = 0;
    // No stock manager, or a symbol it cannot find, counts as a refusal and leaves m_strSymbol as
    // it was.
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(110, strSymbol, CString(), nType))
        return FALSE;
    switch (nType) {
    // These four types are refused outright, so the pane keeps its present symbol.
    case 5:
    case 8:
    case 21:
    case 22:
        return FALSE;
    case 1: case 2: case 3: case 4: case 6: case 7: case 9: case 10: case 11: case 12: case 13: case 14:
    case 15: case 16: case 17: case 18: case 19: case 20: case 23: case 24: case 26: case 27:
        if (!bNoStore)
            m_strSymbol = strSymbol;
        return TRUE;
    // A type not listed above, such as 25, is accepted but not stored: the caller gets TRUE while
    // m_strSymbol stays the same.
    default:
        return TRUE;
    }
}

int CTickModeData::FindSymbolGroup(CString*)
{
    return LookUpSymbolGroup(m_strSymbol);
}

void CTickModeData::ResetActiveSymbol()
{
    // The symbol is emptied only when no page symbol is held; otherwise the current one stays, and
    // the page symbol is not copied over it.
    if (m_strPageSymbol.IsEmpty())
        m_strSymbol.Empty();
}

// Drops what the user did not choose: the list goes back to the default unless UseUserList is set,
// and the rotation panes are emptied unless there is a user sub-mode.
void CTickModeData::InitIfNeeded()
{
    CModeData::ClearNonUserSettings();
    if (GetUseUserList() == 0)
        m_watchListID = DefaultListID();
    if (m_nUserSubMode == 0)
        m_arrRotatePaneID.RemoveAll();
}

int CTickModeData::CheckWatchListID()
{
    return CheckListID(&m_watchListID);
}

void CTickModeData::BindWatchListID()
{
    BindListID(&m_watchListID);
}

// Each pair is a kind and the kind it is to follow. The pairs are applied in turn, so their order
// matters: 23, 24 and 25 each go right behind 17, and 32 to 35 then chain on from 23, which gives
// 17, 25, 24, 23, 32, 33, 34, 35, 18.
std::vector<std::pair<int, int>> CTickModeData::GetKindOrderPairs()
{
    return {{20, 14}, {21, 5}, {22, 8}, {23, 17}, {24, 17}, {25, 17},
            {30, 6}, {31, 7}, {32, 23}, {33, 32}, {34, 33}, {35, 34}};
}

void CTickModeData::InitKindOrder()
{
    // Starting from an empty array and filling in 1 to kKindCount puts each kind in once; the
    // pairs afterwards only move kinds about.
    m_arrKindOrder.RemoveAll();
    for (int nKind = 1; nKind <= kKindCount; ++nKind)
        m_arrKindOrder.Add(static_cast<UINT>(nKind));
    for (const auto& [nKind, nAfter] : GetKindOrderPairs())
        MoveKindAfter(nKind, nAfter);
}

// nAfter must be in the array and differ from nKind: the kind is taken out first, and without a
// place to follow it is not put back.
void CTickModeData::MoveKindAfter(int nKind, int nAfter)
{
    for (INT_PTR i = 0; i < m_arrKindOrder.GetSize(); ++i) {
        if (static_cast<int>(m_arrKindOrder[i]) == nKind) {
            // Removal comes before the search for nAfter because it shifts the entries behind it;
            // an index found earlier could be one too high.
            m_arrKindOrder.RemoveAt(i);
            break;
        }
    }
    for (INT_PTR i = 0; i < m_arrKindOrder.GetSize(); ++i) {
        if (static_cast<int>(m_arrKindOrder[i]) == nAfter) {
            // Moving 20 behind 14 in the plain order finds 14 at index 13 and inserts at 14, ahead
            // of 15.
            m_arrKindOrder.InsertAt(i + 1, static_cast<UINT>(nKind));
            return;
        }
    }
}
