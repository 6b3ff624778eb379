#include "panes/quote/QuoteModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CQuoteModeData, CModeData)

namespace {

// The symbol-table item that tells a symbol's kind; kind 5 is never shown.
constexpr int kSymbolKindItem = 110;
constexpr int kRefusedKind = 5;

struct CBuiltInAlert {
    int nMarket;
    LPCTSTR pszIDs[2];
};

constexpr CBuiltInAlert kBuiltInAlerts[] = {
    {1, {"AL000134.TW", "AL000135.TW"}},
    {7, {"AL000057.HK", "AL000058.HK"}},
    {8, {"AL000064.SH", "AL000065.SH"}},
};

void Write(CAttrSetHelper& helper, LPCTSTR pszName, const std::vector<UINT>& values)
{
    CUIntArray array;
    for (UINT nValue : values)
        array.Add(nValue);
    helper.SetAttr(pszName, array);
}

void Write(CAttrSetHelper& helper, LPCTSTR pszName, const std::vector<CString>& values)
{
    CStringArray array;
    for (const CString& strValue : values)
        array.Add(strValue);
    helper.SetAttr(pszName, array);
}

void ReadOptional(const CAttrSetHelper& helper, LPCTSTR pszName, std::vector<UINT>& values)
{
    CUIntArray array;
    helper.GetOptionalAttr(pszName, array, CUIntArray());
    values.assign(array.GetData(), array.GetData() + array.GetSize());
}

void ReadOptional(const CAttrSetHelper& helper, LPCTSTR pszName, std::vector<CString>& values)
{
    CStringArray array;
    helper.GetOptionalAttr(pszName, array, CStringArray());
    values.clear();
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        values.push_back(array[i]);
}

CMUSymbolListMgr* ListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

} // namespace

CQuoteModeData::CQuoteModeData()
{
    SetMode(4);
}

void CQuoteModeData::ClampMatrix()
{
    // The layout divides the table by both.
    m_nRow = std::max(m_nRow, 1);
    m_nColumn = std::max(m_nColumn, 1);
    m_nScreenStart = std::max(m_nScreenStart, 0);
}

void CQuoteModeData::Validate()
{
    CModeData::Validate();
    ClampMatrix();
    if (g_pStockMgr == NULL)
        return;
    CheckListID(&m_ListID);
    g_pStockMgr->CheckSymbolList(ListMgr(), GetListID(0), 0);
    CString strDefault;
    if (!g_pStockMgr->HasTitle(m_strTitleListID) && g_pStockMgr->GetDefaultTitleID(strDefault)
        && !strDefault.IsEmpty())
        m_strTitleListID = strDefault;
    if (ListMgr() != NULL)
        CMUSymbolListMgr::ReplaceSymbolListExchID(m_strActiveSymbolID, "TE", "TW");
}

void CQuoteModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pQuote = dynamic_cast<const CQuoteModeData*>(pSrc);
    if (pQuote == NULL || pQuote == this)
        return;
    // Both belong to the pane that runs, not to what the dialog edited.
    const int bAutoWidth = m_bAutoColumnWidth;
    const CString strSync = m_strSyncSymbol;
    *this = *pQuote;
    m_bAutoColumnWidth = bAutoWidth;
    m_strSyncSymbol = strSync;
}

void CQuoteModeData::SetDefaults()
{
    CModeData::SetDefaults();
    CListID id;
    id.SetData(1, "", 0);
    SetListID(id);
    CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pTitles == NULL)
        return;
    std::unique_ptr<CMUTitle> pTitle(pTitles->GetDefault());
    if (pTitle != NULL)
        m_strTitleListID = pTitle->GetID();
}

void CQuoteModeData::SetParam(const CString& strParam, int)
{
    const int nSemicolon = strParam.Find(';');
    const CString strList = nSemicolon < 0 ? strParam : strParam.Left(nSemicolon);
    CListID id;
    if (id.FromString(CStrUtil::GetSubstringAfter(strList, '|')))
        SetListID(id);
    if (nSemicolon >= 0 && nSemicolon + 1 < strParam.GetLength())
        m_strTitleListID = strParam.Mid(nSemicolon + 1);
}

