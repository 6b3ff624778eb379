/*
 * Holds the symbols of one list as heap entries, with the header lines between them, and keeps
 * them in step with the symbol list manager and the quote server. Init fills the list from a
 * CListID, OnDataNotify tells whether a notification concerns it, and RefreshQuotes fetches
 * quotes. Headers count in the manager's positions but not in the entry indices, so the editing
 * methods take both numbers. m_table stores entry indices, so BuildTable has to run again after
 * entries have moved and before notifications are matched through it.
 */
#include "quotedata/StockList.h"

#include "base/AppContext.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockListEntry.h"
#include "quotedata/RecordFields.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

IMPLEMENT_DYNCREATE(CStockList, CObject)

namespace {

const int kCodeField = 19;
const int kCodeItem = 20;
const UINT kAllSymbolsName = 46003;
const int kBenchmarkRecord = 100;
const int kBenchmarkTag = 96;
const int kNotFound = 0;

// Record fields have a fixed width and may fill it without a terminating zero, so the length is
// capped at nSize.
CString FieldText(const char* psz, size_t nSize)
{
    return CString(psz, static_cast<int>(strnlen(psz, nSize)));
}

CString ListIDOf(const MUSymbolListInfo& info)
{
    return FieldText(info.m_szID, 36);
}

CString ListNameOf(const MUSymbolListInfo& info)
{
    return FieldText(info.m_szName, 64);
}

// A record's code as a notification names it: 19 bytes, trailing blanks cut.
CString RecordCode(const void* pRecord, int nOffset)
{
    CString strCode = FieldText(static_cast<const char*>(pRecord) + nOffset, kCodeField);
    strCode.TrimRight(' ');
    return strCode;
}

// Frees the library's buffer on each way out of a scope, early returns and exceptions included.
struct CRecordBlock {
    ~CRecordBlock() { ZNFreeBuffer(m_p); }
    char* m_p = NULL;
};

}

CStockList::CStockList() : m_pOwner(NULL), m_pSymbolListMgr(NULL), m_hQuote(0), m_nRef(1)
{
    memset(&m_listInfo, 0, sizeof(m_listInfo));
}

CStockList::~CStockList()
{
    if (m_hQuote != 0)
        ZNRemoveQuote(m_hQuote, 1, 1);
    RemoveAll();
}

// The last Release deletes the object, so it must live on the heap and not be touched afterwards.
// The constructor starts the count at 1, which stands for the creator's own reference.
void CStockList::Release()
{
    if (--m_nRef == 0)
        delete this;
}

CString CStockList::GetName()
{
    return ListNameOf(m_listInfo);
}

// Deletes the entries and clears the headers and the code set, but leaves m_table, m_listInfo and
// both IDs alone. Pointers obtained from GetEntry are dead afterwards.
void CStockList::RemoveAll()
{
    for (INT_PTR i = 0; i < m_arEntry.GetSize(); ++i)
        delete static_cast<CStockListEntry*>(m_arEntry[i]);
    m_arEntry.RemoveAll();
    m_arHeader.clear();
    RemoveCodes();
}

CStockListEntry* CStockList::GetEntry(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return NULL;
    return static_cast<CStockListEntry*>(m_arEntry[nIndex]);
}

// m_lock guards m_setCode: this method, RemoveCodes and RemoveEntry take it for writing (FALSE),
// ContainsCode for reading (TRUE).
void CStockList::AddCode(const CString& strCode)
{
    CReadWriteLockGuard guard(&m_lock, FALSE);
    m_setCode.insert(strCode.GetString());
}

void CStockList::RemoveCodes()
{
    CReadWriteLockGuard guard(&m_lock, FALSE);
    m_setCode.clear();
}

// Takes over pEntry, which RemoveAll or RemoveEntry later deletes. Its code goes into the set at
// once, so the entry must have its record before it is appended.
void CStockList::AppendEntry(CStockListEntry* pEntry)
{
    m_arEntry.Add(pEntry);
    AddCode(pEntry->GetCode());
}

void CStockList::InsertEntry(int nIndex, CStockListEntry* pEntry)
{
    // An index outside 0 to GetCount() means the end, so -1 appends.
    if (nIndex < 0 || nIndex > GetCount())
        nIndex = GetCount();
    m_arEntry.InsertAt(nIndex, pEntry);
    AddCode(pEntry->GetCode());
}

void CStockList::RemoveEntry(int nIndex)
{
    CStockListEntry* pEntry = GetEntry(nIndex);
    if (pEntry == NULL)
        return;
    {
        // The code is read from the entry, so the set is updated before the delete. The inner
        // block releases the lock before the entry is destroyed.
        CReadWriteLockGuard guard(&m_lock, FALSE);
        auto it = m_setCode.find(pEntry->GetCode().GetString());
        if (it != m_setCode.end())
            m_setCode.erase(it);
    }
    delete pEntry;
    m_arEntry.RemoveAt(nIndex);
}

BOOL CStockList::ContainsCode(CString strCode)
{
    CReadWriteLockGuard guard(&m_lock, TRUE);
    return m_setCode.count(strCode.GetString()) != 0;
}

// The caller's buffer needs room for the whole code and its terminating zero. The result is the
// length; 0 covers a bad index, an empty code, a code field filled to its last byte, and a code
// that the suffix cut left empty.
int CStockList::GetSymbol(int nIndex, LPTSTR pszCode, BOOL bNoExch) const
{
    if (pszCode == NULL)
        return 0;
    *pszCode = '\0';
    CStockListEntry* pEntry = GetEntry(nIndex);
    if (pEntry == NULL)
        return 0;
    size_t nLength = strnlen(pEntry->m_info.m_szCode, sizeof(pEntry->m_info.m_szCode));
    if (nLength == 0 || nLength >= sizeof(pEntry->m_info.m_szCode))
        return 0;
    CString strCode = pEntry->GetCode();
    if (bNoExch) {
        // The last '.' counts: "AB.C" becomes "AB", while ".AB" becomes empty.
        int nDot = strCode.ReverseFind('.');
        if (nDot == 0)
            strCode.Empty();
        else if (nDot > 0)
            strCode = strCode.Left(nDot);
    }
    memcpy(pszCode, strCode.GetString(), static_cast<size_t>(strCode.GetLength()) + 1);
    return strCode.GetLength();
}

