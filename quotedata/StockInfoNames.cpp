/*
 * Looks up a code in one of the quote library's information lists and builds its display name from
 * the entry's other items. Both look-ups admit the same four list numbers, through IsNamedList,
 * before they ask the library for the list.
 */
#include "quotedata/StockInfoNames.h"

#include "outside/muStock/StockKey.h"

namespace {

BOOL IsNamedList(int nInfoType)
{
    return nInfoType == 8 || nInfoType == 10 || nInfoType == 11 || nInfoType == 24;
}

const CStringArray* EntryAt(const CPtrArray& entries, INT_PTR i)
{
    return static_cast<const CStringArray*>(entries.GetAt(i));
}

} // namespace

CString GetStockInfoName(const CString& strCode, int nInfoType)
{
    const CPtrArray* pEntries = IsNamedList(nInfoType) ? CStockKey::GetInfoArray(nInfoType) : NULL;
    if (pEntries == NULL)
        return strCode;
    // The first entry with the code wins. Entries of fewer than three items have no code and are
    // passed over.
    for (INT_PTR i = 0; i < pEntries->GetSize(); ++i) {
        const CStringArray* pEntry = EntryAt(*pEntries, i);
        if (pEntry == NULL || pEntry->GetSize() < 3 || pEntry->GetAt(2) != strCode)
            continue;
        const CString strSecond = pEntry->GetSize() >= 4 ? pEntry->GetAt(3) : CString("Undefined");
        // List 8 puts item 0 directly before the second name, without a separator.
        if (nInfoType != 8)
            return strSecond;
        CString strName;
        strName.Format("%s%s", static_cast<LPCTSTR>(pEntry->GetAt(0)), static_cast<LPCTSTR>(strSecond));
        return strName;
    }
    return CString();
}

CString GetStockInfoName8(const CString& strCode)
{
    return GetStockInfoName(strCode, 8);
}

CString GetFirstStockInfoCode(int nInfoType)
{
    const CPtrArray* pEntries = IsNamedList(nInfoType) ? CStockKey::GetInfoArray(nInfoType) : NULL;
    if (pEntries == NULL || pEntries->GetSize() == 0)
        return CString();
    const CStringArray* pEntry = EntryAt(*pEntries, 0);
    // Only the first entry is looked at; if it has no code, the result is empty.
    return pEntry != NULL && pEntry->GetSize() > 2 ? pEntry->GetAt(2) : CString();
}

CString GetFirstStockInfoCode8()
{
    return GetFirstStockInfoCode(8);
}
