/*
 * Loads, saves, copies and trims a match-report pane's settings, and converts account lists
 * between bare accounts and the stored form that carries the query server's ID in front. Save and
 * Load run the shared font block first, then this class's attributes, and end with m_kept, which
 * is told what Load has read. Accounts count only together with m_strBID: GetAccounts compares it
 * with the login's ID, so code that replaces the accounts must keep the two in step. The login's
 * ID comes from g_pStockMgr through CurrentBID, and an empty result means it is not known.
 */
#include "panes/reports/MatchReportModeData.h"

#include "outside/muUtil/AttrSetException.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CMatchReportModeData, CModeData)

namespace {

// The attributes this class reads beside the common font block.
const char* const s_names[] = { "ShowType", "ShowTitle", "BID", "Accounts", "Speed", "DisType" };

// The target is emptied before the loop, so src and dst must be two arrays; one array passed as
// both would end up empty.
void CopyStrings(const CStringArray& src, CStringArray& dst)
{
    dst.RemoveAll();
    for (INT_PTR i = 0; i < src.GetSize(); ++i)
        dst.Add(src[i]);
}

void CopyUInts(const CUIntArray& src, CUIntArray& dst)
{
    dst.RemoveAll();
    for (INT_PTR i = 0; i < src.GetSize(); ++i)
        dst.Add(src[i]);
}

}

CMatchReportModeData::CMatchReportModeData()
{
    SetMode(MODE);
}

void CMatchReportModeData::Validate()
{
    // Cuts from the end: of 1003 accounts the first 1000 stay.
    if (m_arAccounts.GetSize() > MATCHREPORT_MAX_ACCOUNTS)
        m_arAccounts.SetSize(MATCHREPORT_MAX_ACCOUNTS);
    CModeData::Validate();
}

void CMatchReportModeData::CopyValues(const CMatchReportModeData& src)
{
    // The copy helpers clear their target first, so copying an object onto itself would lose its
    // accounts and types.
    if (&src == this)
        return;
    m_strName = src.m_strName;
    m_nShowType = src.m_nShowType;
    m_nShowTitle = src.m_nShowTitle;
    CopyStrings(src.m_arAccounts, m_arAccounts);
    m_nSpeed = src.m_nSpeed;
    CopyUInts(src.m_arDisType, m_arDisType);
    m_strBID = src.m_strBID;
    m_kept = src.m_kept;
}

void CMatchReportModeData::CopyFrom(const CModeData* pSrc)
{
    // A NULL source or one of another mode class fails the cast and leaves these settings as they
    // were.
    const auto* pReport = dynamic_cast<const CMatchReportModeData*>(pSrc);
    if (pReport == NULL || pReport == this)
        return;
    CModeData::operator=(*pReport);
    CopyValues(*pReport);
}

CString CMatchReportModeData::CurrentBID(CStockMgr* pStockMgr, BOOL bNeedLogin)
{
    CString strBID;
    CString strName;
    if (pStockMgr == NULL || !pStockMgr->GetVexInfo(strBID, strName, 0, bNeedLogin))
        return CString();
    return strBID;
}

BOOL CMatchReportModeData::Save(IAttrSet* pSet, int)
{
    if (!SaveCommon(pSet, FONT_ONLY))
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        helper.SetAttr("ShowType", m_nShowType);
        helper.SetAttr("ShowTitle", m_nShowTitle);
        SaveAccountsAttr(g_pStockMgr, m_arAccounts, &helper);
        helper.SetAttr("Speed", m_nSpeed);
        helper.SetAttr("DisType", m_arDisType);
    } catch (CAttrSetException* pException) {
        // The exception is caught by pointer and must be released here, since nothing else holds
        // it.
        pException->Delete();
        return FALSE;
    }
    return m_kept.WriteBack(pSet);
}

