#include "panes/tick/TickModeData.h"

#include "outside/muUtil/AttrSet.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <vector>

IMPLEMENT_DYNCREATE(CTickModeData, CModeData)

// A friend of the settings, so that its table may name their members.
struct CTickModeAttr {
    LPCTSTR pszName;
    int CTickModeData::* pMember;
    int nDefault;
    // Copied between the pane's settings and a sheet's copy.
    bool bCopied = true;

    static const std::vector<CTickModeAttr>& All();
};

const std::vector<CTickModeAttr>& CTickModeAttr::All()
{
    static const std::vector<CTickModeAttr> attrs = {
    {"Layout", &CTickModeData::m_nLayout, 4},
    {"Subchart", &CTickModeData::m_nSubchart, 3},
    {"ShowTitle", &CTickModeData::m_bShowTitle, 1},
    {"ShowTab", &CTickModeData::m_bShowTab, 1},
    {"TabAlignType", &CTickModeData::m_nTabAlignType, 2},
    {"ShowGroupInfo", &CTickModeData::m_bShowGroupInfo, 0},
    {"ShowSymbolID", &CTickModeData::m_bShowSymbolID, 1},
    {"Rotate", &CTickModeData::m_bRotate, 0},
    {"SymbolRotate", &CTickModeData::m_bSymbolRotate, 0},
    {"YScale", &CTickModeData::m_nYScale, 1},
    {"Percent", &CTickModeData::m_nPercent, 5},
    {"ShowBenchmark", &CTickModeData::m_bShowBenchmark, 0},
    {"Ind", &CTickModeData::m_nInd, 0},
    {"ShowInd", &CTickModeData::m_nShowInd, 0},
    {"Chart", &CTickModeData::m_nChart, 1},
    {"YLabel", &CTickModeData::m_nYLabel, 1},
    {"Volume", &CTickModeData::m_nVolume, 2},
    {"VolumeScale", &CTickModeData::m_nVolumeScale, 1},
    {"LineWidth", &CTickModeData::m_nLineWidth, 2},
    {"ShowAlertPrice", &CTickModeData::m_bShowAlertPrice, 0},
    {"ShowAvgLine", &CTickModeData::m_bShowAvgLine, 1},
    {"OddPrice", &CTickModeData::m_bOddPrice, 0},
    {"OddPriceDif", &CTickModeData::m_bOddPriceDif, 0},
    {"BAMarket", &CTickModeData::m_nBAMarket, 1},
    {"NoUpDown", &CTickModeData::m_bNoUpDown, 0},
    {"LockSymbol", &CTickModeData::m_bLockSymbol, 0},
    {"CycleTime", &CTickModeData::m_nCycleTime, 5},
    {"SymbolCycleTime", &CTickModeData::m_nSymbolCycleTime, 5},
    {"ShowMOPrice", &CTickModeData::m_bShowMOPrice, 0},
    {"UserSubMode", &CTickModeData::m_nUserSubMode, 0, false},
    {"TickDerivedGridSortedCol", &CTickModeData::m_nDerivedSortedCol, -1, false},
    {"TickDerivedGridSortedState", &CTickModeData::m_nDerivedSortedState, 0, false},
    {"TickCompareGridSortedCol", &CTickModeData::m_nCompareSortedCol, -1, false},
    {"TickCompareGridSortedState", &CTickModeData::m_nCompareSortedState, 0, false},
    };
    return attrs;
}