int CStockList::GetSymbolStr(int nIndex, CString& strCode, BOOL bNoExch) const
{
    char szCode[128];
    int nLength = GetSymbol(nIndex, szCode, bNoExch);
    strCode = szCode;
    return nLength;
}

CStockKey* CStockList::GetStockKey(int nIndex) const
{
    CStockListEntry* pEntry = GetEntry(nIndex);
    return pEntry != NULL ? pEntry->m_pKey : NULL;
}

// The buffer needs 49 bytes, for up to 48 characters and the zero. A bad index leaves it
// untouched, while an empty or longer name makes it an empty text. A name of blanks alone also
// returns 0, since blanks are cut at the end.
int CStockList::GetSymbolName(int nIndex, LPTSTR pszName) const
{
    CStockListEntry* pEntry = GetEntry(nIndex);
    if (pszName == NULL || pEntry == NULL)
        return 0;
    *pszName = '\0';
    size_t nLength = strnlen(pEntry->m_info.m_szName, sizeof(pEntry->m_info.m_szName));
    if (nLength == 0 || nLength > 48)
        return 0;
    CString strName = FieldText(pEntry->m_info.m_szName, 48);
    strName.TrimRight(' ');
    memcpy(pszName, strName.GetString(), static_cast<size_t>(strName.GetLength()) + 1);
    return strName.GetLength();
}

// The buffer needs 20 bytes. A second code of more than 19 characters is refused, not cut.
BOOL CStockList::GetSecondCode(int nIndex, LPTSTR pszCode) const
{
    if (pszCode == NULL)
        return FALSE;
    *pszCode = '\0';
    CStockListEntry* pEntry = GetEntry(nIndex);
    if (pEntry == NULL)
        return FALSE;
    size_t nLength = strnlen(pEntry->m_info.m_szCode2, sizeof(pEntry->m_info.m_szCode2));
    if (nLength == 0 || nLength > 19)
        return FALSE;
    memcpy(pszCode, pEntry->m_info.m_szCode2, nLength);
    pszCode[nLength] = '\0';
    return TRUE;
}

int CStockList::GetTag(int nIndex) const
{
    CStockListEntry* pEntry = GetEntry(nIndex);
    return pEntry != NULL ? pEntry->m_nTag : 0;
}

void CStockList::SetTag(int nIndex, int nTag)
{
    if (CStockListEntry* pEntry = GetEntry(nIndex))
        pEntry->m_nTag = nTag;
}

// A linear search for the exact code. The first of several equal entries wins, and *pnIndex is -1
// on failure.
BOOL CStockList::FindSymbol(CString strCode, int* pnIndex) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetEntry(i)->GetCode() == strCode) {
            if (pnIndex != NULL)
                *pnIndex = i;
            return TRUE;
        }
    if (pnIndex != NULL)
        *pnIndex = -1;
    return FALSE;
}

// Type 0 asks the manager under type 1, because Init resolves the default list to a user list and
// keeps that list's ID in m_idCurrent.
BOOL CStockList::GetSourceCodes(CString& strCodes) const
{
    int nType = m_idRequested.GetType();
    if (m_pSymbolListMgr == NULL || (nType != 0 && nType != 1 && nType != 6))
        return FALSE;
    return m_pSymbolListMgr->GetSymbolListIDs(nType == 0 ? 1 : nType, m_idCurrent.GetID(), strCodes, NULL);
}

// The bucket count is a quarter above the entry count and made odd: 40 entries give 50, then 51.
// An empty list still gets 1 bucket.
void CStockList::BuildTable()
{
    m_table.RemoveAll();
    // Enough buckets that a look-up stays a hash look-up for the whole list.
    m_table.InitHashTable(static_cast<UINT>(GetCount() + GetCount() / 4) | 1u);
    for (int i = 0; i < GetCount(); ++i) {
        CString strCode = GetEntry(i)->GetCode();
        // Codes without a '.' stay out, so a look-up through this table does not find them.
        if (strCode.Find('.') >= 0)
            m_table.AddSymbol(strCode, i);
    }
}

BOOL CStockList::IsHeaderPosition(int nPos) const
{
    if (nPos < 0)
        return FALSE;
    for (const CStockListHeader& header : m_arHeader)
        if (header.m_nPos == nPos)
            return TRUE;
    return FALSE;
}

