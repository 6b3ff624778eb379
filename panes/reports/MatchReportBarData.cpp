/*
 * Holds the bar's settings and moves them between memory, an attribute set and the registry. The
 * accounts belong to the query-server ID in m_strBID: GetAccounts compares it with the ID of the
 * current login, and the registry form carries an ID as a prefix on the accounts. Loading from the
 * registry filters what it reads and ends in Validate. An empty list of market types stays empty
 * until GetDisType puts the default in.
 */
#include "panes/reports/MatchReportBarData.h"

#include "base/AppRegConfig.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "panes/reports/MatchReportModeData.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CMatchReportBarData, CModeData)

namespace {

const char kSection[] = "Setting";

// An empty result stands for no stock manager or a failed lookup, and callers test for it before
// they compare IDs.
CString CurrentBID(BOOL bNeedLogin)
{
    CString strBID;
    CString strName;
    if (g_pStockMgr == NULL || !g_pStockMgr->GetVexInfo(strBID, strName, 0, bNeedLogin))
        return CString();
    return strBID;
}

// The tokens of a text joined by ",", empty ones skipped.
void SplitTokens(CString strText, CStringArray& tokens)
{
    // Clearing first lets a caller use one array for several texts, as LoadFromRegistry does.
    tokens.RemoveAll();
    while (!strText.IsEmpty()) {
        const int nComma = strText.Find(',');
        // The token is copied out before strText is cut. "A,,B" gives A, then an empty token that
        // is skipped, then B; after "A," the rest is empty and the loop ends.
        const CString strToken = nComma < 0 ? strText : strText.Left(nComma);
        strText = nComma < 0 ? CString() : strText.Mid(nComma + 1);
        if (!strToken.IsEmpty())
            tokens.Add(strToken);
    }
}

}

void CMatchReportBarData::Validate()
{
    CModeData::Validate();
    // A row count out of range falls back to the minimum and is not clamped to the nearer bound:
    // 12 becomes 3, not 10.
    if (m_nRows < MIN_ROWS || m_nRows > MAX_ROWS)
        m_nRows = MIN_ROWS;
}

void CMatchReportBarData::CopyValues(const CMatchReportBarData& src)
{
    if (&src == this)
        return;
    // The arrays below go through Copy because MFC collections cannot be assigned. A member added
    // to the class must be added here too, or CopyFrom loses it.
    GetFontSetting() = src.GetFontSetting();
    m_arAccounts.Copy(src.m_arAccounts);
    m_arDisType.Copy(src.m_arDisType);
    m_strBID = src.m_strBID;
    m_nRows = src.m_nRows;
}

void CMatchReportBarData::CopyFrom(const CModeData* pSrc)
{
    // The cast yields NULL for a NULL source or settings of another kind, and then this object
    // stays as it was.
    if (const auto* pBar = dynamic_cast<const CMatchReportBarData*>(pSrc))
        CopyValues(*pBar);
}

