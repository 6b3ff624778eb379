/*
 * Receives the server managers' notifications on a hidden window, brings the symbol table, lists
 * and key data up to date from them, and then sends the same message on to the registered windows.
 * The order matters: a pane that looks a symbol up while handling a notification should find the
 * tables already changed. The factories build stock keys, symbol lists and title sets in a local
 * owner and hand them over only once set up, so a failed call leaves the caller's pointer alone.
 * Most look-ups go through the list manager's symbol table and answer FALSE while there is none.
 */
#include "quotedata/StockMgr.h"

#include "base/AppContext.h"
#include "base/SysParam.h"
#include "base/TitleColumnSet.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStock.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUnData/muUnData.h"
#include "quotedata/GroupList.h"
#include "quotedata/RecordFields.h"
#include "quotedata/StockList.h"
#include "quotedata/StockNewsHeadlines.h"
#include "quotedata/TickGroupList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

CStockMgr* g_pStockMgr = NULL;

// The conversion adjusts the hub's address to its ISymbolLookup base and keeps NULL as NULL, so
// callers must expect NULL while no hub exists.
ISymbolLookup* GetSymbolLookup()
{
    return g_pStockMgr;
}

namespace {

const CMULog s_log;
// Marks the place of a window removed during a fan-out.
char s_hole;
// Only this address is compared, and what it points to is never read. It is distinct from NULL,
// which the fan-out skips by a test of its own.
void* const kHole = &s_hole;
const DWORD kSlowFanOutMs = 200;
const int kTradeInfoChange = 31;
const int kExchangeMessages = 49;
// Login-server call that tells every pane the titles changed.
const int kTitlesChangedCall = 5;

}

BEGIN_MESSAGE_MAP(CStockMgr, CWnd)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteDataNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMessageData)
    ON_MESSAGE(WM_ZUL_QUERYNOTIFY, OnQueryNotify)
    ON_MESSAGE(WM_ZUL_TRADEMESSAGE, OnTradeMessage)
END_MESSAGE_MAP()

CStockMgr::CStockMgr()
    : m_pSymbolListMgr(NULL), m_pTitleMgr(NULL), m_pNewsCage(NULL), m_pAutoPlayMgr(NULL), m_bSalesAuth(TRUE),
      m_pColorSet(NULL),
      m_nWalkDepth(0), m_bHoles(FALSE)
{
}

// The global is cleared only if it still names this object, so destroying another instance doesn't
// unhook the hub in use.
CStockMgr::~CStockMgr()
{
    Term();
    if (g_pStockMgr == this)
        g_pStockMgr = NULL;
}

// Without WS_VISIBLE and with an empty rectangle the window never shows; it exists to give the
// notifications a handle to be sent to.
BOOL CStockMgr::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(AfxRegisterWndClass(0), NULL, WS_CHILD, CRect(0, 0, 0, 0), pParent, nID)
        && ::IsWindow(m_hWnd);
}

// A window is registered at most once, so one fan-out reaches it once; a repeat answers FALSE.
// During a fan-out the new entry lands behind the count taken at its start and gets its first
// message from the next one.
BOOL CStockMgr::AddNotifyWnd(HWND hWnd)
{
    for (INT_PTR i = 0; i < m_arNotifyWnd.GetSize(); ++i)
        if (m_arNotifyWnd.GetAt(i) == hWnd)
            return FALSE;
    m_arNotifyWnd.Add(hWnd);
    return TRUE;
}

BOOL CStockMgr::RemoveNotifyWnd(HWND hWnd)
{
    for (INT_PTR i = 0; i < m_arNotifyWnd.GetSize(); ++i) {
        if (m_arNotifyWnd.GetAt(i) != hWnd)
            continue;
        // Taking the entry out during a walk would shift the rest. With A, B, C and the walk at
        // index 1, removing B would move C to index 1 while the walk goes on to 2, and C would
        // miss the message. The mark keeps every index in place until the outermost walk has
        // ended.
        if (m_nWalkDepth > 0) {
            m_arNotifyWnd.SetAt(i, kHole);
            m_bHoles = TRUE;
        } else {
            m_arNotifyWnd.RemoveAt(i);
        }
        return TRUE;
    }
    return FALSE;
}