BOOL CQuoteModeData::Save(IAttrSet* pSet, int)
{
    try {
        CAttrSetHelper helper(pSet);
        if (GetInitFlag() != 0) {
            if (GetFontSize() != 0)
                helper.SetAttr("FontSize", GetFontSize());
            if (!GetTextFontFace().IsEmpty())
                helper.SetAttr("TextFontFace", static_cast<LPCTSTR>(GetTextFontFace()));
            if (!GetDigitFontFace().IsEmpty())
                helper.SetAttr("DigitFontFace", static_cast<LPCTSTR>(GetDigitFontFace()));
            helper.SetAttr("ListID", static_cast<LPCTSTR>(m_ListID.GetString()));
            helper.SetAttr("TitleListID", static_cast<LPCTSTR>(m_strTitleListID));
            helper.SetAttr("ActiveSymbolID", static_cast<LPCTSTR>(m_strActiveSymbolID));
        }
        helper.SetAttr("ShowTitle", m_nShowTitle);
        helper.SetAttr("ShowSubTitle", m_nShowSubTitle);
        helper.SetAttr("SubTitleCnt", m_nSubTitleCount);
        helper.SetAttr("LockSymbol", m_nLockSymbol);
        helper.SetAttr("LockGroup", m_bLockGroup);
        helper.SetAttr("Row", m_nRow);
        helper.SetAttr("Column", m_nColumn);
        helper.SetAttr("CycleMode", m_nCycleMode);
        helper.SetAttr("PartialSort", m_bPartialSort);
        if (m_bAutoColumnWidth == 0)
            Write(helper, "ColumnWidth", m_arrColumnWidth);
        helper.SetAttr("SortColumn", m_nSortColumn);
        helper.SetAttr("Ascending", m_nAscending);
        helper.SetAttr("CycleTime", m_nCycleTime);
        Write(helper, "SortIdxInList", m_arrSortIdxInList);
        Write(helper, "SortIdx", m_arrSortIdx);
        helper.SetAttr("FirstCol", m_nFirstCol);
        helper.SetAttr("ScreenStart", m_nScreenStart);
        helper.SetAttr("GridAlign", m_nGridAlign);
        helper.SetAttr("ShowHeader", m_nShowHeader);
        helper.SetAttr("ShowUpDownSymbol", m_nShowUpDownSymbol);
        helper.SetAttr("ShowSuttle", m_nShowSuttle);
        helper.SetAttr("ShowCursor", m_nShowCursor);
        if (m_nBkCue != 0)
            helper.SetAttr("BkCue", m_nBkCue);
        if (!m_arrGroupType.empty())
            Write(helper, "GroupType", m_arrGroupType);
        if (!m_arrGroupID.empty())
            Write(helper, "GroupID", m_arrGroupID);
        if (!m_arrSelectedGroup.empty())
            Write(helper, "SelectedGroup", m_arrSelectedGroup);
        if (GetUseUserFont() != 0)
            helper.SetAttr("UseUserFont", GetUseUserFont());
        if (GetUseUserList() != 0)
            helper.SetAttr("UseUserList", GetUseUserList());
        if (GetUseUserSymbol() != 0)
            helper.SetAttr("UseUserSymbol", GetUseUserSymbol());
        if (!m_arrCheckedAlertID.empty())
            Write(helper, "CheckedAlertID", m_arrCheckedAlertID);
        if (!m_arrSelectAlertID.empty())
            Write(helper, "SelectAlertID", m_arrSelectAlertID);
        CString strConditions;
        if (FormatAlertConditions(m_vecAlertCondition, strConditions))
            helper.SetAttr("AlertCondition", static_cast<LPCTSTR>(strConditions));
        if (m_nShowMessageField != 0)
            helper.SetAttr("ShowMessageField", m_nShowMessageField);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CQuoteModeData::Load(IAttrSet* pSet, int)
{
    CString strTextFace;
    CString strDigitFace;
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strTextFace, strDigitFace);
    // Each value goes in as it is read: a missing required one leaves the
    // rest as they were.
    try {
        CAttrSetHelper helper(pSet);
        int nValue = 0;
        CString strValue;
        helper.GetOptionalAttr("FontSize", nValue, 0);
        SetFontSize(nValue);
        helper.GetOptionalAttr("TextFontFace", strValue, strTextFace);
        SetTextFontFace(strValue);
        helper.GetOptionalAttr("DigitFontFace", strValue, strDigitFace);
        SetDigitFontFace(strValue);
        m_ListID = CListID();
        if (pSet->GetAttr("ListID", strValue))
            m_ListID.FromString(strValue);
        helper.GetOptionalAttr("ActiveSymbolID", m_strActiveSymbolID, "");
        m_strLoadedSymbolID = m_strActiveSymbolID;
        helper.GetOptionalAttr("TitleListID", m_strTitleListID, "");
        helper.GetAttr("ShowTitle", m_nShowTitle);
        helper.GetOptionalAttr("ShowSubTitle", m_nShowSubTitle, 1);
        helper.GetOptionalAttr("SubTitleCnt", m_nSubTitleCount, 0);
        helper.GetAttr("LockSymbol", m_nLockSymbol);
        helper.GetOptionalAttr("LockGroup", m_bLockGroup, false);
        helper.GetOptionalAttr("Row", m_nRow, 1);
        helper.GetAttr("Column", m_nColumn);
        helper.GetAttr("CycleMode", m_nCycleMode);
        helper.GetOptionalAttr("PartialSort", m_bPartialSort, true);
        if (pSet->GetAttr("ColumnWidth", strValue))
            ReadOptional(helper, "ColumnWidth", m_arrColumnWidth);
        helper.GetAttr("SortColumn", m_nSortColumn);
        helper.GetAttr("Ascending", m_nAscending);
        helper.GetAttr("CycleTime", m_nCycleTime);
        ReadOptional(helper, "SortIdxInList", m_arrSortIdxInList);
        ReadOptional(helper, "SortIdx", m_arrSortIdx);
        helper.GetOptionalAttr("FirstCol", m_nFirstCol, -1);
        helper.GetOptionalAttr("ScreenStart", m_nScreenStart, 0);
        helper.GetOptionalAttr("GridAlign", m_nGridAlign, 1);
        helper.GetOptionalAttr("ShowHeader", m_nShowHeader, 1);
        helper.GetOptionalAttr("ShowUpDownSymbol", m_nShowUpDownSymbol, 1);
        helper.GetOptionalAttr("ShowSuttle", m_nShowSuttle, 1);
        helper.GetOptionalAttr("ShowCursor", m_nShowCursor, 0);
        helper.GetOptionalAttr("BkCue", m_nBkCue, 0);
        helper.GetOptionalAttr("SignalCue", m_nSignalCue, 0);
        ReadOptional(helper, "GroupType", m_arrGroupType);
        ReadOptional(helper, "GroupID", m_arrGroupID);
        ReadOptional(helper, "SelectedGroup", m_arrSelectedGroup);
        helper.GetOptionalAttr("UseUserFont", nValue, 0);
        SetUseUserFont(nValue);
        helper.GetOptionalAttr("UseUserList", nValue, 0);
        SetUseUserList(nValue);
        helper.GetOptionalAttr("UseUserSymbol", nValue, 0);
        SetUseUserSymbol(nValue);
        ReadOptional(helper, "CheckedAlertID", m_arrCheckedAlertID);
        ReadOptional(helper, "SelectAlertID", m_arrSelectAlertID);
        helper.GetOptionalAttr("AlertCondition", strValue, "");
        ParseAlertConditions(strValue, m_vecAlertCondition);
        helper.GetOptionalAttr("ShowMessageField", m_nShowMessageField, 0);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    ClampMatrix();
    return TRUE;
}

CListID* CQuoteModeData::GetListID(int nWhich)
{
    return RefreshListIDOf(&m_ListID, nWhich);
}

void CQuoteModeData::SetListID(const CListID& id)
{
    m_ListID = ReappliedListID(id);
}

BOOL CQuoteModeData::GetSymbolID(CString* pOut)
{
    if (m_strActiveSymbolID.IsEmpty())
        return FALSE;
    *pOut = m_strActiveSymbolID;
    return TRUE;
}

BOOL CQuoteModeData::CheckSymbol(const CString& strSymbol, BOOL bAllowUnknown, BOOL bCheckOnly)
{
    int nKind = 0;
    const BOOL bKnown =
        g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolInt(kSymbolKindItem, strSymbol, "", nKind);
    if (bKnown ? nKind == kRefusedKind : !bAllowUnknown)
        return FALSE;
    if (!bKnown || !bCheckOnly)
        m_strActiveSymbolID = strSymbol;
    return TRUE;
}

int CQuoteModeData::FindSymbolGroup(CString*)
{
    int nKind = 0;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(kSymbolKindItem, m_strActiveSymbolID, "", nKind))
        return 0;
    return nKind;
}

BOOL CQuoteModeData::GetTitleListID(CString* pOut)
{
    *pOut = m_strTitleListID;
    return TRUE;
}

void CQuoteModeData::ClearNonUserSettings()
{
    if (GetUseUserFont() == 0) {
        SetFontSize(0);
        SetTextFontFace("");
        SetDigitFontFace("");
    }
    if (GetUseUserSymbol() == 0)
        CheckSymbol("", TRUE, FALSE);
    if (GetUseUserList() == 0)
        m_ListID.SetData(1, "", 0);
    if (m_strTitleListID.Left(1) != "_")
        m_strTitleListID.Empty();
    m_arrColumnWidth.clear();
    m_nFirstCol = 1;
}

void CQuoteModeData::ResetActiveSymbol()
{
    if (m_strLoadedSymbolID.IsEmpty())
        m_strActiveSymbolID.Empty();
}

void CQuoteModeData::SyncBuiltInAlerts()
{
    for (const CBuiltInAlert& alert : kBuiltInAlerts) {
        for (LPCTSTR pszID : alert.pszIDs)
            std::erase(m_arrCheckedAlertID, CString(pszID));
    }
    for (const CBuiltInAlert& alert : kBuiltInAlerts) {
        for (CSignalCondition& condition : m_vecAlertCondition) {
            if (condition.nMarket != alert.nMarket || condition.bEnabled == 0)
                continue;
            if (condition.nKind != 0 && condition.nKind != 1) {
                condition.nAlertIndex = -1;
                continue;
            }
            m_arrCheckedAlertID.push_back(alert.pszIDs[condition.nKind]);
            condition.nAlertIndex = static_cast<int>(m_arrCheckedAlertID.size()) - 1;
        }
    }
}

BOOL CQuoteModeData::FormatAlertConditions(const std::vector<CSignalCondition>& conditions, CString& strText)
{
    strText.Empty();
    if (conditions.empty())
        return FALSE;
    for (const CSignalCondition& condition : conditions) {
        if (condition.values.empty())
            continue;
        if (!strText.IsEmpty())
            strText += ';';
        strText.AppendFormat("%d,%d,%d", condition.nMarket, condition.nKind, condition.bEnabled);
        for (int nValue : condition.values)
            strText.AppendFormat(",%d", nValue);
    }
    return !strText.IsEmpty();
}

BOOL CQuoteModeData::ParseAlertConditions(const CString& strText, std::vector<CSignalCondition>& conditions)
{
    if (strText.IsEmpty())
        return FALSE;
    CString strRest = strText;
    CString strPart;
    while (CStrUtil::GetNextField(strRest, strPart, ';')) {
        CSignalCondition condition;
        // The text form's kind is 0 when it is left out.
        condition.nKind = 0;
        int nField = 0;
        for (int i = 0; CStrUtil::GetNextField(strPart, nField, ','); ++i) {
            if (i == 0)
                condition.nMarket = nField;
            else if (i == 1)
                condition.nKind = nField;
            else if (i == 2)
                condition.bEnabled = nField;
            else
                condition.values.push_back(nField);
        }
        conditions.push_back(condition);
    }
    return TRUE;
}
