/*
 * Holds the settings of a performance pane and carries them to and from an attribute set. Save
 * passes WriteAll to the base as a callback, while Load runs ReadAll and turns an attribute
 * exception into FALSE. Dates travel as yyyymmdd text, so the time of day is lost over a save and
 * a load. SetDefaults leaves the main symbol empty and Validate is what fills it, from the watch
 * list or with the index. Load also remembers the symbol it read, which ResetActiveSymbol consults
 * later.
 */
#include "charts/compare/EffectModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "panes/SymbolGroup.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CEffectModeData, CModeData)

namespace {

CMUSymbolListMgr* ListMgr()
{
    // NULL as long as there is no stock manager, so Validate tests the result before it rewrites
    // the exchange.
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

CListID DefaultListID()
{
    CListID id;
    id.SetData(1, "", 1);
    return id;
}

CTime Midnight(const CTime& t)
{
    return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0);
}

CTime OneYearBefore(const CTime& t)
{
    return CTime(t.GetYear() - 1, t.GetMonth(), t.GetDay(), 0, 0, 0);
}

} // namespace

CEffectModeData::CEffectModeData()
{
    SetMode(MODE);
    const CTime now = CTime::GetCurrentTime();
    // A new object covers the past year. Built on 10 May 2024 at 14:30, both start dates are 10
    // May 2023 at midnight, while the end date keeps 14:30.
    m_histDate = OneYearBefore(now);
    m_startDate = m_histDate;
    m_endDate = now;
}

CString CEffectModeData::FormatDate(const CTime& t)
{
    CString strText;
    // The zero padding keeps each field where ParseDate cuts it: 5 March 2024 becomes 20240305.
    strText.Format("%04d%02d%02d", t.GetYear(), t.GetMonth(), t.GetDay());
    return strText;
}

CTime CEffectModeData::ParseDate(const CString& strText)
{
    // Seven characters are enough, as the day may be a single digit: "2024035" gives day 5.
    if (strText.GetLength() < 7)
        return CTime::GetCurrentTime();
    const int nYear = std::atoi(strText.Mid(0, 4));
    const int nMonth = std::atoi(strText.Mid(4, 2));
    const int nDay = std::atoi(strText.Mid(6, 2));
    // atoi turns text without leading digits into 0, so "2024ab05" has month 0 and gives the
    // current time instead of reaching the CTime constructor.
    if (nYear < 1970 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31)
        return CTime::GetCurrentTime();
    return CTime(nYear, nMonth, nDay, 0, 0, 0);
}

void CEffectModeData::Validate()
{
    CModeData::Validate();
    if (g_pStockMgr != NULL)
        g_pStockMgr->CheckSymbolList(ListMgr(), GetListID(0), 0);
    // The lookup writes straight into m_strSymbol; the index stands in when the list yields no
    // symbol.
    if (m_strSymbol.IsEmpty() && g_pStockMgr != NULL && !g_pStockMgr->GetListFirstSymbol(m_strSymbol, GetListID(1)))
        m_strSymbol = "TSE.TW";
    // Covers the case without a stock manager, and a lookup that succeeded but left the text
    // empty.
    if (m_strSymbol.IsEmpty())
        m_strSymbol = "TSE.TW";
    // Runs after the fallbacks, so a symbol just taken from the list is rewritten too.
    if (ListMgr() != NULL)
        CMUSymbolListMgr::ReplaceSymbolListExchID(m_strSymbol, "TE", "TW");
}

void CEffectModeData::CopyFrom(const CModeData* pSrc)
{
    // NULL or settings of another kind make the cast NULL and leave this object unchanged. A copy
    // also takes m_strLoadedSymbol, so ResetActiveSymbol acts on it as on the source.
    const auto* pOther = dynamic_cast<const CEffectModeData*>(pSrc);
    if (pOther != NULL && pOther != this)
        *this = *pOther;
}

void CEffectModeData::SetDefaults()
{
    CModeData::SetDefaults();
    SetListID(DefaultListID());
    // This class's CheckSymbol stores the empty text before the base sees it, which clears the
    // main symbol.
    CheckSymbol(CString(), TRUE, TRUE);
    if (CSysParam* pParam = GetSysParam())
        SetFontSize(pParam->GetDefaultFontSize());
}