namespace {

constexpr LPCTSTR kTSEMarketAttr = "TSEMarket";
constexpr int kTSEMarketDefault = 2;
constexpr LPCTSTR kSymbolAttr = "SymbolID";
constexpr LPCTSTR kWatchListAttr = "WatchListID";
constexpr LPCTSTR kRotateAttr = "RotatePaneID";
constexpr LPCTSTR kSelectRotateAttr = "SelectRotatePaneID";

BOOL WriteKinds(IAttrSet* pSet, LPCTSTR lpszName, const std::vector<int>& kinds)
{
    CString strText;
    for (size_t i = 0; i < kinds.size(); ++i) {
        CString strKind;
        strKind.Format(i == 0 ? "%d" : ",%d", kinds[i]);
        strText += strKind;
    }
    return pSet->SetAttr(lpszName, strText);
}

// Each number of the list; what is no number is left out.
BOOL ReadKinds(IAttrSet* pSet, LPCTSTR lpszName, std::vector<int>& kinds)
{
    kinds.clear();
    CString strText;
    if (!pSet->GetAttr(lpszName, strText))
        return FALSE;
    int nPos = 0;
    CString strPart = strText.Tokenize(",", nPos);
    while (!strPart.IsEmpty()) {
        char* pEnd = nullptr;
        const long nKind = std::strtol(strPart, &pEnd, 10);
        if (pEnd != static_cast<LPCTSTR>(strPart) && *pEnd == '\0' && nKind > 0 && nKind < 1000)
            kinds.push_back(static_cast<int>(nKind));
        strPart = strText.Tokenize(",", nPos);
    }
    return TRUE;
}

} // namespace

CTickModeData::CTickModeData()
{
    SetMode(1);
}

CTickModeData& CTickModeData::operator=(const CTickModeData& other)
{
    if (this != &other) {
        CModeData::operator=(other);
        CopySettings(other);
    }
    return *this;
}

CTickModeData& CTickModeData::CopySettings(const CTickModeData& other)
{
    if (this == &other)
        return *this;
    for (const CTickModeAttr& attr : CTickModeAttr::All()) {
        if (attr.bCopied)
            this->*attr.pMember = other.*attr.pMember;
    }
    GetFontSetting() = other.GetFontSetting();
    m_nLayoutOverride = other.m_nLayoutOverride;
    m_nTSEMarket = other.m_nTSEMarket;
    m_nBenchmarkSel = other.m_nBenchmarkSel;
    m_arrRotatePaneID = other.m_arrRotatePaneID;
    m_arrSelectRotatePaneID = other.m_arrSelectRotatePaneID;
    m_strSymbol = other.m_strSymbol;
    m_watchListID = other.m_watchListID;
    m_benchmarks[0] = other.m_benchmarks[0];
    m_benchmarks[1] = other.m_benchmarks[1];
    m_loaded = other.m_loaded;
    m_kept = other.m_kept;
    return *this;
}

void CTickModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pTick = dynamic_cast<const CTickModeData*>(pSrc);
    if (pTick != NULL)
        *this = *pTick;
}

BOOL CTickModeData::Save(IAttrSet* pSet, int)
{
    if (!SaveCommon(pSet, FONT_AND_SWITCHES))
        return FALSE;
    for (const CTickModeAttr& attr : CTickModeAttr::All()) {
        const int nValue = this->*attr.pMember;
        if ((nValue != attr.nDefault || m_loaded.count(attr.pszName) != 0) && !pSet->SetAttr(attr.pszName, nValue))
            return FALSE;
    }
    if (m_nTSEMarket != kTSEMarketDefault && !pSet->SetAttr(kTSEMarketAttr, m_nTSEMarket))
        return FALSE;
    if ((!m_strSymbol.IsEmpty() || m_loaded.count(kSymbolAttr) != 0) && !pSet->SetAttr(kSymbolAttr, m_strSymbol))
        return FALSE;
    if ((m_watchListID.GetType() != 0 || !m_watchListID.GetID().IsEmpty() || m_loaded.count(kWatchListAttr) != 0)
        && !pSet->SetAttr(kWatchListAttr, m_watchListID.GetString()))
        return FALSE;
    if ((!m_arrRotatePaneID.empty() || m_loaded.count(kRotateAttr) != 0)
        && !WriteKinds(pSet, kRotateAttr, m_arrRotatePaneID))
        return FALSE;
    if ((!m_arrSelectRotatePaneID.empty() || m_loaded.count(kSelectRotateAttr) != 0)
        && !WriteKinds(pSet, kSelectRotateAttr, m_arrSelectRotatePaneID))
        return FALSE;
    return m_kept.WriteBack(pSet);
}