// Closes up the array in place and keeps the registration order. nKept never passes i, so no entry
// is overwritten before it has been read: A, hole, C becomes A, C with a size of 2. It must not
// run while a walk is in progress, since it moves entries.
void CStockMgr::CloseHoles()
{
    INT_PTR nKept = 0;
    for (INT_PTR i = 0; i < m_arNotifyWnd.GetSize(); ++i)
        if (m_arNotifyWnd.GetAt(i) != kHole)
            m_arNotifyWnd.SetAt(nKept++, m_arNotifyWnd.GetAt(i));
    m_arNotifyWnd.SetSize(nKept);
    m_bHoles = FALSE;
}

// The send is synchronous: each receiver finishes before the next one is called, and a record
// behind lParam has to stay valid only until this returns. A receiver may cause another fan-out
// from inside its handler, so this function must stand being entered again.
BOOL CStockMgr::SendNotifyWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR nCount = m_arNotifyWnd.GetSize();
    const DWORD dwStart = ::GetTickCount();
    // Counts nested walks as well. RemoveNotifyWnd reads it to choose between marking and
    // removing.
    ++m_nWalkDepth;
    // A receiver may register or unregister windows; the array only grows
    // while a walk runs, so the count taken first stays within it (unless the
    // hub is ended from a receiver).
    for (INT_PTR i = 0; i < nCount && i < m_arNotifyWnd.GetSize(); ++i) {
        // Read afresh on each pass, because an earlier receiver may have turned this entry into a
        // hole.
        void* pEntry = m_arNotifyWnd.GetAt(i);
        HWND hWnd = static_cast<HWND>(pEntry);
        // A window gone since it registered takes the send as nothing.
        if (pEntry != kHole && hWnd != NULL)
            ::SendMessage(hWnd, nMsg, wParam, lParam);
    }
    // An inner walk leaves the holes alone, as the outer one still relies on its index. Only the
    // step from 1 to 0 closes them.
    if (--m_nWalkDepth == 0 && m_bHoles)
        CloseHoles();
    if (wParam == kTradeInfoChange && lParam != 0)
        s_log(MULOG_LEVEL_TRACE).Write("$ZNS_TradeInfoChange: ExchID = %d",
            ShortAt(reinterpret_cast<const void*>(lParam), 0));
    // The key library reads lParam as a quote record: only quote data go there.
    if (nMsg == WM_ZUL_QUOTEDATA)
        muStockZNSDataNotify(m_hWnd, wParam, lParam);
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32 ms. The time covers the receivers and the key library's turn together.
    DWORD dwElapsed = ::GetTickCount() - dwStart;
    if (dwElapsed > kSlowFanOutMs)
        s_log(MULOG_LEVEL_TRACE).Write(
            "CStockMgr::SendNotifyWndMsg over elapse error ! elapse = [%d]millisecs message=[%d:%d]",
            static_cast<int>(dwElapsed), static_cast<int>(nMsg), static_cast<int>(wParam));
    return TRUE;
}

// Does the hub's own work for the kind first, then fans the notification out. Kinds without a
// case, and those whose record or manager is absent, are still passed on. The exception is the
// news kinds 12, 16 to 19 and 23: when PassNewsNotify refuses them, the handler returns 0 and no
// window hears of them.
LRESULT CStockMgr::OnQuoteDataNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    switch (nKind) {
    case 1:
        if (pRecord != NULL && pTable != NULL) {
            pTable->RebuildSymbolTable("", ShortAt(pRecord, 0));
            CStockKey::SetExchInfo();
        }
        break;
    case 2:
        if (pRecord != NULL)
            OnExchSymbolChange(pRecord);
        break;
    case 11:
        if (pRecord != NULL)
            CStockKey::SetInfoData(ShortAt(pRecord, 0));
        break;
    case 12:
        // The table is rebuilt before the news cage is asked, so the rebuild stands even if the
        // notice is then refused. Unlike kind 1, this needs no record and passes -1 instead of a
        // number read from one.
        if (pTable != NULL)
            pTable->RebuildSymbolTable("", -1);
        if (!PassNewsNotify(nKind, pRecord))
            return 0;
        break;
    case 13:
        if (pRecord != NULL && m_pSymbolListMgr != NULL)
            m_pSymbolListMgr->UpdateGroupType(ShortAt(pRecord, 0));
        break;
    case 14:
        if (pRecord != NULL && m_pSymbolListMgr != NULL) {
            const ZNGroupChange* pChange = static_cast<const ZNGroupChange*>(pRecord);
            // The length is bounded by the field's size because a name that fills the field has no
            // terminating zero.
            CString strName(pChange->m_szName, static_cast<int>(strnlen(pChange->m_szName, sizeof(pChange->m_szName))));
            m_pSymbolListMgr->UpdateGroup(pChange->m_nGroupType, strName);
        }
        break;
    case 15:
        CStockAttr::SetSpreadInfo();
        break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 23:
        if (!PassNewsNotify(nKind, pRecord))
            return 0;
        break;
    case 38:
        OnServerTime();
        break;
    case kExchangeMessages:
        if (pRecord != NULL)
            OnExchangeMessages(pRecord);
        break;
    default:
        break;
    }
    return SendNotifyWndMsg(WM_ZUL_QUOTEDATA, wParam, lParam);
}