void CEffectModeData::SetParam(const CString& strParam, int bRespectLock)
{
    ApplySymbolListParam(strParam, bRespectLock, m_strSymbol);
}

BOOL CEffectModeData::Save(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    WriteAttrs(pSet, [this](CAttrSetHelper& helper) { WriteAll(helper); });
    return TRUE;
}

void CEffectModeData::WriteAll(CAttrSetHelper& helper) const
{
    // Without the init flag the look and the main symbol are left out. Loading such a set reads an
    // empty SymbolID, so ResetActiveSymbol will then clear the main symbol.
    if (GetInitFlag() != 0) {
        // A size of 0 means none was chosen; ReadAll gives 0 for a missing attribute, so the value
        // survives the round trip.
        if (GetFontSize() != 0)
            helper.SetAttr("FontSize", GetFontSize());
        if (!GetTextFontFace().IsEmpty())
            helper.SetAttr("WordFont", static_cast<LPCTSTR>(GetTextFontFace()));
        if (!GetDigitFontFace().IsEmpty())
            helper.SetAttr("DigitalFont", static_cast<LPCTSTR>(GetDigitFontFace()));
        helper.SetAttr("LineWidth", m_nLineWidth);
        helper.SetAttr("DrawGrid", m_bDrawGrid);
        helper.SetAttr("SymbolID", static_cast<LPCTSTR>(m_strSymbol));
        helper.SetAttr("ShowSymbolID", m_bShowSymbolID);
        helper.SetAttr("LockSymbol", m_bLockSymbol);
        helper.SetAttr("DrawTitle", m_bDrawTitle);
        helper.SetAttr("HidePrice", m_bHidePrice);
    }
    helper.SetAttr("WatchListID", static_cast<LPCTSTR>(m_watchListID.GetString()));
    CStringArray others;
    GetOthersID(others);
    helper.SetAttr("OthersID", others);
    helper.SetAttr("Rotate", m_bRotate);
    helper.SetAttr("CycleTime", m_nCycleTime);
    helper.SetAttr("FreqType", m_nFreqType);
    helper.SetAttr("RangeMode", m_nRangeMode);
    helper.SetAttr("RangeType", m_nRangeType);
    helper.SetAttr("HistDate", static_cast<LPCTSTR>(FormatDate(m_histDate)));
    helper.SetAttr("StartDate", static_cast<LPCTSTR>(FormatDate(m_startDate)));
    helper.SetAttr("EndDate", static_cast<LPCTSTR>(FormatDate(m_endDate)));
    // These flags are written just when set, which works because ReadAll takes a missing one as 0.
    if (GetUseUserFont() != 0)
        helper.SetAttr("UseUserFont", GetUseUserFont());
    if (GetUseUserList() != 0)
        helper.SetAttr("UseUserList", GetUseUserList());
    if (GetUseUserSymbol() != 0)
        helper.SetAttr("UseUserSymbol", GetUseUserSymbol());
}