BOOL CTickModeData::Load(IAttrSet* pSet, int)
{
    if (!LoadCommon(pSet, FONT_AND_SWITCHES))
        return FALSE;
    m_loaded.clear();
    std::vector<CString> read = CommonNames(FONT_AND_SWITCHES);
    for (const CTickModeAttr& attr : CTickModeAttr::All()) {
        int nValue = attr.nDefault;
        if (pSet->GetAttr(attr.pszName, nValue))
            m_loaded.insert(attr.pszName);
        this->*attr.pMember = nValue;
        read.push_back(attr.pszName);
    }
    m_nTSEMarket = kTSEMarketDefault;
    pSet->GetAttr(kTSEMarketAttr, m_nTSEMarket);
    m_strSymbol.Empty();
    if (pSet->GetAttr(kSymbolAttr, m_strSymbol))
        m_loaded.insert(kSymbolAttr);
    CString text;
    m_watchListID = CListID();
    if (pSet->GetAttr(kWatchListAttr, text)) {
        m_loaded.insert(kWatchListAttr);
        m_watchListID.FromString(text);
    }
    if (ReadKinds(pSet, kRotateAttr, m_arrRotatePaneID))
        m_loaded.insert(kRotateAttr);
    if (ReadKinds(pSet, kSelectRotateAttr, m_arrSelectRotatePaneID))
        m_loaded.insert(kSelectRotateAttr);
    read.insert(read.end(), {kTSEMarketAttr, kSymbolAttr, kWatchListAttr, kRotateAttr, kSelectRotateAttr});
    m_kept.Keep(pSet, read);
    return TRUE;
}

CListID* CTickModeData::GetListID(int)
{
    return &m_watchListID;
}

void CTickModeData::SetListID(const CListID& id)
{
    m_watchListID = id;
}

BOOL CTickModeData::GetSymbolID(CString* pOut)
{
    if (pOut != NULL)
        *pOut = m_strSymbol;
    return !m_strSymbol.IsEmpty();
}

BOOL CTickModeData::CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bTestOnly)
{
    if (bTestOnly)
        return TRUE;
    if (bForce || !IsSymbolLocked())
        m_strSymbol = strSymbol;
    return TRUE;
}

void CTickModeData::SetParamSymbol(const CString& strPart)
{
    CString strSymbol;
    CString strList = strPart;
    const int nBar = strPart.Find('|');
    if (nBar > 0) {
        strSymbol = strPart.Left(nBar);
        strList = strPart.Mid(nBar + 1);
    }
    if (strList.Find(',') > 0) {
        CListID id;
        if (id.FromString(strList))
            SetListID(id);
    } else if (strSymbol.IsEmpty()) {
        strSymbol = strList;
    }
    if (!strSymbol.IsEmpty() && strSymbol.CompareNoCase(m_strSymbol) != 0)
        CheckSymbol(strSymbol, FALSE, FALSE);
}

int CTickModeData::FindSymbolGroup(CString*)
{
    int nType = 0;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(110, m_strSymbol, CString(), nType))
        return 0;
    return nType;
}

CTickModeData* CTickModeData::SetLayout(int nLayout)
{
    m_nLayout = nLayout;
    return this;
}

CTickModeData* CTickModeData::SetSubchart(int nKind)
{
    m_nSubchart = nKind;
    return this;
}

BOOL CTickModeData::SetShowTitle(int bShow)
{
    if (m_bShowTitle == bShow)
        return FALSE;
    m_bShowTitle = bShow;
    return TRUE;
}

CCheckSymbolList* CTickModeData::GetBenchmarkList(int nKind)
{
    return nKind == 0 || nKind == 1 ? &m_benchmarks[nKind] : NULL;
}

BOOL CTickModeData::SetInd(int nInd)
{
    if (m_nInd == nInd)
        return FALSE;
    m_nInd = nInd;
    return TRUE;
}

BOOL CTickModeData::SetShowInd(int nShow)
{
    if (m_nShowInd == nShow)
        return FALSE;
    m_nShowInd = nShow;
    return TRUE;
}

CTickModeData* CTickModeData::SetTSEMarket(int nMode)
{
    m_nTSEMarket = nMode;
    return this;
}

void CTickModeData::BindWatchListID()
{
    BindListID(&m_watchListID);
}