BOOL CMatchReportModeData::Load(IAttrSet* pSet, int)
{
    if (!LoadCommon(pSet, FONT_ONLY))
        return FALSE;
    try {
        CAttrSetHelper helper(pSet);
        // The defaults below (list, title shown, speed 2, no types) match the member initialisers
        // in the class.
        CUIntArray none;
        helper.GetOptionalAttr("ShowType", m_nShowType, 0);
        helper.GetOptionalAttr("ShowTitle", m_nShowTitle, 1);
        LoadAccountsAttr(g_pStockMgr, m_strBID, m_arAccounts, &helper);
        helper.GetOptionalAttr("Speed", m_nSpeed, 2);
        helper.GetOptionalAttr("DisType", m_arDisType, none);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    // Names read above must also stand in s_names, so that m_kept can tell them from the
    // attributes this class does not handle.
    std::vector<CString> read = CommonNames(FONT_ONLY);
    read.insert(read.end(), std::begin(s_names), std::end(s_names));
    m_kept.Keep(pSet, read);
    return TRUE;
}

BOOL CMatchReportModeData::ReadSettings(CString& strName, CStringArray& accounts, CAttrSetHelper& helper)
{
    try {
        CStringArray none;
        // The caller's own name is passed as the default, so a file without the attribute leaves
        // it as it came in.
        helper.GetOptionalAttr("Name", strName, strName);
        helper.GetOptionalAttr("Accounts", accounts, none);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    m_strName = strName;
    return TRUE;
}

BOOL CMatchReportModeData::WriteSettings(CStringArray& accounts, CAttrSetHelper& helper)
{
    try {
        helper.SetAttr("Name", (LPCTSTR)m_strName);
        helper.SetAttr("Accounts", accounts);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CMatchReportModeData::GetAccounts(CStringArray* pAccounts) const
{
    if (pAccounts == NULL)
        return FALSE;
    // Cleared before the server check, so a caller that ignores the result still gets an empty
    // list and not old entries.
    pAccounts->RemoveAll();
    const CString strBID = CurrentBID(g_pStockMgr, FALSE);
    // An unknown server ID does not block the accounts; only a known one that differs does. Stored
    // under "Q001" with a login on "Q002", the result is FALSE.
    if (!strBID.IsEmpty() && strBID != m_strBID)
        return FALSE;
    CopyStrings(m_arAccounts, *pAccounts);
    return TRUE;
}

BOOL CMatchReportModeData::SetAccounts(const CStringArray* pAccounts)
{
    if (pAccounts == NULL)
        return FALSE;
    CopyStrings(*pAccounts, m_arAccounts);
    return TRUE;
}

void CMatchReportModeData::SetListedAccounts(const CStringArray& accounts)
{
    SetAccounts(&accounts);
    const CString strBID = CurrentBID(g_pStockMgr, TRUE);
    // The old ID stays when the login's cannot be had.
    if (!strBID.IsEmpty())
        SetBID(strBID);
}

BOOL CMatchReportModeData::GetDisType(CUIntArray* pTypes)
{
    if (pTypes == NULL)
        return FALSE;
    // The default is written into the member, which is why this getter is not const. Setting an
    // empty list therefore reads back as {1, 2}.
    if (m_arDisType.GetSize() == 0) {
        m_arDisType.Add(1);
        m_arDisType.Add(2);
    }
    CopyUInts(m_arDisType, *pTypes);
    return TRUE;
}

BOOL CMatchReportModeData::SetDisType(const CUIntArray* pTypes)
{
    if (pTypes == NULL)
        return FALSE;
    CopyUInts(*pTypes, m_arDisType);
    return TRUE;
}

BOOL CMatchReportModeData::AddBIDPrefix(CStockMgr* pStockMgr, CString& strBID, CStringArray& accounts)
{
    const CString strServer = CurrentBID(pStockMgr, TRUE);
    // A longer ID would store accounts that read back under another BID.
    if (strServer.GetLength() != MATCHREPORT_BID_LENGTH)
        return FALSE;
    strBID = strServer;
    // Entries of any other length are taken over unchanged, so one that already has its prefix
    // does not get a second.
    for (INT_PTR i = 0; i < accounts.GetSize(); ++i)
        if (accounts[i].GetLength() == MATCHREPORT_ACCOUNT_LENGTH)
            accounts[i] = strServer + accounts[i];
    return TRUE;
}

BOOL CMatchReportModeData::StripBIDPrefix(CStockMgr* pStockMgr, const CString& strBID, CStringArray& accounts)
{
    if (pStockMgr == NULL || strBID.IsEmpty())
        return FALSE;
    // Survivors are gathered apart because the loop still reads accounts. With "Q001", the entry
    // "Q0011234567" becomes "1234567" and "Q0021234567" is dropped.
    CStringArray kept;
    for (INT_PTR i = 0; i < accounts.GetSize(); ++i) {
        const CString& strEntry = accounts[i];
        if (strEntry.GetLength() == MATCHREPORT_ACCOUNT_LENGTH)
            kept.Add(strEntry);
        else if (strEntry.Left(MATCHREPORT_BID_LENGTH) == strBID.Left(MATCHREPORT_BID_LENGTH))
            kept.Add(strEntry.Mid(MATCHREPORT_BID_LENGTH));
    }
    CopyStrings(kept, accounts);
    return TRUE;
}

BOOL CMatchReportModeData::SaveAccountsAttr(CStockMgr* pStockMgr, const CStringArray& accounts, CAttrSetHelper* pSet)
{
    if (pSet == NULL)
        return FALSE;
    CStringArray stored;
    CopyStrings(accounts, stored);
    CString strBID;
    // On failure strBID stays empty and the accounts go out without a prefix.
    AddBIDPrefix(pStockMgr, strBID, stored);
    pSet->SetAttr("BID", (LPCTSTR)strBID);
    pSet->SetAttr("Accounts", stored);
    return TRUE;
}

BOOL CMatchReportModeData::LoadAccountsAttr(
    CStockMgr* pStockMgr, CString& strBID, CStringArray& accounts, CAttrSetHelper* pSet)
{
    if (pSet == NULL)
        return FALSE;
    const CString strServer = CurrentBID(pStockMgr, FALSE);
    CStringArray none;
    CStringArray stored;
    // The login's ID stands in when the set has no BID attribute.
    pSet->GetOptionalAttr("BID", strBID, strServer);
    pSet->GetOptionalAttr("Accounts", stored, none);
    StripBIDPrefix(pStockMgr, strServer, stored);
    CopyStrings(stored, accounts);
    return TRUE;
}
