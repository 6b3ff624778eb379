/*
 * Holds a K-line pane's settings: a main-chart record and a set of sub-chart records per
 * frequency, the templates they start from, and the display switches. SaveBlocks writes the
 * records that differ from a freshly constructed object, and LoadBlocks fills gaps from such an
 * object, so the constructor's defaults are part of the stored format. Load reads the plain
 * attributes before the blocks and reports success only when both were read. Validate fills in an
 * empty symbol and unset indicator numbers. CopyFrom copies the base part as well as the members
 * of this class.
 */
#include "charts/settings/KChartModeData.h"

#include "base/FrequencyIter.h"
#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "panes/SymbolGroup.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CKChartModeData, CModeData)

namespace {

// The suffix is the frequency less one: "Main" with frequency 2 gives "Main1". Saving and loading
// both build names here, so a change would make stored blocks unreachable.
CString ChildName(LPCTSTR pszBase, int nFreq)
{
    CString strName;
    strName.Format("%s%d", pszBase, nFreq - 1);
    return strName;
}

CString SlotText(int nSlot)
{
    CString strSlot;
    strSlot.Format("%d", nSlot);
    return strSlot;
}

// A child the set gives is released on every path.
class CChildSet {
public:
    // Takes over the caller's reference; NULL is accepted and then nothing is released.
    explicit CChildSet(IAttrSet* pSet) : m_pSet(pSet) {}
    ~CChildSet()
    {
        if (m_pSet != NULL)
            m_pSet->Release();
    }
    // A copy would release the same child a second time.
    CChildSet(const CChildSet&) = delete;
    CChildSet& operator=(const CChildSet&) = delete;
    IAttrSet* Get() const { return m_pSet; }

private:
    IAttrSet* m_pSet;
};

} // namespace

CKChartModeData::CKChartModeData()
{
    SetMode(MODE);
    m_arTemplateSub[0].SetShown(TRUE);
    m_arTemplateSub[0].SetIndicatorID(0, 2000);
    m_arTemplateSub[0].SetIndicatorID(1, 2001);
    m_arTemplateSub[1].SetShown(TRUE);
    m_arTemplateSub[1].SetIndicatorID(1, 1004);
    m_arTemplateSub[2].SetShown(TRUE);
    m_arTemplateSub[2].SetIndicatorID(1, 1002);
    // Each frequency starts as a copy of the templates, so these must be complete before this
    // loop.
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        m_mapMain[*it] = m_templateMain;
        for (int i = 0; i < SUB_CHART_COUNT; ++i)
            m_arMapSub[static_cast<size_t>(i)][*it] = m_arTemplateSub[static_cast<size_t>(i)];
    }
    // The second pass sets the numbers that depend on the frequency. It needs the map entries made
    // above, because the lookups work on them.
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        ApplyMADefaults(*it, LookupMainChartParam(*it));
        for (int i = 0; i < SUB_CHART_COUNT; ++i)
            ApplyIndicatorDefaults(*it, LookupSubChartParam(*it, i));
    }
}

CKChartModeData::CKChartModeData(const CKChartModeData& other) : CModeData(other)
{
    SetMode(MODE);
    CopyOwn(other);
}

// Of the base settings this carries only the fonts that CopyOwn sets; CopyFrom assigns the base
// part first.
CKChartModeData& CKChartModeData::operator=(const CKChartModeData& other)
{
    if (this != &other)
        CopyOwn(other);
    return *this;
}

