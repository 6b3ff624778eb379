// What the hub keeps per login for the trade side: the trade names, the trade
// type and the match-report accounts of the query server.
#include "quotedata/StockMgr.h"

#include "app/muApp.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muUtil/XmlDoc.h"
#include "servers/MgrMsg.h"
#include "servers/ServerModules.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const CMULog s_log;
const int kTradeNameItem = 24;
const int kTradeNameSize = 5120;
const int kAIDDigits = 7;
// Up to 10 characters and their terminator, one unused byte, then a 4-byte int at offset 12.
const int kAIDParamSize = 16;
const int kAIDTextSize = 11;

// The query-server record, released however the caller leaves.
struct CVexInfo {
    // The destructor releases the record even when it was never filled, as when GetVexInfo returns
    // for want of a login, so it must not hold stray bytes.
    CVexInfo() { memset(m_record, 0, sizeof(m_record)); }
    ~CVexInfo() { MUSFreeVEXInfo(m_record); }
    // Reads a fixed-width text field. strnlen stops at nSize, so a field filled to its end without
    // a terminator is not read past.
    CString Text(int nOffset, int nSize) const
    {
        const char* psz = reinterpret_cast<const char*>(m_record) + nOffset;
        return CString(psz, static_cast<int>(strnlen(psz, static_cast<size_t>(nSize))));
    }
    // Copied out bytewise because an offset into the byte record need not be aligned for an int.
    int Int(int nOffset) const
    {
        int nValue;
        memcpy(&nValue, m_record + nOffset, sizeof(nValue));
        return nValue;
    }
    BYTE m_record[MUS_VEX_RECORD_SIZE];
};

}

// Turns the record's mode into the trade type used by CmuApp and LogTradeMode: mode 1 gives 4, 2
// gives 1 and 3 gives 2. An unknown mode counts as 1. Without a record or a branch text the type
// is 0, whatever the mode says.
int CStockMgr::GetMatchReportMode()
{
    CVexInfo info;
    if (!MUSGetVEXInfo(info.m_record) || info.Text(MUS_VEX_BRANCH_OFFSET, MUS_VEX_BRANCH_SIZE).IsEmpty())
        return 0;
    switch (info.Int(MUS_VEX_MODE_OFFSET)) {
    case 0:
        return 0;
    case 1:
        return 4;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 1;
    }
}

// Both maps are touched only after the reply has parsed, so a failed request or bad XML keeps the
// names loaded before. Index 0 holds the stock names and index 1 the future names, the same
// numbers that GetTradeName takes as nMarket.
BOOL CStockMgr::LoadTradeNames()
{
    std::unique_ptr<char[]> pBuffer(new char[kTradeNameSize]());
    if (!MUSGetUserInfo(kTradeNameItem, pBuffer.get(), "Source", kTradeNameSize) || pBuffer[0] == '\0')
        return FALSE;
    CXmlDoc doc;
    if (!doc.LoadString(pBuffer.get()) || !doc.GetRoot())
        return FALSE;
    pugi::xml_node root = doc.GetRoot();
    ReadTradeNames("/Source/Stock", &root, m_mapTradeName[0]);
    ReadTradeNames("/Source/Future", &root, m_mapTradeName[1]);
    return TRUE;
}

BOOL CStockMgr::ReadTradeNames(LPCSTR pszPath, const void* pRoot, CMapStringToString& map)
{
    // Cleared before the section is looked up, so a reply without that section leaves the map
    // empty rather than stale.
    map.RemoveAll();
    pugi::xml_node node = XmlSelectSingleNode(*static_cast<const pugi::xml_node*>(pRoot), pszPath);
    if (!node)
        return FALSE;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        pugi::xml_attribute id = child.attribute("TradeID");
        pugi::xml_attribute name = child.attribute("TradeName");
        // An entry lacking either attribute is skipped, and a repeated TradeID keeps the last
        // name.
        if (id && name)
            map.SetAt(id.value(), name.value());
    }
    return TRUE;
}

BOOL CStockMgr::GetTradeName(int nMarket, CString strTradeID, CString& strName)
{
    if (nMarket != 0 && nMarket != 1)
        return FALSE;
    return m_mapTradeName[nMarket].Lookup(strTradeID, strName);
}

// Appends to pPairs without clearing it. The pairs come in the map's hash order, not in the order
// of the XML.
BOOL CStockMgr::CopyTradeNames(int nMarket, std::vector<std::pair<CString, CString>>* pPairs)
{
    if ((nMarket != 0 && nMarket != 1) || pPairs == NULL)
        return FALSE;
    CMapStringToString& map = m_mapTradeName[nMarket];
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        CString strID;
        CString strName;
        map.GetNextAssoc(pos, strID, strName);
        pPairs->emplace_back(strID, strName);
    }
    return TRUE;
}

