/*
 * Keeps named integers and strings for a key in two XML-named stores, and reads a symbol's
 * extended attributes as text split into named parts. The stock-data calls go to one process-wide
 * store under the key's own ID, the symbol-type calls to a second one under the type number, so
 * keys of one type share those values. The two update calls save the stores. Extended attributes
 * take another path: a fetch from the proxy, a copy into a string, then a parse by name.
 */
#include "outside/muStock/StockKey.h"

#include "outside/muStock/StockKeyTickStats.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muStock/StockKeyBrokers.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muStock/StockKeyRecord.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muStock/muStock.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"

#include <cstdlib>

namespace {

CStockDataStore& StockStore()
{
    // Built on the first call, so it does not depend on the order in which static objects of other
    // source files are set up.
    static CStockDataStore store("StockData.xml", "StockData", "Symbol");
    return store;
}

CStockDataStore& SymbolTypeStore()
{
    static CStockDataStore store("SymbolType.xml", "SymbolTypes", "Type");
    return store;
}

} // namespace

// Two key objects with the same ID read and write the same stored values, since the ID alone names
// the entry.
CString CStockKey::StoreKey() const
{
    CString id;
    GetID(id, 0);
    return id;
}

BOOL CStockKey::fnStockDataGetInt(LPCSTR pszName, int& nValue) const
{
    return StockStore().GetInt(StoreKey(), pszName, nValue);
}

BOOL CStockKey::fnStockDataSetInt(LPCSTR pszName, int nValue)
{
    return StockStore().SetInt(StoreKey(), pszName, nValue);
}

BOOL CStockKey::fnStockDataRemoveInt(LPCSTR pszName)
{
    return StockStore().RemoveInt(StoreKey(), pszName);
}

BOOL CStockKey::fnStockDataArrayAddString(LPCSTR pszName, LPCSTR pszValue)
{
    return StockStore().AddString(StoreKey(), pszName, pszValue);
}

BOOL CStockKey::fnStockDataGetStringFromArray(LPCSTR pszName, int nIndex, CString& strValue) const
{
    return StockStore().GetString(StoreKey(), pszName, nIndex, strValue);
}

int CStockKey::fnStockDataGetSizeOfStringArray(LPCSTR pszName) const
{
    return StockStore().GetStringCount(StoreKey(), pszName);
}

BOOL CStockKey::fnStockDataRemoveStringArray(LPCSTR pszName)
{
    return StockStore().RemoveStrings(StoreKey(), pszName);
}

BOOL CStockKey::fnStockDataArrayAddInt(LPCSTR pszName, int nValue)
{
    return StockStore().AddArrayInt(StoreKey(), pszName, nValue);
}

BOOL CStockKey::fnStockDataGetIntFromArray(LPCSTR pszName, int nIndex, int& nValue) const
{
    return StockStore().GetArrayInt(StoreKey(), pszName, nIndex, nValue);
}

BOOL CStockKey::fnStockDataRemoveIntArray(LPCSTR pszName)
{
    return StockStore().RemoveArrayInts(StoreKey(), pszName);
}

// The type number as decimal text names the entry, "3" for type 3. HasAttr is tested before the
// store is reached, so a key without attributes gets FALSE and nValue keeps what it held.
BOOL CStockKey::fnSymbolTypeGetInt(LPCSTR pszName, int& nValue) const
{
    CString type;
    type.Format("%d", GetSymbolType());
    return HasAttr() && SymbolTypeStore().GetInt(type, pszName, nValue);
}

BOOL CStockKey::fnSymbolTypeSetInt(LPCSTR pszName, int nValue)
{
    CString type;
    type.Format("%d", GetSymbolType());
    return HasAttr() && SymbolTypeStore().SetInt(type, pszName, nValue);
}

BOOL CStockKey::fnUpdateStockFile()
{
    // Save takes no key: the call is for the shared store, not for this key's entry alone.
    return StockStore().Save();
}

BOOL CStockKey::fnUpdateSymbolFile()
{
    return SymbolTypeStore().Save();
}

void CStockKey::SetDataFolder(LPCSTR pszFolder)
{
    CStockDataStore::SetFolder(pszFolder);
}