// Shared by the copy constructor and the assignment. A member added to the class must be listed
// here too, or the copies that settings dialogs edit would lose its value.
void CKChartModeData::CopyOwn(const CKChartModeData& other)
{
    SetFontSize(other.GetFontSize());
    SetTextFontFace(other.GetTextFontFace());
    SetDigitFontFace(other.GetDigitFontFace());
    m_bShowTitle = other.m_bShowTitle;
    m_bLockSymbol = other.m_bLockSymbol;
    m_strSymbolID = other.m_strSymbolID;
    m_strPageSymbol = other.m_strPageSymbol;
    m_nFreq = other.m_nFreq;
    m_templateMain = other.m_templateMain;
    m_arTemplateSub = other.m_arTemplateSub;
    m_mapMain = other.m_mapMain;
    m_arMapSub = other.m_arMapSub;
    m_nStatusIdx = other.m_nStatusIdx;
    m_watchListID = other.m_watchListID;
    m_mapIndicatorInfo = other.m_mapIndicatorInfo;
    m_bShowGrid = other.m_bShowGrid;
    m_nLineWidth = other.m_nLineWidth;
    m_bSymbolRotate = other.m_bSymbolRotate;
    m_nSymbolCycleTime = other.m_nSymbolCycleTime;
    m_bShowSymbolID = other.m_bShowSymbolID;
    m_bShowHighLowPrice = other.m_bShowHighLowPrice;
    m_nSelectedArea = other.m_nSelectedArea;
    m_bLoaded = other.m_bLoaded;
    m_arShowPan = other.m_arShowPan;
    m_bPriceAxis = other.m_bPriceAxis;
    m_bPeriodMark = other.m_bPeriodMark;
    m_bIndicatorMark = other.m_bIndicatorMark;
    m_bMAMark = other.m_bMAMark;
    m_bFixedShowInspectWnd = other.m_bFixedShowInspectWnd;
}

void CKChartModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pChart = dynamic_cast<const CKChartModeData*>(pSrc);
    // NULL and other kinds of mode data fail the cast and leave this object unchanged.
    if (pChart == NULL || pChart == this)
        return;
    // The base assignment is called by name because the operator of this class does not call it.
    CModeData::operator=(*pChart);
    *this = *pChart;
}

BOOL CKChartModeData::Save(IAttrSet* pSet, int nVersion)
{
    try {
        CAttrSetHelper helper(pSet);
        helper.SetAttr("ShowTitle", m_bShowTitle);
        // Without the init flag the fonts, symbol, list and status index are left out, and Load
        // falls back to its defaults for them.
        if (GetInitFlag() != 0) {
            if (GetFontSize() != 0)
                helper.SetAttr("FontSize", GetFontSize());
            // An empty face is not written, so that Load takes the face from the system parameters
            // instead.
            if (!GetTextFontFace().IsEmpty())
                helper.SetAttr("TextFontFace", static_cast<LPCTSTR>(GetTextFontFace()));
            if (!GetDigitFontFace().IsEmpty())
                helper.SetAttr("DigitFontFace", static_cast<LPCTSTR>(GetDigitFontFace()));
            helper.SetAttr("SymbolID", static_cast<LPCTSTR>(m_strSymbolID));
            helper.SetAttr("WatchListID", static_cast<LPCTSTR>(m_watchListID.GetString()));
            helper.SetAttr("StatusIdx", m_nStatusIdx);
        }
        helper.SetAttr("LockSymbol", m_bLockSymbol);
        helper.SetAttr("Freq", m_nFreq);
        helper.SetAttr("ShowGrid", m_bShowGrid);
        helper.SetAttr("LineWidth", m_nLineWidth);
        helper.SetAttr("SymbolRotate", m_bSymbolRotate);
        helper.SetAttr("SymbolCycleTime", m_nSymbolCycleTime);
        helper.SetAttr("ShowSymbolID", m_bShowSymbolID);
        helper.SetAttr("ShowHighLowPrice", m_bShowHighLowPrice);
        helper.SetAttr("FixedShowInspectWnd", m_bFixedShowInspectWnd);
        helper.SetAttr("ShowPan", m_arShowPan.data(), static_cast<int>(m_arShowPan.size()));
        // Zero switches are skipped, because Load reads an absent one as 0.
        const std::pair<LPCTSTR, int> switches[] = {{"UseUserFont", GetUseUserFont()},
            {"UseUserList", GetUseUserList()}, {"UseUserSymbol", GetUseUserSymbol()},
            {"UserDualSymbol", m_bUserDualSymbol}, {"SyncTradeBar", GetSyncTradeBar()}};
        for (const auto& [pszName, nValue] : switches) {
            if (nValue != 0)
                helper.SetAttr(pszName, nValue);
        }
    } catch (CAttrSetException* pException) {
        // The exception is caught by pointer, so it is freed here; the caller learns of it only
        // through FALSE.
        pException->Delete();
        return FALSE;
    }
    return SaveBlocks(pSet, nVersion);
}