BOOL CStockMgr::UpdateTradeType()
{
    if (CmuApp* pApp = GetMuApp())
        pApp->SetTradeType(GetMatchReportMode());
    return TRUE;
}

// After a login every main window shows the trade module's tab and opens the
// trade module's page in its child 1, where the trade type has one.
BOOL CStockMgr::RefreshTradeWorkspace(int nStep)
{
    CFrameMgr* pFrames = GetFrameMgr();
    if (pFrames == NULL)
        return FALSE;
    CmuApp* pApp = GetMuApp();
    // The windows are handled at step 2 only; any other step goes directly to the account reload.
    for (int i = 0; nStep == 2 && pApp != NULL && i < pFrames->GetMainFrameCount(); ++i) {
        CMainFrame* pFrame = pFrames->GetMainFrameAt(i);
        // The tab is shown before the trade type is tested, so type 0 gets the tab but no page.
        if (pFrame == NULL || !pFrame->ShowFixedChildTab(TRUE, 1) || pApp->GetTradeType() == 0)
            continue;
        CString strUrl;
        if (pFrame->GetTradeModuleUrl(pApp->GetTradeType(), strUrl))
            pFrame->OpenPageInChild(1, strUrl, 0);
    }
    ReloadSalesAIDs(FALSE);
    return TRUE;
}

// An account passes if it is a trade ID in either market's names or if the proxy has announced it.
// The name found on the way is dropped.
BOOL CStockMgr::IsAuthorizedAccount(const CString& strAccount)
{
    CString strName;
    return GetTradeName(0, strAccount, strName) || GetTradeName(1, strAccount, strName)
        || MUSIsAnnouncedAccount(strAccount);
}

// Type 0 returns the record's own branch; any other type returns the name of the first entry of
// that type. A missing login or record leaves both strings as they were, while an unmatched type
// fills strName and empties strBranch.
BOOL CStockMgr::GetVexInfo(CString& strBranch, CString& strName, int nType, BOOL bNeedLogin)
{
    CVexInfo info;
    if (bNeedLogin && !MUSIsLogin())
        return FALSE;
    if (!MUSGetVEXInfo(info.m_record))
        return FALSE;
    strName = info.Text(MUS_VEX_NAME_OFFSET, MUS_VEX_NAME_SIZE);
    if (nType == 0) {
        strBranch = info.Text(MUS_VEX_BRANCH_OFFSET, MUS_VEX_BRANCH_SIZE);
        return TRUE;
    }
    DWORD hEntries = 0;
    // The record holds a handle to the entries, not the entries themselves. A zero handle or a
    // NULL buffer gives a count of 0, so the loop is skipped and the search fails.
    memcpy(&hEntries, info.m_record + MUS_VEX_ENTRIES_OFFSET, sizeof(hEntries));
    const BYTE* pEntries = hEntries != 0 ? MUSGetVEXBuffer(hEntries) : NULL;
    const int nCount = pEntries != NULL ? info.Int(MUS_VEX_COUNT_OFFSET) : 0;
    for (int i = 0; i < nCount; ++i) {
        const BYTE* pEntry = pEntries + static_cast<size_t>(i) * MUS_VEX_ENTRY_SIZE;
        short nEntryType = 0;
        memcpy(&nEntryType, pEntry + MUS_VEX_ENTRY_TYPE_OFFSET, sizeof(nEntryType));
        if (nEntryType == nType) {
            const char* psz = reinterpret_cast<const char*>(pEntry) + MUS_VEX_ENTRY_NAME_OFFSET;
            strBranch = CString(psz, static_cast<int>(strnlen(psz, MUS_VEX_ENTRY_TYPE_OFFSET)));
            return TRUE;
        }
    }
    strBranch.Empty();
    return FALSE;
}