// Needs m_pSymbolListMgr. *pInfo is overwritten at each step, so it describes the wanted list only
// after TRUE. A record that cannot be read ends the search.
BOOL CStockList::FindList(const CString& strID, int nType, int* pnIndex, MUSymbolListInfo* pInfo) const
{
    const int nCount = m_pSymbolListMgr->GetMUSymbolListCount(nType);
    for (int i = 0; i < nCount; ++i) {
        if (!m_pSymbolListMgr->GetMUSymbolListInfo(i, pInfo, nType))
            return FALSE;
        if (ListIDOf(*pInfo) == strID) {
            *pnIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

// When nothing could be loaded, AskForDefaultGroup may put another ID into *pID and set *pbRetry.
// TRUE then goes with an empty list, so a caller has to look at *pbRetry as Reload does. nFlag
// matters for type 6 alone: 0 accepts a list that cannot be found or read.
BOOL CStockList::Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag)
{
    m_pOwner = pOwner;
    m_pSymbolListMgr = pMgr;
    if (pbRetry != NULL)
        *pbRetry = FALSE;
    RemoveAll();
    if (pID != NULL && pMgr != NULL) {
        CListID resolved = *pID;
        CString strText = pID->GetID();
        int nType = pID->GetType();
        BOOL bLoaded = FALSE;
        MUSymbolListInfo info = {};
        int nIndex = -1;
        // Type 0 stands for the default list and is turned into the ID of a type 1 list. Without a
        // default, type -1 takes the switch to its default branch and so on to AskForDefaultGroup.
        if (nType == 0) {
            int nDefault = -1;
            if (pMgr->GetDefaultListIdx(&nDefault) && nDefault >= 0 && pMgr->GetMUSymbolListInfo(nDefault, &info, 1)) {
                strText = ListIDOf(info);
                nType = 1;
            } else {
                nType = -1;
            }
        }
        switch (nType) {
        case 1:
            if (FindList(strText, 1, &nIndex, &info) && LoadUserList(nIndex, 1)) {
                pID->SetNameAndList(pMgr);
                // LoadUserList has filled m_listInfo by now, so the resolved ID comes from the
                // manager's own record.
                resolved.SetData(1, ListIDOf(m_listInfo), pID->GetFlag());
                bLoaded = TRUE;
            }
            break;
        case 4:
            if (LoadAllSymbols()) {
                resolved.SetData(4, "", pID->GetFlag());
                bLoaded = TRUE;
            }
            break;
        case 5:
            bLoaded = LoadSymbolSet(strText);
            break;
        case 6: {
            BOOL bFound = FindList(strText, 6, &nIndex, &info);
            if (!bFound) {
                // The record is blanked first, so an unknown list accepted with nFlag 0 resolves
                // to an empty ID and name.
                memset(&m_listInfo, 0, sizeof(m_listInfo));
                bLoaded = !nFlag;
            } else {
                bLoaded = LoadUserList(nIndex, 6) || !nFlag;
            }
            if (bLoaded)
                resolved.SetData(6, ListIDOf(m_listInfo), pID->GetFlag());
            break;
        }
        default:
            break;
        }
        if (bLoaded) {
            // Both IDs are kept because a request of type 0 must stay one: IsUpToDate and
            // IsStillNamed use it to compare the present default list with the one in m_idCurrent.
            m_idRequested = *pID;
            m_idCurrent = resolved;
            return TRUE;
        }
    }
    return AskForDefaultGroup(pID, pbRetry);
}

// Empties whatever a failed load left behind, then asks the owner for a default group through
// *pID. TRUE says that the owner gave one, not that anything is loaded.
BOOL CStockList::AskForDefaultGroup(CListID* pID, BOOL* pbRetry)
{
    RemoveAll();
    if (m_pOwner == NULL || pID == NULL || !m_pOwner->GetDefaultGroupID(m_pSymbolListMgr, pID, 1))
        return FALSE;
    if (pbRetry != NULL)
        *pbRetry = TRUE;
    return TRUE;
}

// k is the manager's position and counts headers, while entries are appended without them. With
// headers at positions 0 and 3 of five records, the symbols at 1, 2 and 4 get the entry indices 0,
// 1 and 2. m_listInfo is set last, once all records have been read.
BOOL CStockList::LoadUserList(int nIndex, int nType)
{
    MUSymbolListInfo info = {};
    if (m_pSymbolListMgr->GetMUSymbolListCount(nType) <= nIndex
        || !m_pSymbolListMgr->GetMUSymbolListInfo(nIndex, &info, nType))
        return FALSE;
    CString strID = ListIDOf(info);
    const int nCount = m_pSymbolListMgr->GetMUSymbolCount(strID, nType);
    CString strCodes;
    CStringArray items;
    m_pSymbolListMgr->GetSymbolListIDs(nType, strID, strCodes, &items);
    m_arHeader.clear();
    try {
        // SetSize(0) drops pointers without deleting the entries, so RemoveAll has to come first,
        // as in Init. The growth step of nCount spares repeated allocations while appending.
        m_arEntry.SetSize(0, nCount);
        for (int k = 0; k < nCount; ++k) {
            SymbolInfo record;
            if (!m_pSymbolListMgr->GetMUSymbolInfo(strID, k, &record, nType))
                return FALSE;
            CString strCode = FieldText(record.m_szCode, sizeof(record.m_szCode));
            if (IsHeaderCode(strCode)) {
                // The text is taken from the item at the same position and stored without its ':',
                // the form IsSameAsUserList compares with.
                if (k < items.GetSize() && IsHeaderCode(items[k])) {
                    CString strText = items[k];
                    strText.Delete(strText.Find(':'));
                    m_arHeader.push_back({k, strText});
                }
                continue;
            }
            std::unique_ptr<CStockListEntry> pEntry(new CStockListEntry);
            pEntry->m_info = record;
            AppendEntry(pEntry.release());
        }
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    m_listInfo = info;
    return TRUE;
}

// Reads all records as one block instead of asking for each. Header records are skipped without
// being noted, so m_arHeader stays empty.
BOOL CStockList::LoadAllSymbols()
{
    CRecordBlock block;
    int nCount = 0;
    if (!m_pSymbolListMgr->GetSymbolInfos(-1, -1, &block.m_p, &nCount))
        return FALSE;
    CString strName;
    strName.LoadString(kAllSymbolsName);
    m_arHeader.clear();
    try {
        m_arEntry.SetSize(0, nCount);
        const SymbolInfo* pRecords = reinterpret_cast<const SymbolInfo*>(block.m_p);
        for (int i = 0; i < nCount; ++i) {
            if (IsHeaderCode(FieldText(pRecords[i].m_szCode, sizeof(pRecords[i].m_szCode))))
                continue;
            std::unique_ptr<CStockListEntry> pEntry(new CStockListEntry);
            pEntry->m_info = pRecords[i];
            AppendEntry(pEntry.release());
        }
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    memset(m_listInfo.m_szName, 0, sizeof(m_listInfo.m_szName));
    // strncpy adds no terminating zero to a name of 64 characters or more. ListNameOf allows for
    // that by reading at most 64 bytes.
    strncpy(m_listInfo.m_szName, strName, 64);
    return TRUE;
}

BOOL CStockList::LoadSymbolSet(const CString& strCodes)
{
    // An empty text is a valid set without symbols, and IsSameAsSymbolSet treats it the same way.
    if (strCodes.IsEmpty())
        return TRUE;
    CRecordBlock block;
    int nCount = 0;
    if (!ZNGetSymbolInfos(strCodes, &block.m_p, &nCount))
        return FALSE;
    return LoadRecords(block.m_p, nCount, sizeof(SymbolInfo), FALSE);
}

// The shared loop for records that begin with a SymbolInfo and lie nRecordSize bytes apart. When
// memory runs out the list is emptied, so no partial list remains.
BOOL CStockList::LoadRecords(const char* pRecords, int nCount, int nRecordSize, BOOL bTagged)
{
    try {
        m_arEntry.SetSize(0, nCount);
        for (int i = 0; i < nCount; ++i) {
            const char* pRecord = pRecords + static_cast<size_t>(i) * static_cast<size_t>(nRecordSize);
            std::unique_ptr<CStockListEntry> pEntry(new CStockListEntry);
            memcpy(&pEntry->m_info, pRecord, sizeof(SymbolInfo));
            // The tag fills bytes 96 to 99, the end of a 100-byte record: record 2 starts at 200
            // and has its tag at 296.
            if (bTagged)
                memcpy(&pEntry->m_nTag, pRecord + kBenchmarkTag, sizeof(int));
            AppendEntry(pEntry.release());
        }
    } catch (const std::bad_alloc&) {
        RemoveAll();
        return FALSE;
    }
    return TRUE;
}

// No records is a success with an empty list, while a positive count without a pointer fails.
BOOL CStockList::LoadBenchmarks(const char* pRecords, int nCount)
{
    RemoveAll();
    return nCount <= 0 || (pRecords != NULL && LoadRecords(pRecords, nCount, kBenchmarkRecord, TRUE));
}

BOOL CStockList::LoadRelations(const char* pRecords, int nCount)
{
    RemoveAll();
    return nCount <= 0 || (pRecords != NULL && LoadRecords(pRecords, nCount, sizeof(SymbolInfo), FALSE));
}

// Inserting or deleting a symbol shifts the positions of the headers behind it, so they are read
// again from the manager. Entries are not touched. A record that cannot be read is skipped here,
// whereas it ends a load.
void CStockList::RebuildHeaders()
{
    if (m_pSymbolListMgr == NULL)
        return;
    m_arHeader.clear();
    CString strID = ListIDOf(m_listInfo);
    int nType = m_idRequested.GetType() == 0 ? 1 : m_idRequested.GetType();
    const int nCount = m_pSymbolListMgr->GetMUSymbolCount(strID, nType);
    for (int k = 0; k < nCount; ++k) {
        SymbolInfo record;
        if (!m_pSymbolListMgr->GetMUSymbolInfo(strID, k, &record, nType))
            continue;
        CString strCode = FieldText(record.m_szCode, sizeof(record.m_szCode));
        // Kept as a load keeps it, without its ':', so that the list compares
        // equal to its source again.
        if (IsHeaderCode(strCode)) {
            strCode.Delete(strCode.Find(':'));
            m_arHeader.push_back({k, strCode});
        }
    }
}

// Compares name and contents with the source without loading. It can still change the object:
// IsSameAsUserList rebuilds the headers when a header text differs.
BOOL CStockList::IsUpToDate()
{
    if (m_pSymbolListMgr == NULL)
        return FALSE;
    const int nType = m_idRequested.GetType();
    const CString strID = m_idCurrent.GetID();
    MUSymbolListInfo info = {};
    int nIndex = -1;
    switch (nType) {
    // The default list must still be the one that was loaded, by ID and name, before its contents
    // are compared like those of a type 1 list.
    case 0: {
        int nDefault = -1;
        if (!m_pSymbolListMgr->GetDefaultListIdx(&nDefault) || nDefault < 0
            || !m_pSymbolListMgr->GetMUSymbolListInfo(nDefault, &info, 1) || ListIDOf(info).CompareNoCase(strID) != 0
            || ListNameOf(info).CompareNoCase(GetName()) != 0)
            return FALSE;
        [[fallthrough]];
    }
    case 1:
    case 6: {
        int nListType = nType == 6 ? 6 : 1;
        if (!FindList(strID, nListType, &nIndex, &info) || ListNameOf(info) != GetName())
            return FALSE;
        return IsSameAsUserList(nIndex, nListType);
    }
    case 4:
        return IsSameAsAllSymbols();
    case 5:
        return IsSameAsSymbolSet(strID);
    default:
        return FALSE;
    }
}

// Looks at ID and name only, so a list whose symbols have changed still passes. Reload asks this
// before Init, which would empty the list even if its source is gone. The manager must be set.
BOOL CStockList::IsStillNamed() const
{
    MUSymbolListInfo info = {};
    int nIndex = -1;
    switch (m_idRequested.GetType()) {
    case 0:
        return m_pSymbolListMgr->GetDefaultListIdx(&nIndex) && nIndex >= 0
            && m_pSymbolListMgr->GetMUSymbolListInfo(nIndex, &info, 1)
            && ListIDOf(info).CompareNoCase(m_idCurrent.GetID()) == 0 && ListNameOf(info) == ListNameOf(m_listInfo);
    case 1:
    case 6:
        return FindList(m_idCurrent.GetID(), m_idRequested.GetType(), &nIndex, &info)
            && ListNameOf(info) == ListNameOf(m_listInfo);
    case 4:
    case 5:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CStockList::Reload()
{
    if (m_pSymbolListMgr == NULL || !IsStillNamed())
        return FALSE;
    const BOOL bTable = m_table.GetCount() > 0;
    // Init may write to the ID it is given, so it gets a copy. The TRUE for nFlag makes a type 6
    // list that cannot be read a failure instead of an empty list.
    CListID id = m_idRequested;
    BOOL bRetry = FALSE;
    const BOOL bLoaded = Init(m_pOwner, m_pSymbolListMgr, &id, &bRetry, TRUE) && !bRetry;
    // Rebuilt after a failure too, because Init has already removed the entries that the old
    // indices stood for.
    if (bTable)
        BuildTable();
    return bLoaded;
}

// Walks the manager's positions with one cursor for headers and one for entries. Each position
// moves exactly one of them, and the totals were found equal at the start, for example 5 items
// against 2 headers and 3 entries. Reaching the end therefore means that both are used up.
BOOL CStockList::IsSameAsUserList(int nIndex, int nType)
{
    MUSymbolListInfo info = {};
    if (!m_pSymbolListMgr->GetMUSymbolListInfo(nIndex, &info, nType))
        return FALSE;
    CString strID = ListIDOf(info);
    CString strCodes;
    CStringArray items;
    m_pSymbolListMgr->GetSymbolListIDs(nType, strID, strCodes, &items);
    if (items.GetSize() != static_cast<INT_PTR>(m_arHeader.size()) + GetCount())
        return FALSE;
    size_t nHeader = 0;
    int nEntry = 0;
    for (int k = 0; k < items.GetSize(); ++k) {
        SymbolInfo record;
        if (!m_pSymbolListMgr->GetMUSymbolInfo(strID, k, &record, nType))
            return FALSE;
        if (IsHeaderCode(FieldText(record.m_szCode, sizeof(record.m_szCode)))) {
            if (!IsHeaderPosition(k) || nHeader >= m_arHeader.size())
                return FALSE;
            CString strText = items[k];
            int nColon = strText.ReverseFind(':');
            if (nColon >= 0) {
                strText.Delete(nColon);
                // A changed header text is taken over at once through RebuildHeaders, but this
                // call still answers FALSE.
                if (strText.CompareNoCase(m_arHeader[nHeader].m_strText) != 0) {
                    RebuildHeaders();
                    return FALSE;
                }
            }
            ++nHeader;
            continue;
        }
        CStockListEntry* pEntry = GetEntry(nEntry++);
        if (pEntry == NULL || !CStockListEntry::IsSameInfo(record, pEntry->m_info))
            return FALSE;
    }
    return TRUE;
}

BOOL CStockList::IsSameAsAllSymbols()
{
    CRecordBlock block;
    int nCount = 0;
    if (!m_pSymbolListMgr->GetSymbolInfos(-1, -1, &block.m_p, &nCount))
        return FALSE;
    const SymbolInfo* pRecords = reinterpret_cast<const SymbolInfo*>(block.m_p);
    int nEntry = 0;
    for (int i = 0; i < nCount; ++i) {
        if (IsHeaderCode(FieldText(pRecords[i].m_szCode, sizeof(pRecords[i].m_szCode))))
            continue;
        CStockListEntry* pEntry = GetEntry(nEntry++);
        if (pEntry == NULL || !CStockListEntry::IsSameInfo(pRecords[i], pEntry->m_info))
            return FALSE;
    }
    // The loop alone would pass a list that has more entries than the block has symbols.
    return nEntry == GetCount();
}

BOOL CStockList::IsSameAsSymbolSet(const CString& strCodes)
{
    if (strCodes.IsEmpty())
        return GetCount() == 0;
    CRecordBlock block;
    int nCount = 0;
    if (!ZNGetBaseAttrs(strCodes, &block.m_p, &nCount, TRUE) || nCount != GetCount())
        return FALSE;
    // Each record starts with a SymbolInfo, and the equal counts above ensure that GetEntry(i)
    // exists.
    for (int i = 0; i < nCount; ++i) {
        SymbolInfo record;
        memcpy(&record, block.m_p + static_cast<size_t>(i) * ZN_BASEATTR_SIZE, sizeof(record));
        if (!CStockListEntry::IsSameInfo(record, GetEntry(i)->m_info))
            return FALSE;
    }
    return TRUE;
}

// 0 means that the notification does not concern this list. Kinds 1, 2, 13 and 14 answer 1 on a
// match, while 3 to 6 also pack an entry index into the result, as CommonTail shows. A NULL pTable
// means the list's own table, and pIndices may be NULL when only the answer matters.
int CStockList::OnDataNotify(int nKind, void* pRecord, CArray<int>* pIndices, CStockTable* pTable)
{
    if (pTable == NULL)
        pTable = &m_table;
    if (pRecord == NULL)
        return 0;
    switch (nKind) {
    case 1:
        return OnExchangeChange(pRecord, pIndices, pTable);
    case 2:
        return OnExchSymbolChange(pRecord, pIndices, pTable);
    case 3:
    case 4:
    case 5:
    case 6:
        return CommonTail(pRecord, pIndices, pTable);
    case 13:
        // The group type is tested against 0 first, since a record holding 0 would otherwise match
        // a list without a group.
        return GroupTypeOf() != 0 && ShortAt(pRecord, 0) == GroupTypeOf() ? 1 : 0;
    case 14: {
        if (GroupTypeOf() == 0 || ShortAt(pRecord, 0) != GroupTypeOf())
            return 0;
        CString strGroup = m_idRequested.GetID();
        // The part of the ID before the first ',' names the group: "12,34" is compared as "12".
        int nComma = strGroup.Find(',');
        if (nComma >= 0)
            strGroup = strGroup.Left(nComma);
        return strGroup == FieldText(static_cast<const char*>(pRecord) + 2, 64) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int CStockList::GroupTypeOf() const
{
    switch (m_idRequested.GetType()) {
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 0;
    }
}

int CStockList::CommonTail(void* pRecord, CArray<int>* pIndices, CStockTable* pTable) const
{
    CString strCode = RecordCode(pRecord, 0);
    int nFirst = 0;
    // Every pane reads every tick: the collected indices give the first without a second look-up.
    if (pIndices != NULL) {
        const INT_PTR nBefore = pIndices->GetSize();
        if (!pTable->CollectIndices(strCode, pIndices))
            return kNotFound;
        // CollectIndices adds behind what the caller already had, so the first new index stands at
        // the old size.
        nFirst = (*pIndices)[nBefore];
    } else if (!pTable->Lookup(strCode, nFirst)) {
        return kNotFound;
    }
    // The index sits above the low 16 bits and the 1 marks a hit. Index 0 thus gives 1, which
    // differs from kNotFound, and index 3 gives 196609.
    return nFirst * 65536 + 1;
}

// The key is reset for each entry concerned, even if its code is not in pTable. Only codes found
// there set the result and add indices.
int CStockList::OnExchangeChange(const void* pRecord, CArray<int>* pIndices, CStockTable* pTable)
{
    const int nExch = ShortAt(pRecord, 0);
    int nResult = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CStockListEntry* pEntry = GetEntry(i);
        CString strCode = pEntry->GetCode();
        if (strCode.IsEmpty())
            continue;
        BOOL bConcerned = pEntry->m_info.m_nExchID == nExch;
        // An entry with exchange 0 cannot be matched by number, so a look-up through g_pStockMgr
        // decides: a value above 0 counts as concerned.
        if (!bConcerned && pEntry->m_info.m_nExchID == 0 && g_pStockMgr != NULL) {
            int nValue = 0;
            bConcerned = g_pStockMgr->LookUpSymbolInt(112, strCode, "", nValue) && nValue > 0;
        }
        if (!bConcerned)
            continue;
        pEntry->ResetKey();
        int nIndex = 0;
        if (pTable->Lookup(strCode, nIndex)) {
            nResult = 1;
            if (pIndices != NULL)
                pTable->CollectIndices(strCode, pIndices);
        }
    }
    return nResult;
}

int CStockList::OnExchSymbolChange(const void* pRecord, CArray<int>* pIndices, CStockTable* pTable)
{
    const ZNExchSymbolChange* pChange = static_cast<const ZNExchSymbolChange*>(pRecord);
    // The count comes with the record, so it is checked against ZN_EXCHSYMBOL_MAX before it serves
    // as a loop bound.
    if (pChange->m_nCount < 1 || pChange->m_nCount > ZN_EXCHSYMBOL_MAX)
        return 0;
    int nResult = 0;
    CString strCodes;
    CArray<int> noted;
    for (int i = 0; i < GetCount(); ++i) {
        CStockListEntry* pEntry = GetEntry(i);
        if (pEntry->m_info.m_nExchID != pChange->m_nExchID)
            continue;
        CString strCode = pEntry->GetCode();
        if (strCode.IsEmpty())
            continue;
        for (int j = 0; j < pChange->m_nCount; ++j) {
            CString strChanged = RecordCode(pChange->m_szCodes[j], 0);
            // A prefix test: the changed code has only to begin with the entry's code.
            if (strncmp(strChanged, strCode, static_cast<size_t>(strCode.GetLength())) != 0)
                continue;
            pEntry->ResetKey();
            // strCodes and noted grow together, so the n-th code belongs to the n-th index.
            // RefreshBaseAttrs relies on that.
            strCodes += strCode + ",";
            noted.Add(i);
            int nIndex = 0;
            if (pTable->Lookup(strCode, nIndex)) {
                nResult = 1;
                if (pIndices != NULL)
                    pTable->CollectIndices(strCode, pIndices);
            }
            break;
        }
    }
    RefreshBaseAttrs(strCodes, noted);
    return nResult;
}

BOOL CStockList::RefreshBaseAttrs(const CString& strCodes, const CArray<int>& indices)
{
    if (strCodes.IsEmpty())
        return FALSE;
    CRecordBlock block;
    int nCount = 0;
    // The reply is matched to the entries by position alone, so a count other than the number
    // asked for makes it unusable.
    if (!ZNGetBaseAttrs(strCodes, &block.m_p, &nCount, TRUE) || nCount != indices.GetSize())
        return FALSE;
    for (int i = 0; i < nCount; ++i) {
        CStockListEntry* pEntry = GetEntry(indices[i]);
        if (pEntry == NULL)
            continue;
        const BaseAttr* pAttr = reinterpret_cast<const BaseAttr*>(block.m_p + static_cast<size_t>(i) * ZN_BASEATTR_SIZE);
        memcpy(&pEntry->m_info, pAttr, sizeof(SymbolInfo));
        // A new key reaches the entry only if Setup accepts it; otherwise the unique_ptr deletes
        // it.
        std::unique_ptr<CStockKey> pKey(new (std::nothrow) CStockKey);
        if (pKey != NULL && pKey->Setup(pEntry->GetCode(), 0, pAttr, GetAppId(), 1, FALSE))
            pEntry->ResetKey(pKey.release());
    }
    return TRUE;
}

// Joins codes with commas, without one at the end, in a buffer that the caller must free with
// delete[]. NULL stands for no items, no memory or an index outside the list. Entries without a
// usable code are left out, so the text can be empty.
char* CStockList::GetCodeString(CArray<int>* pIndices) const
{
    int nItems = GetCount();
    if (pIndices != NULL && pIndices->GetSize() < nItems)
        nItems = static_cast<int>(pIndices->GetSize());
    if (nItems <= 0)
        return NULL;
    // 20 bytes an item hold 19 characters and a comma, and one more byte holds the final zero: 3
    // items take 61.
    char* pBuffer = new (std::nothrow) char[static_cast<size_t>(nItems) * kCodeItem + 1];
    if (pBuffer == NULL)
        return NULL;
    char* pEnd = pBuffer;
    for (int i = 0; i < nItems; ++i) {
        int nIndex = pIndices != NULL ? pIndices->GetAt(i) : i;
        if (nIndex < 0 || nIndex >= GetCount()) {
            delete[] pBuffer;
            return NULL;
        }
        int nLength = GetSymbol(nIndex, pEnd, FALSE);
        // GetSymbol has written a terminating zero here, which the comma then overwrites.
        pEnd += nLength;
        if (nLength > 0)
            *pEnd++ = ',';
    }
    if (pEnd > pBuffer && pEnd[-1] == ',')
        --pEnd;
    *pEnd = '\0';
    return pBuffer;
}

BOOL CStockList::Subscribe(CArray<int>* pIndices, int nMode)
{
    std::unique_ptr<char[]> pCodes(GetCodeString(pIndices));
    if (pCodes == NULL || pCodes[0] == '\0')
        return FALSE;
    return SetSubscription(pCodes.get(), nMode);
}

// A handle of 0 means no subscription. The first text adds one, later texts update it, and an
// empty or NULL text removes it.
BOOL CStockList::SetSubscription(LPCSTR pszCodes, int nMode)
{
    if (pszCodes != NULL && *pszCodes != '\0') {
        if (m_hQuote == 0) {
            m_hQuote = ZNAddQuote(pszCodes, nMode, 1);
            return TRUE;
        }
        return ZNUpdateQuote(m_hQuote, pszCodes, nMode, 1);
    }
    if (m_hQuote != 0) {
        ZNRemoveQuote(m_hQuote, nMode, 1);
        m_hQuote = 0;
    }
    return TRUE;
}

void CStockList::ClearQuoteBuffer(int nMode)
{
    std::unique_ptr<char[]> pCodes(GetCodeString(NULL));
    if (pCodes != NULL)
        ZNClearBuffer(pCodes.get(), nMode, "");
}

void CStockList::UpdateQuoteData(int nMode, CArray<int>* pIndices)
{
    std::unique_ptr<char[]> pCodes(GetCodeString(pIndices));
    if (pCodes != NULL)
        ZNUpdateData(pCodes.get(), nMode, "");
}

// Fetches the base attributes of all chosen entries in one call. TRUE needs only one key to
// succeed, which is why RefreshQuotes tests each m_pKey again afterwards.
BOOL CStockList::SetupKeys(const CArray<int>& indices)
{
    CArray<int> chosen;
    chosen.Copy(indices);
    std::unique_ptr<char[]> pCodes(GetCodeString(&chosen));
    if (pCodes == NULL)
        return FALSE;
    CRecordBlock block;
    int nCount = 0;
    if (!ZNGetBaseAttrs(pCodes.get(), &block.m_p, &nCount, TRUE) || nCount != indices.GetSize())
        return FALSE;
    BOOL bAny = FALSE;
    for (int i = 0; i < nCount; ++i) {
        CStockListEntry* pEntry = GetEntry(indices[i]);
        const BaseAttr* pAttr = reinterpret_cast<const BaseAttr*>(block.m_p + static_cast<size_t>(i) * ZN_BASEATTR_SIZE);
        // An existing key is set up again in place, so pointers from GetStockKey stay valid. A new
        // one is attached only after Setup succeeds and is deleted otherwise.
        CStockKey* pKey = pEntry->m_pKey != NULL ? pEntry->m_pKey : new (std::nothrow) CStockKey;
        if (pKey == NULL)
            continue;
        if (pKey->Setup(pEntry->GetCode(), 0, pAttr, GetAppId(), 1, FALSE)) {
            pEntry->m_pKey = pKey;
            bAny = TRUE;
        } else if (pKey != pEntry->m_pKey) {
            delete pKey;
        }
    }
    return bAny;
}

// Makes the missing keys, picks the entries to ask for, sends them in one buffer and reads the
// replies from that same buffer. With bAll FALSE, keys whose quote is already valid are left out.
// Having nothing to ask for is a success, while FALSE can also come after some entries were
// updated.
BOOL CStockList::RefreshQuotes(CArray<int>* pIndices, BOOL bAll)
{
    const int nItems = pIndices != NULL ? static_cast<int>(pIndices->GetSize()) : GetCount();
    CArray<int> chosen;
    chosen.SetSize(0, nItems);
    for (int i = 0; i < nItems; ++i) {
        int nIndex = pIndices != NULL ? pIndices->GetAt(i) : i;
        CStockListEntry* pEntry = GetEntry(nIndex);
        if (pEntry != NULL && pEntry->m_pKey == NULL && pEntry->GetCode().Find('.') >= 0)
            chosen.Add(nIndex);
    }
    if (chosen.GetSize() > 0 && !SetupKeys(chosen))
        return FALSE;

    chosen.RemoveAll();
    int nLength = 0;
    for (int i = 0; i < nItems; ++i) {
        int nIndex = pIndices != NULL ? pIndices->GetAt(i) : i;
        CStockListEntry* pEntry = GetEntry(nIndex);
        if (pEntry == NULL || pEntry->m_pKey == NULL || pEntry->GetCode().Find('.') < 0
            || (!bAll && pEntry->m_pKey->IsQuoteValid()))
            continue;
        chosen.Add(nIndex);
        // This sum becomes the buffer's size. The length must equal the one the filling loop gets
        // for the same key, or that loop would write past the end.
        nLength += ZN_QUOTEITEM_HEAD + CStockAttr::GetQuoteAttrAndLength(pEntry->m_pKey, NULL, NULL);
    }
    if (chosen.GetSize() == 0)
        return TRUE;

    std::unique_ptr<BYTE[]> pRequest(new (std::nothrow) BYTE[static_cast<size_t>(nLength)]);
    if (pRequest == NULL)
        return FALSE;
    BYTE* pItem = pRequest.get();
    for (INT_PTR i = 0; i < chosen.GetSize(); ++i) {
        CStockListEntry* pEntry = GetEntry(chosen[i]);
        QuoteAttr attr;
        int nData = 0;
        CStockAttr::GetQuoteAttrAndLength(pEntry->m_pKey, &attr, &nData);
        // An item is the code padded with blanks to 19 bytes, the attribute record, then zeroed
        // room for the data. memcpy is used because offset 19 is not aligned.
        memset(pItem, ' ', kCodeField);
        CString strCode = pEntry->GetCode();
        memcpy(pItem, strCode.GetString(), static_cast<size_t>(strCode.GetLength()));
        memcpy(pItem + kCodeField, &attr, sizeof(attr));
        memset(pItem + ZN_QUOTEITEM_HEAD, 0, static_cast<size_t>(nData));
        pItem += ZN_QUOTEITEM_HEAD + nData;
    }
    if (!ZNGetQuote(pRequest.get(), nLength, static_cast<int>(chosen.GetSize()), GetAppId()))
        return FALSE;
    // An entry that fails only turns the result to FALSE; the replies behind it are still applied.
    BOOL bAllApplied = TRUE;
    pItem = pRequest.get();
    for (INT_PTR i = 0; i < chosen.GetSize(); ++i) {
        CStockListEntry* pEntry = GetEntry(chosen[i]);
        QuoteAttr attr;
        memcpy(&attr, pItem + kCodeField, sizeof(attr));
        if (attr.m_nLength > 0) {
            BYTE* pData = new (std::nothrow) BYTE[static_cast<size_t>(attr.m_nLength)];
            if (pData == NULL) {
                bAllApplied = FALSE;
            } else {
                memcpy(pData, pItem + ZN_QUOTEITEM_HEAD, static_cast<size_t>(attr.m_nLength));
                if (!pEntry->m_pKey->SetQuoteData(pData, &attr, attr.m_nLength, FALSE))
                    bAllApplied = FALSE;
            }
        }
        // The step follows the length in the reply, with zero or less taken as no data, and has to
        // land on the next item.
        pItem += ZN_QUOTEITEM_HEAD + (attr.m_nLength > 0 ? attr.m_nLength : 0);
    }
    return bAllApplied;
}

// nPos is the manager's position with headers counted, nIndex the entry's own index. The manager
// is asked first, so its refusal leaves this list unchanged.
BOOL CStockList::DeleteSymbol(CString strListID, int nPos, int nIndex)
{
    if (m_idRequested.GetType() != 1 || m_pSymbolListMgr == NULL
        || !m_pSymbolListMgr->DeleteSymbolList(strListID, nPos))
        return FALSE;
    RebuildHeaders();
    RemoveEntry(nIndex);
    return TRUE;
}

BOOL CStockList::InsertSymbol(CString strListID, int nPos, int nIndex, CString strCode, int nBefore)
{
    if (m_pSymbolListMgr == NULL || !m_pSymbolListMgr->InsertSymbolList(strListID, nPos, strCode, nBefore))
        return FALSE;
    RebuildHeaders();
    // With nBefore 0 the new symbol stands behind the given one: nPos 4 and nIndex 3 lead to
    // record 5 and entry 4. An empty list has nothing to stand behind.
    if (nBefore == 0 && GetCount() > 0) {
        ++nPos;
        ++nIndex;
    }
    std::unique_ptr<CStockListEntry> pEntry(new (std::nothrow) CStockListEntry);
    // The manager's list has changed by now, so the answer is TRUE even if no local entry could be
    // made.
    if (pEntry == NULL || !m_pSymbolListMgr->GetMUSymbolInfo(strListID, nPos, &pEntry->m_info, 1))
        return TRUE;
    InsertEntry(nIndex, pEntry.release());
    return TRUE;
}

// No position moves, so the headers are not rebuilt. The old entry is removed first and the new
// one takes over its index.
BOOL CStockList::ReplaceSymbol(CString strListID, int nPos, int nIndex, CString strCode)
{
    if (m_pSymbolListMgr == NULL || !m_pSymbolListMgr->ReplaceSymbolList(strListID, nPos, strCode))
        return FALSE;
    RemoveEntry(nIndex);
    std::unique_ptr<CStockListEntry> pEntry(new (std::nothrow) CStockListEntry);
    if (pEntry != NULL && m_pSymbolListMgr->GetMUSymbolInfo(strListID, nPos, &pEntry->m_info, 1))
        InsertEntry(nIndex, pEntry.release());
    return TRUE;
}

// Both entries are checked before the manager is asked, so nothing can fail between its swap and
// this one. Only pointers change places, and the code set stays as it is.
BOOL CStockList::SwapSymbols(CString strListID, int nPosA, int nPosB, int nIndexA, int nIndexB)
{
    if (m_idRequested.GetType() != 1 || GetCount() == 0 || GetEntry(nIndexA) == NULL || GetEntry(nIndexB) == NULL
        || nIndexA == nIndexB || m_pSymbolListMgr == NULL
        || !m_pSymbolListMgr->SwapSymbolList(strListID, nPosA, nPosB))
        return FALSE;
    void* pA = m_arEntry[nIndexA];
    m_arEntry[nIndexA] = m_arEntry[nIndexB];
    m_arEntry[nIndexB] = pA;
    return TRUE;
}

// The edits above go to the manager's list at once; this asks the manager to save, and is FALSE
// without one.
BOOL CStockList::SaveSymbolList()
{
    return m_pSymbolListMgr != NULL && m_pSymbolListMgr->SaveSymbolList();
}