BOOL CKChartModeData::SaveBlocks(IAttrSet* pSet, int nVersion) const
{
    // A default object serves as the yardstick: records equal to it are not written. Changing a
    // constructor default therefore also changes what an omitted block means when it is loaded.
    const CKChartModeData reference;
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        const int nFreq = *it;
        const MainChartParam* pMain = LookupMainChartParam(nFreq);
        const MainChartParam* pRefMain = reference.LookupMainChartParam(nFreq);
        if (pMain == NULL || pRefMain == NULL)
            continue;
        // The sub blocks of a frequency are read only under its main block's
        // element, so it is written, empty if need be, whenever one of them is.
        BOOL bSubChanged = FALSE;
        for (int nSlot = 0; nSlot < SUB_CHART_COUNT && !bSubChanged; ++nSlot)
            bSubChanged = *LookupSubChartParam(nFreq, nSlot) != *reference.LookupSubChartParam(nFreq, nSlot);
        // If only slot 1 of frequency 2 differs, "Main1" is written as well as "Sub1" with Index
        // 1.
        if (*pMain != *pRefMain || bSubChanged) {
            const CChildSet child(pSet->GetChild(ChildName("Main", nFreq)));
            if (child.Get() != NULL && !pMain->Save(child.Get(), nVersion, *pRefMain))
                return FALSE;
        }
        for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot) {
            const SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
            const SubChartParam* pRefSub = reference.LookupSubChartParam(nFreq, nSlot);
            if (*pSub == *pRefSub)
                continue;
            const CChildSet child(pSet->GetChild(ChildName("Sub", nFreq), "Index", SlotText(nSlot)));
            if (child.Get() != NULL && !pSub->Save(child.Get(), nSlot, nVersion, *pRefSub))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CKChartModeData::Load(IAttrSet* pSet, int nVersion)
{
    // Cleared first and set again only at the end, so a failed load leaves it 0.
    m_bLoaded = 0;
    CString strText;
    CString strDigit;
    // The system fonts are the fallback for absent font attributes; without system parameters the
    // fallback is empty.
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strText, strDigit);
    try {
        CAttrSetHelper helper(pSet);
        int nFontSize = 0;
        helper.GetOptionalAttr("FontSize", nFontSize, 0);
        SetFontSize(nFontSize);
        CString strFace;
        helper.GetOptionalAttr("TextFontFace", strFace, strText);
        SetTextFontFace(strFace);
        helper.GetOptionalAttr("DigitFontFace", strFace, strDigit);
        SetDigitFontFace(strFace);
        helper.GetOptionalAttr("SymbolID", m_strSymbolID, "");
        // Remembers the symbol the page was stored with; ResetActiveSymbol depends on it.
        m_strPageSymbol = m_strSymbolID;
        CString strList;
        // Reset before reading, so that a page without a list id does not keep the previous list.
        m_watchListID = CListID();
        helper.GetOptionalAttr("WatchListID", strList, "");
        if (!strList.IsEmpty())
            m_watchListID.FromString(strList);
        helper.GetOptionalAttr("StatusIdx", m_nStatusIdx, DEFAULT_BAR_WIDTH_INDEX);
        // The shipped pages keep only "Init": an absent value stays as it is,
        // an unreadable one fails the load.
        for (const auto& [pszName, pValue] : {std::pair<LPCTSTR, int*>{"ShowTitle", &m_bShowTitle},
                 std::pair<LPCTSTR, int*>{"LockSymbol", &m_bLockSymbol}, std::pair<LPCTSTR, int*>{"Freq", &m_nFreq}}) {
            CString strValue;
            // This call only tests for presence; the helper converts the value, and its exception
            // ends in the catch below.
            if (pSet->GetAttr(pszName, strValue))
                helper.GetAttr(pszName, *pValue);
        }
        if (m_nFreq == 1)
            m_nFreq = 2;
        helper.GetOptionalAttr("LineWidth", m_nLineWidth, 1);
        helper.GetOptionalAttr("ShowGrid", m_bShowGrid, 1);
        helper.GetOptionalAttr("SymbolRotate", m_bSymbolRotate, 0);
        helper.GetOptionalAttr("SymbolCycleTime", m_nSymbolCycleTime, 5);
        helper.GetOptionalAttr("ShowSymbolID", m_bShowSymbolID, 1);
        helper.GetOptionalAttr("ShowHighLowPrice", m_bShowHighLowPrice, 0);
        helper.GetOptionalAttr("FixedShowInspectWnd", m_bFixedShowInspectWnd, false);
        // These flags are set through base class setters, hence the member function pointers.
        // Unlike the three values above, an absent flag becomes 0.
        const std::pair<LPCTSTR, void (CModeData::*)(int)> switches[] = {{"UseUserFont", &CModeData::SetUseUserFont},
            {"UseUserList", &CModeData::SetUseUserList}, {"UseUserSymbol", &CModeData::SetUseUserSymbol},
            {"SyncTradeBar", &CModeData::SetSyncTradeBar}};
        for (const auto& [pszName, pSetter] : switches) {
            int nValue = 0;
            helper.GetOptionalAttr(pszName, nValue, 0);
            (this->*pSetter)(nValue);
        }
        helper.GetOptionalAttr("UserDualSymbol", m_bUserDualSymbol, 0);
        // Exactly four values are read here, while Save writes as many as m_arShowPan holds, so
        // the array size and this default must change together.
        static constexpr int SHOW_PAN_DEFAULT[4] = {1, 1, 1, 1};
        helper.GetOptionalAttr("ShowPan", m_arShowPan.data(), 4, SHOW_PAN_DEFAULT);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    if (!LoadBlocks(pSet, static_cast<UINT>(nVersion)))
        return FALSE;
    m_bLoaded = 1;
    return m_bLoaded;
}

BOOL CKChartModeData::LoadBlocks(IAttrSet* pSet, UINT nVersion)
{
    const CKChartModeData reference;
    {
        // The templates are read first, because frequencies without a block of their own copy them
        // in versions up to 108.
        const CChildSet child(pSet->GetChild("Main"));
        if (child.Get() != NULL && !m_templateMain.Load(child.Get(), nVersion, reference.m_templateMain))
            return FALSE;
    }
    for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot) {
        const CChildSet child(pSet->GetChild("Sub", "Index", SlotText(nSlot)));
        const auto i = static_cast<size_t>(nSlot);
        if (child.Get() != NULL
            && !m_arTemplateSub[i].Load(child.Get(), nSlot, nVersion, reference.m_arTemplateSub[i]))
            return FALSE;
    }
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        const int nFreq = *it;
        MainChartParam* pMain = LookupMainChartParam(nFreq);
        const MainChartParam* pRefMain = reference.LookupMainChartParam(nFreq);
        if (pMain == NULL || pRefMain == NULL)
            continue;
        const CChildSet mainChild(pSet->GetChild(ChildName("Main", nFreq)));
        if (mainChild.Get() == NULL) {
            // From version 109 on, an absent block means that nothing differed from the defaults,
            // as SaveBlocks leaves it. In version 108 or below it means that the template applies.
            if (nVersion > 108) {
                *pMain = *pRefMain;
                ApplyMADefaults(nFreq, pMain);
            } else {
                *pMain = m_templateMain;
            }
            // This also skips the frequency's sub blocks; its sub-chart records keep the values
            // they had, those of the constructor in a new object.
            continue;
        }
        if (!pMain->Load(mainChild.Get(), nVersion, *pRefMain))
            return FALSE;
        for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot) {
            SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
            const SubChartParam* pRefSub = reference.LookupSubChartParam(nFreq, nSlot);
            const CChildSet subChild(pSet->GetChild(ChildName("Sub", nFreq), "Index", SlotText(nSlot)));
            // An absent sub block follows the same version rule as the main block, slot by slot.
            if (subChild.Get() != NULL) {
                if (!pSub->Load(subChild.Get(), nSlot, nVersion, *pRefSub))
                    return FALSE;
            } else if (nVersion > 108) {
                *pSub = *pRefSub;
                ApplyIndicatorDefaults(nFreq, pSub);
            } else {
                *pSub = m_arTemplateSub[static_cast<size_t>(nSlot)];
            }
        }
    }
    return TRUE;
}