BOOL CEffectModeData::Load(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    try {
        ReadAll(CAttrSetHelper(pSet));
    } catch (CAttrSetException* pException) {
        // The exception was caught by pointer, so the handler has to release it.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

void CEffectModeData::ReadAll(const CAttrSetHelper& helper)
{
    CString strFace;
    int nValue = 0;
    helper.GetOptionalAttr("FontSize", nValue, 0);
    SetFontSize(nValue);
    CString strTextFace;
    CString strDigitFace;
    // The system fonts serve as defaults for missing faces; without system parameters the defaults
    // are empty.
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strTextFace, strDigitFace);
    helper.GetOptionalAttr("WordFont", strFace, strTextFace);
    SetTextFontFace(strFace);
    helper.GetOptionalAttr("DigitalFont", strFace, strDigitFace);
    SetDigitFontFace(strFace);
    helper.GetOptionalAttr("LineWidth", m_nLineWidth, 1);
    helper.GetOptionalAttr("DrawGrid", m_bDrawGrid, 1);
    helper.GetOptionalAttr("SymbolID", m_strSymbol, "");
    // Kept apart because m_strSymbol may change later, while ResetActiveSymbol needs to know
    // whether the set held a symbol.
    m_strLoadedSymbol = m_strSymbol;
    CString strList;
    helper.GetOptionalAttr("WatchListID", strList, "");
    // Reset first, so a set without a watch list does not keep the ID of an earlier load.
    m_watchListID = CListID();
    if (!strList.IsEmpty())
        m_watchListID.FromString(strList);
    helper.GetOptionalAttr("ShowSymbolID", m_bShowSymbolID, 1);
    helper.GetOptionalAttr("LockSymbol", m_bLockSymbol, 0);
    CStringArray empty;
    empty.SetSize(OTHER_COUNT);
    CStringArray others;
    helper.GetOptionalAttr("OthersID", others, empty);
    SetOthersID(others);
    helper.GetOptionalAttr("Rotate", m_bRotate, 0);
    helper.GetOptionalAttr("CycleTime", m_nCycleTime, 3);
    helper.GetOptionalAttr("FreqType", m_nFreqType, 0);
    helper.GetOptionalAttr("RangeMode", m_nRangeMode, 0);
    helper.GetOptionalAttr("RangeType", m_nRangeType, 0);
    helper.GetOptionalAttr("DrawTitle", m_bDrawTitle, 1);
    helper.GetOptionalAttr("HidePrice", m_bHidePrice, 0);
    const CTime today = Midnight(CTime::GetCurrentTime());
    // This is 365 days back, not the same calendar day: 20250110 gives 20240111, as 29 February
    // 2024 lies between.
    const CString strYearBack = FormatDate(today - CTimeSpan(365, 0, 0, 0));
    CString strDate;
    helper.GetOptionalAttr("HistDate", strDate, FormatDate(today));
    m_histDate = ParseDate(strDate);
    helper.GetOptionalAttr("StartDate", strDate, strYearBack);
    m_startDate = ParseDate(strDate);
    helper.GetOptionalAttr("EndDate", strDate, strYearBack);
    m_endDate = ParseDate(strDate);
    helper.GetOptionalAttr("UseUserFont", nValue, 0);
    SetUseUserFont(nValue);
    helper.GetOptionalAttr("UseUserList", nValue, 0);
    SetUseUserList(nValue);
    helper.GetOptionalAttr("UseUserSymbol", nValue, 0);
    SetUseUserSymbol(nValue);
}

CListID* CEffectModeData::GetListID(int nWhich)
{
    return RefreshListIDOf(&m_watchListID, nWhich);
}

void CEffectModeData::SetListID(const CListID& id)
{
    m_watchListID = ReappliedListID(id);
}

BOOL CEffectModeData::GetSymbolID(CString* pOut)
{
    // An empty symbol gives FALSE and leaves *pOut as it was. A caller may pass NULL just to ask
    // whether there is one.
    if (m_strSymbol.IsEmpty())
        return FALSE;
    if (pOut != NULL)
        *pOut = m_strSymbol;
    return TRUE;
}

BOOL CEffectModeData::CheckSymbol(const CString& strSymbol, BOOL bForce, BOOL bTestOnly)
{
    // Stored before the base checks it and whatever the base answers, also with bTestOnly;
    // SetDefaults relies on this.
    m_strSymbol = strSymbol;
    return CModeData::CheckSymbol(strSymbol, bForce, bTestOnly);
}

int CEffectModeData::FindSymbolGroup(CString*)
{
    return LookUpSymbolGroup(m_strSymbol);
}

void CEffectModeData::ClearNonUserSettings()
{
    // Size 0 and empty faces are the values WriteAll leaves out, so a later save carries no font
    // unless the user's own font is in use.
    if (GetUseUserFont() == 0) {
        SetFontSize(0);
        SetTextFontFace(CString());
        SetDigitFontFace(CString());
    }
    if (GetUseUserList() == 0)
        SetListID(DefaultListID());
}

void CEffectModeData::ResetActiveSymbol()
{
    // A symbol that came with the last load protects the current one, even if that has changed
    // since.
    if (m_strLoadedSymbol.IsEmpty())
        m_strSymbol.Empty();
}

void CEffectModeData::GetOthersID(CStringArray& out) const
{
    out.RemoveAll();
    // Empty slots are added too, so the array has OTHER_COUNT entries and each symbol keeps its
    // slot over a save and a load.
    for (const CString& strSymbol : m_others)
        out.Add(strSymbol);
}

void CEffectModeData::SetOthersID(const CStringArray& values)
{
    for (int i = 0; i < OTHER_COUNT; ++i)
        m_others[static_cast<size_t>(i)] = i < values.GetSize() ? values[i] : CString();
}