// A login is required here whatever nNeedLogin says; the flag is only passed on to GetVexInfo.
// Accounts are appended to pAIDs, so the caller supplies an empty list if it wants these alone.
BOOL CStockMgr::GetSalesAIDs(CStringArray* pAIDs, int nNeedLogin)
{
    if (pAIDs == NULL || !MUSIsLogin())
        return FALSE;
    CString strBranch;
    CString strName;
    if (!GetVexInfo(strBranch, strName, 0, nNeedLogin))
        return FALSE;
    // Two fields of 11 bytes, the name at 0 and the branch at 11. Each copy stops at 10
    // characters, and the zeroed array supplies the terminator that strncpy omits for longer text.
    BYTE param[22] = {};
    strncpy(reinterpret_cast<char*>(param), strName, 10);
    strncpy(reinterpret_cast<char*>(param) + 11, strBranch, 10);
    CVEXSalesAuth* pAuth = NULL;
    if (!VEXGetSalesAuth(param, &pAuth) || pAuth == NULL)
        return FALSE;
    // Takes ownership of the returned object, so each return below deletes it.
    std::unique_ptr<CVEXSalesAuth> pOwned(pAuth);
    switch (pAuth->GetType()) {
    case 6:
        for (int i = 0; i < pAuth->GetCount(); ++i)
            pAIDs->Add(pAuth->GetAccount(i));
        return TRUE;
    case 9:
        // From then on IsAIDAllowed refuses every account while the flag stays FALSE.
        m_bSalesAuth = FALSE;
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CStockMgr::GetServerAIDs(CStringArray* pAIDs, int nNeedLogin)
{
    // The account text sits behind a buffer handle, and no query server
    // beside the simulated market hands one out: there are no accounts.
    return FALSE;
}

BOOL CStockMgr::GetAIDs(CStringArray* pAIDs, int nNeedLogin, BOOL bSalesAuth)
{
    return bSalesAuth ? GetSalesAIDs(pAIDs, nNeedLogin) : GetServerAIDs(pAIDs, nNeedLogin);
}

// Replaces the account set, passes each account to VEXUniqueAID and logs the mode. If no accounts
// can be fetched, the former set stays, nothing is logged and the result is still TRUE.
BOOL CStockMgr::ReloadSalesAIDs(BOOL bSalesAuth)
{
    CStringArray aids;
    if (!GetAIDs(&aids, 1, bSalesAuth))
        return TRUE;
    m_mapSalesAID.RemoveAll();
    for (INT_PTR i = 0; i < aids.GetSize(); ++i) {
        CString strAID = aids[i];
        // Short numbers are padded with zeros to 7 digits, so "12345" becomes "0012345". Text that
        // atoi reads as 0, such as "ABC", is kept as it is.
        if (strAID.GetLength() < kAIDDigits && atoi(strAID) != 0)
            strAID.Format("%.7d", atoi(strAID));
        // The map serves as a set: only keys matter, and "123" and "0000123" end up as one entry
        // after padding.
        m_mapSalesAID.SetAt(strAID, NULL);
    }
    POSITION pos = m_mapSalesAID.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* pValue = NULL;
        m_mapSalesAID.GetNextAssoc(pos, strKey, pValue);
        BYTE param[kAIDParamSize] = {};
        strncpy(reinterpret_cast<char*>(param), strKey, kAIDTextSize - 1);
        const int nFlag = 1;
        memcpy(param + 12, &nFlag, sizeof(nFlag));
        VEXUniqueAID(param);
    }
    CmuApp* pApp = GetMuApp();
    // Comes after the map is filled, because LogTradeMode writes the accounts from it.
    LogTradeMode(pApp != NULL ? pApp->GetTradeType() : 0);
    return TRUE;
}

// Joins the accounts with commas and no trailing one. An empty list succeeds with an empty string,
// whereas a failed fetch leaves strAIDs unchanged.
BOOL CStockMgr::JoinAIDs(CString& strAIDs, int nNeedLogin, BOOL bSalesAuth)
{
    CStringArray aids;
    if (!GetAIDs(&aids, nNeedLogin, bSalesAuth))
        return FALSE;
    strAIDs.Empty();
    for (INT_PTR i = 0; i < aids.GetSize(); ++i)
        strAIDs += (i > 0 ? "," : "") + aids.GetAt(i);
    return TRUE;
}

BOOL CStockMgr::SubscribeMsgKey(CString strMsgID, CString strMsgKey, BOOL bAdd)
{
    CMgrMsg* pMsg = GetMgrMsg();
    if (strMsgID.IsEmpty() || strMsgKey.IsEmpty() || pMsg == NULL)
        return FALSE;
    if (bAdd)
        pMsg->AddRef(strMsgID, strMsgKey, 0);
    else
        pMsg->RemoveRef(strMsgID, strMsgKey);
    return TRUE;
}

BOOL CStockMgr::ClearMsgKey(CString strMsgID, CString strMsgKey)
{
    CMgrMsg* pMsg = GetMgrMsg();
    if (strMsgID.IsEmpty() || strMsgKey.IsEmpty() || pMsg == NULL)
        return FALSE;
    pMsg->ClearSymbolData(strMsgID, strMsgKey);
    return TRUE;
}

// Applies a change of accounts to the message subscriptions, with the branch found for nType as
// the message ID and each account as a key. Without a branch nothing is changed, since
// SubscribeMsgKey refuses an empty ID.
BOOL CStockMgr::SyncAIDSubscriptions(CStringArray* pAdd, CStringArray* pRemove, int nType, BOOL bNeedLogin)
{
    CString strBranch;
    CString strName;
    if (!GetVexInfo(strBranch, strName, nType, bNeedLogin) || strBranch.IsEmpty())
        return FALSE;
    // Works on copies, because the matching below removes items and the caller's arrays must stay
    // whole.
    CStringArray add;
    CStringArray remove;
    if (pAdd != NULL)
        add.Copy(*pAdd);
    if (pRemove != NULL)
        remove.Copy(*pRemove);
    if (add.IsEmpty() && remove.IsEmpty())
        return FALSE;
    // An account in both lists keeps its channel as it is.
    for (INT_PTR i = add.GetSize(); i-- > 0;) {
        // The outer loop runs backwards, so removing item i shifts only items already checked.
        // Each match cancels one pair: adding A and B while removing B and C leaves A to add and C
        // to remove.
        for (INT_PTR j = 0; j < remove.GetSize(); ++j) {
            if (remove.GetAt(j) == add.GetAt(i)) {
                remove.RemoveAt(j);
                add.RemoveAt(i);
                break;
            }
        }
    }
    for (INT_PTR i = 0; i < add.GetSize(); ++i)
        SubscribeMsgKey(strBranch, add.GetAt(i), TRUE);
    for (INT_PTR i = 0; i < remove.GetSize(); ++i)
        SubscribeMsgKey(strBranch, remove.GetAt(i), FALSE);
    // Also reached when all the pairs cancelled out and no subscription changed.
    return TRUE;
}

BOOL CStockMgr::IsAIDAllowed(CString strAID)
{
    // The flag outranks the set: once it is FALSE even a listed account is refused. While it is
    // TRUE, an empty set means no restriction and lets any account through.
    if (!m_bSalesAuth)
        return FALSE;
    void* pValue = NULL;
    return m_mapSalesAID.IsEmpty() || m_mapSalesAID.Lookup(strAID, pValue);
}

// Appends to what strAIDs already holds, putting a comma between, so callers start with an empty
// string. The order is that of the map. With no accounts it returns FALSE and adds nothing.
BOOL CStockMgr::GetAIDText(CString& strAIDs)
{
    if (m_mapSalesAID.IsEmpty())
        return FALSE;
    POSITION pos = m_mapSalesAID.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* pValue = NULL;
        m_mapSalesAID.GetNextAssoc(pos, strKey, pValue);
        if (!strAIDs.IsEmpty())
            strAIDs += ",";
        strAIDs += strKey;
    }
    return TRUE;
}