void CKChartModeData::Validate()
{
    CModeData::Validate();
    RegisterWatchListID();
    if (g_pStockMgr != NULL)
        g_pStockMgr->CheckSymbolList(g_pStockMgr->GetSymbolListMgr(), GetListID(0), 0);
    if (m_strSymbolID.IsEmpty()) {
        CListID list1(1, "");
        // The second emptiness test covers a list that reports success without giving a symbol;
        // the fixed symbol is the last resort.
        if (g_pStockMgr == NULL || !g_pStockMgr->GetListFirstSymbol(m_strSymbolID, &list1) || m_strSymbolID.IsEmpty())
            m_strSymbolID = "TSE.TW";
    }
    CMUSymbolListMgr::ReplaceSymbolListExchID(m_strSymbolID, "TE", "TW");
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot) {
            SubChartParam* pSub = LookupSubChartParam(*it, nSlot);
            // A single -1 among the three numbers, such as 5, -1 and 20, is enough to have the
            // defaults applied for that frequency.
            if (pSub != NULL && (pSub->GetNParam(0) == -1 || pSub->GetNParam(1) == -1 || pSub->GetNParam(2) == -1))
                ApplyIndicatorDefaults(*it, pSub);
        }
    }
}

void CKChartModeData::SetDefaults()
{
    CModeData::SetDefaults();
    SetListID(CListID(1, ""));
    // The empty symbol is stored without a lookup; Validate replaces it with a usable one.
    CheckSymbol("", TRUE, TRUE);
}