// Turns the record's fixed code slots into one comma-joined string and gives it to the list
// manager first, then to the symbol table.
void CStockMgr::OnExchSymbolChange(const void* pRecord)
{
    const ZNExchSymbolChange* pChange = static_cast<const ZNExchSymbolChange*>(pRecord);
    int nCount = pChange->m_nCount;
    // The record holds room for ten codes; a larger count would read past it.
    if (nCount < 0 || nCount > ZN_EXCHSYMBOL_MAX) {
        s_log(MULOG_LEVEL_ERROR).Write("CStockMgr::OnQuoteDataNotify() - kind 2 count %d cut to %d", nCount,
            nCount < 0 ? 0 : ZN_EXCHSYMBOL_MAX);
        // A count of -3 becomes 0 and one of 12 becomes ZN_EXCHSYMBOL_MAX. The notification is
        // still handled with what remains.
        nCount = nCount < 0 ? 0 : ZN_EXCHSYMBOL_MAX;
    }
    CString strCodes;
    for (int i = 0; i < nCount; ++i) {
        CString strCode(pChange->m_szCodes[i], static_cast<int>(strnlen(pChange->m_szCodes[i], 19)));
        strCode.TrimRight();
        // The comma depends on the position, not on the code's text, so a blank code keeps its
        // place: "AA", "" and "BB" give "AA,,BB", which still matches the nCount passed along with
        // it.
        if (i > 0)
            strCodes += ",";
        strCodes += strCode;
    }
    if (m_pSymbolListMgr != NULL)
        m_pSymbolListMgr->UpdateExchSymbolChange(nCount, strCodes, pChange->m_nExchID, pChange->m_nChangeType);
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    // The list manager has been told even of an empty change; the symbol table is touched only
    // when there are codes.
    if (nCount == 0 || pTable == NULL)
        return;
    switch (pChange->m_nChangeType) {
    case 0:
    case 3:
        pTable->UpdateSymbols(pChange->m_nExchID, strCodes, nCount);
        break;
    case 1:
        pTable->AddSymbols(pChange->m_nExchID, strCodes, nCount);
        break;
    // Every type other than 0, 1 and 3 ends here, so a new change type needs its own case or its
    // codes will be removed.
    default:
        pTable->RemoveSymbols(pChange->m_nExchID, strCodes, nCount);
        break;
    }
}


LRESULT CStockMgr::OnQueryNotify(WPARAM wParam, LPARAM lParam)
{
    return SendNotifyWndMsg(WM_ZUL_QUERYNOTIFY, wParam, lParam);
}

LRESULT CStockMgr::OnTradeMessage(WPARAM wParam, LPARAM lParam)
{
    return SendNotifyWndMsg(WM_ZUL_TRADEMESSAGE, wParam, lParam);
}

BOOL CStockMgr::SetKeyValue(int nKey, LPCTSTR lpszValue)
{
    return nKey == 110 || nKey == 111;
}

// NULL while there is no list manager, so callers test the result before using it.
CSymbolTableMgr* CStockMgr::GetSymbolTableMgr()
{
    return m_pSymbolListMgr != NULL ? m_pSymbolListMgr->GetSymbolTableMgr() : NULL;
}

BOOL CStockMgr::LookUpSymbolValue(int nField, CString strSymbol, CString strExtra, long& lValue)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    return pTable != NULL && pTable->LookUpSymbolGetValue(nField, strSymbol, strExtra, lValue);
}

BOOL CStockMgr::LookUpSymbolString(int nField, CString strSymbol, CString strExtra, CString& strValue)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    return pTable != NULL && pTable->LookUpSymbolGetString(nField, strSymbol, strExtra, strValue);
}