void CStockMgr::LogTradeMode(int nType)
{
    if (nType == 0) {
        s_log(MULOG_LEVEL_SUMMARY).Write("ZUL Mode : Normal");
        return;
    }
    CString strBranch;
    CString strName;
    // The result is not needed: without a login or record strBranch stays empty, and the last line
    // logs an empty BID.
    GetVexInfo(strBranch, strName, 0, TRUE);
    CString strAIDs;
    switch (nType) {
    case 1:
        s_log(MULOG_LEVEL_SUMMARY).Write("ZUL Mode : Match Report Sales");
        if (!GetAIDText(strAIDs))
            s_log(MULOG_LEVEL_SUMMARY).Write(" No AIDs");
        else
            s_log(MULOG_LEVEL_SUMMARY).Write("AIDs : %s", (LPCTSTR)strAIDs);
        break;
    case 2:
        s_log(MULOG_LEVEL_SUMMARY).Write("ZUL Mode : Match Report VIP");
        // Unlike type 1, an empty set has no message of its own here and is logged as an empty
        // list.
        GetAIDText(strAIDs);
        s_log(MULOG_LEVEL_SUMMARY).Write("AIDs : %s", (LPCTSTR)strAIDs);
        break;
    case 4:
        s_log(MULOG_LEVEL_SUMMARY).Write("ZUL Mode : Match Reprot Lobby");
        break;
    default:
        s_log(MULOG_LEVEL_SUMMARY).Write("ZUL Mode : Undefined");
        break;
    }
    // Written for every type but 0, the undefined ones included.
    s_log(MULOG_LEVEL_SUMMARY).Write("BID : %s", (LPCTSTR)strBranch);
}