BOOL CMatchReportBarData::Save(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        // Font attributes are written only under the init flag; Load reads an absent one as 0 or
        // an empty name.
        if (GetInitFlag()) {
            helper.SetAttr("MatchFontSize", GetFontSize());
            helper.SetAttr("MatchTextFontFace", (LPCTSTR)GetTextFontFace());
            helper.SetAttr("MatchDigitFontFace", (LPCTSTR)GetDigitFontFace());
        }
        CMatchReportModeData::SaveAccountsAttr(g_pStockMgr, m_arAccounts, &helper);
        helper.SetAttr("DisType", m_arDisType);
        helper.SetAttr("MatchRows", m_nRows);
    } catch (CAttrSetException* pException) {
        // The exception is caught by pointer, so it has to be released here. The attributes after
        // the failing one are not attempted.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CMatchReportBarData::Load(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        int nSize = 0;
        CString strText;
        CString strDigit;
        // The empty default for "DisType" leaves the choice of types to GetDisType.
        CUIntArray none;
        helper.GetOptionalAttr("MatchFontSize", nSize, 0);
        helper.GetOptionalAttr("MatchTextFontFace", strText, "");
        helper.GetOptionalAttr("MatchDigitFontFace", strDigit, "");
        SetFontSize(nSize);
        SetTextFontFace(strText);
        SetDigitFontFace(strDigit);
        CMatchReportModeData::LoadAccountsAttr(g_pStockMgr, m_strBID, m_arAccounts, &helper);
        helper.GetOptionalAttr("DisType", m_arDisType, none);
        helper.GetOptionalAttr("MatchRows", m_nRows, MIN_ROWS);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CMatchReportBarData::GetAccounts(CStringArray* pAccounts) const
{
    if (pAccounts == NULL)
        return FALSE;
    // Emptied before the ID check, so a caller that ignores the result sees no accounts rather
    // than its old ones.
    pAccounts->RemoveAll();
    const CString strBID = CurrentBID(FALSE);
    // An unknown current ID does not hold the accounts back; only a known ID that differs from the
    // stored one does.
    if (!strBID.IsEmpty() && strBID != m_strBID)
        return FALSE;
    pAccounts->Copy(m_arAccounts);
    return TRUE;
}

BOOL CMatchReportBarData::SetAccounts(const CStringArray* pAccounts)
{
    if (pAccounts == NULL)
        return FALSE;
    // The ID is left alone: accounts taken under another query server need a SetBID as well, or
    // GetAccounts goes on comparing with the old ID.
    m_arAccounts.Copy(*pAccounts);
    return TRUE;
}

BOOL CMatchReportBarData::GetDisType(CUIntArray* pTypes)
{
    if (pTypes == NULL)
        return FALSE;
    // The default is written into the member, which is why this getter is not const. Setting an
    // empty list therefore amounts to choosing both types, and a later save stores "1,2".
    if (m_arDisType.GetSize() == 0) {
        m_arDisType.Add(1);
        m_arDisType.Add(2);
    }
    pTypes->Copy(m_arDisType);
    return TRUE;
}

BOOL CMatchReportBarData::SetDisType(const CUIntArray* pTypes)
{
    if (pTypes == NULL)
        return FALSE;
    m_arDisType.Copy(*pTypes);
    return TRUE;
}

BOOL CMatchReportBarData::SaveToRegistry(CAppRegConfig* pConfig) const
{
    if (pConfig == NULL)
        return FALSE;
    CStringArray stored;
    // The prefixes are added to a copy, so m_arAccounts keeps the bare account numbers the rest of
    // the class works with.
    stored.Copy(m_arAccounts);
    CString strBID;
    // The ID and the accounts are written together or not at all; when no prefix can be added, the
    // registry keeps its earlier pair.
    if (CMatchReportModeData::AddBIDPrefix(g_pStockMgr, strBID, stored)) {
        CString strJoined;
        for (INT_PTR i = 0; i < stored.GetSize(); ++i)
            strJoined += (i == 0 ? "" : ",") + stored[i];
        pConfig->SaveString(kSection, "BID", strBID);
        pConfig->SaveString(kSection, "Accounts", strJoined);
    }
    CString strTypes;
    for (INT_PTR i = 0; i < m_arDisType.GetSize(); ++i) {
        CString strType;
        strType.Format(i == 0 ? "%u" : ",%u", m_arDisType[i]);
        strTypes += strType;
    }
    pConfig->SaveString(kSection, "DisType", strTypes);
    pConfig->SaveInt(kSection, "MatchRows", m_nRows);
    pConfig->SaveInt(kSection, "MatchFontSize", GetFontSize());
    pConfig->SaveString(kSection, "MatchTextFontFace", GetTextFontFace());
    pConfig->SaveString(kSection, "MatchDigitFontFace", GetDigitFontFace());
    return TRUE;
}

BOOL CMatchReportBarData::LoadFromRegistry(CAppRegConfig* pConfig)
{
    if (pConfig == NULL)
        return FALSE;
    const CString strServer = CurrentBID(FALSE);
    m_arAccounts.RemoveAll();
    m_arDisType.RemoveAll();
    // The ID must be settled before the accounts are read, since the filter below compares their
    // prefixes with it.
    m_strBID = pConfig->LoadString(kSection, "BID", "");
    if (m_strBID.IsEmpty())
        m_strBID = strServer;
    CStringArray tokens;
    SplitTokens(pConfig->LoadString(kSection, "Accounts", ""), tokens);
    // A token of exactly the account length is taken to have no prefix and is skipped. Of the
    // others, those whose prefix matches the ID are kept, with the prefix cut off.
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i)
        if (tokens[i].GetLength() != MATCHREPORT_ACCOUNT_LENGTH
            && tokens[i].Left(MATCHREPORT_BID_LENGTH) == m_strBID.Left(MATCHREPORT_BID_LENGTH))
            m_arAccounts.Add(tokens[i].Mid(MATCHREPORT_BID_LENGTH));
    SplitTokens(pConfig->LoadString(kSection, "DisType", ""), tokens);
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
        // atoi gives 0 for text that is no number, so "1,x,5,2" loads as {1, 2}.
        const int nType = atoi(tokens[i]);
        if (nType == 1 || nType == 2)
            m_arDisType.Add(static_cast<UINT>(nType));
    }
    m_nRows = pConfig->LoadInt(kSection, "MatchRows", MIN_ROWS);
    SetFontSize(pConfig->LoadInt(kSection, "MatchFontSize", 0));
    SetTextFontFace(pConfig->LoadString(kSection, "MatchTextFontFace", ""));
    SetDigitFontFace(pConfig->LoadString(kSection, "MatchDigitFontFace", ""));
    // Runs last because the row count above is taken as stored.
    Validate();
    return TRUE;
}