BOOL CStockMgr::LookUpSymbolInt(int nField, CString strSymbol, CString strExtra, int& nValue)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    return pTable != NULL && pTable->LookUpSymbolGetInt(nField, strSymbol, strExtra, nValue);
}

// The return value says only whether the exchange look-up succeeded; the right to that exchange
// goes to pbAuthorized, which may be NULL. A symbol can therefore be found and still not be
// authorized.
BOOL CStockMgr::LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pbAuthorized)
{
    CString strExch;
    BOOL bFound = LookUpSymbolString(112, strSymbol, "", strExch);
    // The table needs no NULL test here: without one, LookUpSymbolString fails before it can fill
    // strExch, and the empty string stops the expression.
    if (pbAuthorized != NULL)
        *pbAuthorized = !strExch.IsEmpty() && GetSymbolTableMgr()->IsAuthorizedExch(strExch);
    return bFound;
}

BOOL CStockMgr::LookUpNameGetSymbolID(CString strName, CString& strID)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    return pTable != NULL && pTable->LookUpNameGetSymbolID(strName, strID);
}

// Without a symbol table the symbol comes back unchanged.
CString CStockMgr::HandleDefaultExchangeSymbol(CString strSymbol)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    return pTable != NULL ? pTable->HandleDefaultExchangeSymbol(strSymbol) : strSymbol;
}

// The common part of the key factories: setup fills the new key, and a key it refuses is deleted
// here. On success the caller owns *ppKey. With a NULL ppKey the key is set up and deleted again,
// so the call only tells whether the symbol can be set up.
BOOL CStockMgr::MakeStockKey(LPCSTR pszSymbol, CStockKey** ppKey, const std::function<BOOL(CStockKey&)>& setup)
{
    if (pszSymbol == NULL || *pszSymbol == '\0')
        return FALSE;
    std::unique_ptr<CStockKey> pKey(new (std::nothrow) CStockKey);
    if (pKey == NULL || !setup(*pKey))
        return FALSE;
    if (ppKey != NULL)
        *ppKey = pKey.release();
    return TRUE;
}

BOOL CStockMgr::CreateStockKey(LPCSTR pszSymbol, CStockKey** ppKey, int nFlag)
{
    // The lambda holds references to the arguments, which is sound because MakeStockKey runs it
    // before returning and doesn't keep it.
    return MakeStockKey(pszSymbol, ppKey,
        [&](CStockKey& key) { return key.Setup(pszSymbol, nFlag, NULL, GetAppId(), 1, FALSE); });
}

BOOL CStockMgr::CreateFixPageStockKey(LPCSTR pszSymbol, CStockKey** ppKey)
{
    return MakeStockKey(pszSymbol, ppKey, [&](CStockKey& key) { return key.SetupFixPage(pszSymbol, GetAppId()); });
}

// The number names a list of type 1: 7 becomes the identifier "ID_7". The caller owns the list.
BOOL CStockMgr::CreateListByNumber(int nNumber, CStockList** ppList, int nFlag)
{
    if (!::IsWindow(m_hWnd) || m_pSymbolListMgr == NULL || ppList == NULL)
        return FALSE;
    CString strID;
    strID.Format("ID_%d", nNumber);
    CListID id(1, strID);
    std::unique_ptr<CStockList> pList(new (std::nothrow) CStockList);
    BOOL bRetry = FALSE;
    if (pList == NULL || !pList->Init(this, m_pSymbolListMgr, &id, &bRetry, nFlag))
        return FALSE;
    *ppList = pList.release();
    return TRUE;
}

// Makes the list class that fits the identifier's type and initialises it; the caller owns the
// result. pID is also an output: Init may replace it, so after the call it can name a different
// list from the one asked for.
BOOL CStockMgr::CreateStockList(CListID* pID, CStockList** ppList, int nFlag)
{
    if (!::IsWindow(m_hWnd) || m_pSymbolListMgr == NULL || pID == NULL || ppList == NULL)
        return FALSE;
    // A list that replaced its identifier by the default group is made once
    // more for that group; a default group that asks again ends the factory.
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt) {
        std::unique_ptr<CStockList> pList;
        // The type is read again on each attempt because Init may have changed it: an identifier
        // of type 1 replaced by a group of type 2 needs a CGroupList the second time.
        switch (pID->GetType()) {
        case 2:
            pList.reset(new (std::nothrow) CGroupList);
            break;
        case 3:
            pList.reset(new (std::nothrow) CSpecialList);
            break;
        case 0:
        case 1:
        case 4:
        case 5:
        case 6:
            pList.reset(new (std::nothrow) CStockList);
            break;
        default:
            return FALSE;
        }
        BOOL bRetry = FALSE;
        if (pList == NULL || !pList->Init(this, m_pSymbolListMgr, pID, &bRetry, nFlag))
            return FALSE;
        if (!bRetry) {
            *ppList = pList.release();
            return TRUE;
        }
    }
    s_log(MULOG_LEVEL_ERROR).Write("CStockMgr::CreateStockList() - the default group %s cannot be loaded",
        (LPCTSTR)pID->GetID());
    return FALSE;
}

