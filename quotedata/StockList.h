// One symbol list as a window shows it: the entries of a user list, the
// default list, all symbols, an explicit set of codes or a type-6 list, with
// their keys, one quote subscription for all of them and the code table that
// finds the rows a notification concerns. Made by the hub's list factory and
// shared by reference count.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "quotedata/ReadWriteLock.h"
#include "quotedata/StockTable.h"

#include "platform/afx.h"

#include <set>
#include <string>
#include <vector>

class CStockMgr;
class CStockKey;
class CStockListEntry;
class CMUSymbolListMgr;

// A header line of a user list: its position in the source list, its text without ':'.
struct CStockListHeader {
    int m_nPos;
    CString m_strText;
};

class CStockList : public CObject {
    DECLARE_DYNCREATE(CStockList)

public:
    CStockList();
    ~CStockList() override;
    CStockList(const CStockList&) = delete;
    CStockList& operator=(const CStockList&) = delete;

    // Non-zero when the notification concerns the list; pIndices receives
    // its rows. Kinds 3 to 6: (first row) x 65536 + 1.
    virtual int OnDataNotify(int nKind, void* pRecord, CArray<int>* pIndices, CStockTable* pTable);
    // *pbRetry: pID now names the default group and the list must be made again.
    virtual BOOL Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag);
    virtual BOOL IsUpToDate();
    // Reads the symbols again while the list is still there under its name
    // (the default list, user, all-symbol, code-set and type-6 lists);
    // FALSE when it is not.
    virtual BOOL Reload();
    virtual void Activate(BOOL bActive) {}
    virtual CString GetName();
    virtual void RemoveAll();

    void AddRef() { ++m_nRef; }
    void Release();

    int GetCount() const { return static_cast<int>(m_arEntry.GetSize()); }
    int GetSymbol(int nIndex, LPTSTR pszCode, BOOL bNoExch) const;
    int GetSymbolStr(int nIndex, CString& strCode, BOOL bNoExch) const;
    CStockKey* GetStockKey(int nIndex) const;
    int GetSymbolName(int nIndex, LPTSTR pszName) const;
    BOOL GetSecondCode(int nIndex, LPTSTR pszCode) const;
    int GetTag(int nIndex) const;
    void SetTag(int nIndex, int nTag);
    BOOL FindSymbol(CString strCode, int* pnIndex) const;
    // Any thread.
    BOOL ContainsCode(CString strCode);
    CListID GetListID() const { return m_idRequested; }
    CListID GetCurrentID() const { return m_idCurrent; }
    BOOL GetSourceCodes(CString& strCodes) const;

    void BuildTable();
    CStockTable* GetTable() { return &m_table; }
    void ClearTable() { m_table.RemoveAll(); }
    std::vector<CStockListHeader>* GetHeaders() { return &m_arHeader; }

    // The codes joined by ","; the caller frees the buffer with delete[].
    char* GetCodeString(CArray<int>* pIndices) const;
    BOOL Subscribe(CArray<int>* pIndices, int nMode);
    BOOL SetSubscription(LPCSTR pszCodes, int nMode);
    BOOL RefreshQuotes(CArray<int>* pIndices, BOOL bAll);
    void ClearQuoteBuffer(int nMode);
    void UpdateQuoteData(int nMode, CArray<int>* pIndices);

    BOOL DeleteSymbol(CString strListID, int nPos, int nIndex);
    BOOL InsertSymbol(CString strListID, int nPos, int nIndex, CString strCode, int nBefore);
    BOOL ReplaceSymbol(CString strListID, int nPos, int nIndex, CString strCode);
    BOOL SwapSymbols(CString strListID, int nPosA, int nPosB, int nIndexA, int nIndexB);
    BOOL SaveSymbolList();

    BOOL LoadBenchmarks(const char* pRecords, int nCount);
    BOOL LoadRelations(const char* pRecords, int nCount);

    // One value text per record the server gives for the entries' codes.
    BOOL GetExtendAttrs(int nField, CStringArray* pValues) const;
    // 0 without a key.
    int GetRelationID(CString& strID, int nIndex) const;
    int GetSpotID(CString& strID, int nIndex) const;
    // The entry's default ticks were updated and the tick-list record names series 1.
    BOOL HasSeriesOneUpdate(int nIndex, const void* pRecord) const;
    // Hands the kind to every key with a valid quote; the entry count.
    int NotifyOtherKeys(int nKind, int nValue);

    static BOOL IsHeaderCode(const CString& strCode) { return strCode.Find(':') >= 0; }
    BOOL IsHeaderPosition(int nPos) const;

protected:
    CStockListEntry* GetEntry(int nIndex) const;
    // Stores the entry at the end (or at nIndex) and enters its code.
    void AppendEntry(CStockListEntry* pEntry);
    void InsertEntry(int nIndex, CStockListEntry* pEntry);
    void RemoveEntry(int nIndex);
    void AddCode(const CString& strCode);
    void RemoveCodes();
    int CommonTail(void* pRecord, CArray<int>* pIndices, CStockTable* pTable) const;
    // Empties the list; TRUE with *pbRetry set when pID now names the default group.
    BOOL AskForDefaultGroup(CListID* pID, BOOL* pbRetry);

    CStockMgr* m_pOwner;
    CMUSymbolListMgr* m_pSymbolListMgr;
    CListID m_idRequested;
    CListID m_idCurrent;

private:
    BOOL FindList(const CString& strID, int nType, int* pnIndex, MUSymbolListInfo* pInfo) const;
    BOOL LoadUserList(int nIndex, int nType);
    BOOL LoadAllSymbols();
    BOOL LoadSymbolSet(const CString& strCodes);
    BOOL LoadRecords(const char* pRecords, int nCount, int nRecordSize, BOOL bTagged);
    void RebuildHeaders();
    BOOL IsStillNamed() const;
    BOOL IsSameAsUserList(int nIndex, int nType);
    BOOL IsSameAsAllSymbols();
    BOOL IsSameAsSymbolSet(const CString& strCodes);
    BOOL RefreshBaseAttrs(const CString& strCodes, const CArray<int>& indices);
    BOOL SetupKeys(const CArray<int>& indices);
    int OnExchangeChange(const void* pRecord, CArray<int>* pIndices, CStockTable* pTable);
    int OnExchSymbolChange(const void* pRecord, CArray<int>* pIndices, CStockTable* pTable);
    int GroupTypeOf() const;

    MUSymbolListInfo m_listInfo;
    CPtrArray m_arEntry;
    UINT_PTR m_hQuote;
    CStockTable m_table;
    int m_nRef;
    std::vector<CStockListHeader> m_arHeader;
    CReadWriteLock m_lock;
    // One element per entry, so a code held twice stays while one of its entries goes.
    std::multiset<std::string> m_setCode;
};