int CStockKey::GetRelationID(CString& strID) const
{
    return GetSpotID(strID, 0);
}

// Returns nKind itself on success. An empty symbol, a failed fetch and an empty value give
// MU_NOVALUE alike, with strText empty, so a caller cannot tell these apart.
int CStockKey::FetchExtendAttr(LPCSTR pszSymbol, int nKind, CString& strText)
{
    strText.Empty();
    char* pRecords = nullptr;
    int nCount = 0;
    if (pszSymbol == nullptr || *pszSymbol == '\0' || !ZNGetExtendAttr(pszSymbol, nKind, &pRecords, &nCount)) {
        ZNFreeBuffer(pRecords);
        return MU_NOVALUE;
    }
    if (nCount > 0) {
        const ZNExtendAttr* pAttr = reinterpret_cast<const ZNExtendAttr*>(pRecords);
        // Only the first record is read. strnlen bounds the copy, since a value that fills the
        // whole array has no terminator, and the text must be copied before the buffer is freed
        // below.
        strText = CString(pAttr->m_szValue, static_cast<int>(strnlen(pAttr->m_szValue, sizeof(pAttr->m_szValue))));
    }
    ZNFreeBuffer(pRecords);
    return strText.IsEmpty() ? MU_NOVALUE : nKind;
}

BOOL CStockKey::GetExtAttrField(int nGroup, LPCSTR pszName, CString& strValue) const
{
    CString text;
    strValue.Empty();
    return GetExtendAttr(nGroup, text) != MU_NOVALUE && ParseExtAttr(text, pszName, strValue);
}

int CStockKey::GetExtendAttr(int nKind, CString& strText) const
{
    return FetchExtendAttr(m_attr.m_info.m_szCode, nKind, strText);
}

// The whole trimmed value must be a decimal number: " 12 " gives 12, while "12a" gives FALSE and
// leaves nValue alone.
BOOL CStockKey::GetExtAttrIntField(int nKind, LPCSTR pszName, int& nValue) const
{
    CString value;
    if (!GetExtAttrField(nKind, pszName, value))
        return FALSE;
    value.Trim();
    char* pEnd = nullptr;
    const long parsed = strtol(value, &pEnd, 10);
    // Empty text needs its own test, because strtol stops at the terminator there just as it does
    // after a complete number.
    if (value.IsEmpty() || pEnd == nullptr || *pEnd != '\0')
        return FALSE;
    nValue = static_cast<int>(parsed);
    return TRUE;
}

// Splits at semicolons and takes the first part whose name matches without regard to case: "A=1;
// B=2" asked for "b" gives "2".
BOOL CStockKey::ParseExtAttr(LPCSTR pszText, LPCSTR pszVersion, CString& strValue)
{
    strValue.Empty();
    if (pszText == nullptr || pszVersion == nullptr)
        return FALSE;
    CString text(pszText);
    CString name = CString(pszVersion) + "=";
    int start = 0;
    // After a trailing semicolon start equals the length; that last pass sees an empty part, which
    // cannot match since the name holds at least "=".
    while (start <= text.GetLength()) {
        int end = text.Find(';', start);
        CString part = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        part.Trim();
        if (part.Left(name.GetLength()).CompareNoCase(name) == 0) {
            strValue = part.Mid(name.GetLength());
            return TRUE;
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    // A text without names is the value of its first version.
    if (text.Find('=') < 0 && CString(pszVersion).CompareNoCase("V1") == 0 && !text.IsEmpty()) {
        // Handed over as it came, untrimmed and with any semicolons, unlike the value of a named
        // part.
        strValue = text;
        return TRUE;
    }
    return FALSE;
}

CString CStockKey::GetEMGStockTitleUnit() const
{
    return GetSymbolType() == MU_TYPE_EMG ? CString("股") : CString();
}

BOOL CStockKey::SetExchInfo()
{
    return CStockCatalog::Instance().Load();
}

BOOL CStockKey::SetSymbolTypeInfo()
{
    return CStockCatalog::Instance().Load();
}

BOOL CStockKey::SetTADataInfo()
{
    return TRUE;
}