// Makes pID name a usable list, rewriting it where needed. For types 0 and 1 the order is the list
// itself, then the default list, then the first group with symbols, and FALSE comes back only when
// all three fail.
BOOL CStockMgr::CheckSymbolList(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag)
{
    if (pMgr == NULL || pID == NULL)
        return FALSE;
    switch (pID->GetType()) {
    case 5:
        return TRUE;
    case 6:
        // An empty or unknown identifier is replaced by the first list of type 6. If there is
        // none, pID stays as it was and the answer is still TRUE.
        if (pID->GetID().IsEmpty() || !pMgr->CheckSymbolListExist(pID->GetID(), 6)) {
            MUSymbolListInfo info = {};
            if (pMgr->GetMUSymbolListInfo(0, &info, 6))
                pID->SetData(6, CString(info.m_szID, static_cast<int>(strnlen(info.m_szID, 36))), 1);
        }
        return TRUE;
    case 0:
    case 1:
        if (pMgr->CheckValidSymbolList(pID->GetID(), pID->GetType()))
            return TRUE;
        if (GetDefaultListID(pMgr, pID, nFlag))
            return TRUE;
        return GetDefaultGroupID(pMgr, pID, nFlag);
    default:
        return FALSE;
    }
}

BOOL CStockMgr::AddSymbolList(CListID* pID)
{
    if (pID == NULL || pID->GetType() != 1 || m_pSymbolListMgr == NULL)
        return FALSE;
    // An id alone (a page's short form "1:id") describes no list: it must not
    // empty the user's list of that id.
    if (pID->GetName().IsEmpty())
        return m_pSymbolListMgr->CheckSymbolListExist(pID->GetID(), 1);
    return m_pSymbolListMgr->AddSymbolList(pID->GetID(), 1, pID->GetName(), pID->GetSymbolList(), TRUE);
}

// pID is written only after every query has succeeded, so on FALSE it keeps its old value and
// CheckSymbolList can go on to the default group.
BOOL CStockMgr::GetDefaultListID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag)
{
    int nIndex = -1;
    MUSymbolListInfo info = {};
    if (pMgr == NULL || pID == NULL || !pMgr->GetDefaultListIdx(&nIndex) || nIndex < 0
        || !pMgr->GetMUSymbolListInfo(nIndex, &info, 1))
        return FALSE;
    pID->SetData(1, CString(info.m_szID, static_cast<int>(strnlen(info.m_szID, 36))), nFlag);
    return TRUE;
}