// Each user switch protects its own part: fonts, symbol, list or compare symbols are reset only
// while their switch is 0. Font size 0 and empty faces are also the values Save leaves out.
void CKChartModeData::ClearNonUserSettings()
{
    if (GetUseUserFont() == 0) {
        SetFontSize(0);
        SetTextFontFace(CString());
        SetDigitFontFace(CString());
    }
    if (GetUseUserSymbol() == 0)
        CheckSymbol("", TRUE, FALSE);
    if (GetUseUserList() == 0)
        m_watchListID = CListID(1, "");
    if (m_bUserDualSymbol == 0)
        SetCompareSymbolAll("");
}

// The pointer refers to the member itself, so changes made through it alter these settings, and it
// must not be freed or outlive this object.
CListID* CKChartModeData::GetListID(int nWhich)
{
    UpdateListID(&m_watchListID, nWhich);
    return &m_watchListID;
}

void CKChartModeData::SetListID(const CListID& id)
{
    CListID copy = id;
    copy.SetData(id.GetType(), id.GetID(), id.GetFlag());
    m_watchListID = copy;
}

// With an empty symbol the result is FALSE and the output keeps its old text.
BOOL CKChartModeData::GetSymbolID(CString* pOut)
{
    if (m_strSymbolID.IsEmpty() || pOut == NULL)
        return FALSE;
    *pOut = m_strSymbolID;
    return TRUE;
}

// The group lookup runs only when bNoCheck is FALSE and bVerify is TRUE. A result of 0 then
// refuses the symbol and keeps the old one; in the other cases even an empty text is stored.
BOOL CKChartModeData::CheckSymbol(const CString& strSymbol, BOOL bNoCheck, BOOL bVerify)
{
    if (!bNoCheck && bVerify && LookUpSymbolGroup(strSymbol) == 0)
        return FALSE;
    m_strSymbolID = strSymbol;
    return TRUE;
}

// Looks up the held symbol; the argument is ignored.
int CKChartModeData::FindSymbolGroup(CString*)
{
    return LookUpSymbolGroup(m_strSymbolID);
}

// A page stored without a symbol drops the current one, while a page that came with a symbol keeps
// whatever is current now.
void CKChartModeData::ResetActiveSymbol()
{
    if (m_strPageSymbol.IsEmpty())
        m_strSymbolID.Empty();
}