// Searches two levels of groups in order and takes the first subgroup that holds a symbol. A group
// or subgroup that can't be read is skipped and doesn't end the search.
BOOL CStockMgr::GetDefaultGroupID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag)
{
    if (pMgr == NULL || pID == NULL)
        return FALSE;
    const int nGroups = pMgr->GetGroupCount(1, NULL);
    for (int i = 0; i < nGroups; ++i) {
        GroupInfo info = {};
        HANDLE hGroup = NULL;
        if (!pMgr->GetGroupInfo(1, NULL, i, &info) || !pMgr->GetGroupHandle(1, info.m_szName, &hGroup, FALSE))
            continue;
        const int nSubs = pMgr->GetGroupCount(1, hGroup);
        for (int j = 0; j < nSubs; ++j) {
            GroupInfo sub = {};
            HANDLE hSub = NULL;
            if (!pMgr->GetGroupInfo(1, hGroup, j, &sub) || !pMgr->GetGroupHandle(1, sub.m_szName, &hSub, FALSE))
                continue;
            if (pMgr->GetGroupSymbolCount(hSub) > 0) {
                CString strID;
                // The identifier of a type 2 list is both names joined by a comma, so group "A"
                // with subgroup "B" becomes "A,B".
                strID.Format("%s,%s", info.m_szName, sub.m_szName);
                pID->SetData(2, strID, nFlag);
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Tries the caller's list and, if that gives no symbol, the default list. The result is that of
// the last CreateStockList call, so TRUE can come with a list that is empty.
BOOL CStockMgr::GetListFirstSymbol(CString& strSymbol, CListID* pID)
{
    BOOL bResult = FALSE;
    BOOL bMade = FALSE;
    BOOL bFound = FALSE;
    CListID reported;
    for (int nAttempt = 0; nAttempt < 2 && !bFound; ++nAttempt) {
        CListID id;
        if (nAttempt == 0) {
            if (pID == NULL)
                continue;
            // Works on a copy, since CreateStockList may change the identifier; the caller's own
            // is written only at the end.
            id = *pID;
        } else if (!GetDefaultListID(m_pSymbolListMgr, &id, TRUE)) {
            continue;
        }
        CStockList* pList = NULL;
        bResult = CreateStockList(&id, &pList, TRUE);
        if (!bResult)
            continue;
        // Remembers the first list that could be made, even an empty one. If the caller's list is
        // empty and the default list supplies the symbol, pID still names the caller's list, as
        // creation left it.
        if (!bMade) {
            reported = id;
            bMade = TRUE;
        }
        if (pList->GetCount() > 0) {
            pList->GetSymbolStr(0, strSymbol, FALSE);
            bFound = TRUE;
        }
        delete pList;
    }
    if (pID != NULL && bMade)
        *pID = reported;
    // The fallback applies only if strSymbol came in empty; a symbol the caller already had there
    // is kept.
    if (!bFound && strSymbol.IsEmpty())
        strSymbol = "TSE.TW";
    return bResult;
}

BOOL CStockMgr::HasTitle(CString& strTitleID)
{
    if (strTitleID.IsEmpty() || m_pTitleMgr == NULL)
        return FALSE;
    // The title manager's answer is owned here and deleted on return, as in GetDefaultTitleID.
    std::unique_ptr<CMUTitle> pTitle(m_pTitleMgr->GetTitle(static_cast<LPCTSTR>(strTitleID)));
    return pTitle != NULL;
}

BOOL CStockMgr::GetDefaultTitleID(CString& strTitleID)
{
    // Emptied first, so a failed call doesn't leave an old identifier behind.
    strTitleID.Empty();
    if (m_pTitleMgr == NULL)
        return FALSE;
    std::unique_ptr<CMUTitle> pTitle(m_pTitleMgr->GetDefault());
    if (pTitle != NULL)
        strTitleID = pTitle->GetID();
    return !strTitleID.IsEmpty();
}

// Builds a set and lets select choose its title, by identifier or by index. A set whose selection
// fails is deleted and *ppSet stays untouched; otherwise the caller owns it.
BOOL CStockMgr::CreateTitleSet(const std::function<BOOL(CTitleColumnSet&)>& select, CTitleColumnSet** ppSet)
{
    if (!::IsWindow(m_hWnd) || m_pTitleMgr == NULL || ppSet == NULL)
        return FALSE;
    std::unique_ptr<CTitleColumnSet> pSet(new (std::nothrow) CTitleColumnSet(this, m_pTitleMgr));
    if (pSet == NULL || !select(*pSet))
        return FALSE;
    *ppSet = pSet.release();
    return TRUE;
}

BOOL CStockMgr::CreateTitleSetByID(CString& strTitleID, CTitleColumnSet** ppSet)
{
    return CreateTitleSet([&](CTitleColumnSet& set) { return set.SelectByID(strTitleID); }, ppSet);
}

BOOL CStockMgr::CreateTitleSetByIndex(int nIndex, CTitleColumnSet** ppSet)
{
    return CreateTitleSet([&](CTitleColumnSet& set) { return set.SelectByIndex(nIndex); }, ppSet);
}

BOOL CStockMgr::DoSymbolListUI(HWND hParent)
{
    return m_pSymbolListMgr != NULL && m_pSymbolListMgr->DoSymbolListUI(m_pSymbolListMgr, GetSymbolTableMgr(), hParent);
}

BOOL CStockMgr::DoTitleListUI(HWND hParent)
{
    if (m_pTitleMgr == NULL || !m_pTitleMgr->DoTitleListUI(hParent))
        return FALSE;
    // Sent only after the editor has returned TRUE, so a cancelled or failed edit doesn't make the
    // panes reload.
    MUSCall("", -1, kTitlesChangedCall, "");
    return TRUE;
}
