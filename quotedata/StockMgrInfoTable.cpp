// The hub's look-ups in the stock library's information table 17.
#include "quotedata/StockMgr.h"

#include "outside/muStock/StockKey.h"

#include <functional>

namespace {

const int kInfoTable = 17;
const int kMinColumns = 5;

// Each usable row of the table, in order.
void ForEachRow(const std::function<BOOL(const CStringArray&)>& visit)
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(kInfoTable);
    if (pRows == NULL)
        return;
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        if (pRow != NULL && pRow->GetSize() >= kMinColumns && !visit(*pRow))
            return;
    }
}

BOOL Contains(const CStringArray& ar, const CString& str)
{
    for (INT_PTR i = 0; i < ar.GetSize(); ++i) {
        if (ar.GetAt(i) == str)
            return TRUE;
    }
    return FALSE;
}

} // namespace

BOOL CStockMgr::FindInfoRow(CString strKey, CStringArray& row)
{
    BOOL bFound = FALSE;
    ForEachRow([&](const CStringArray& candidate) {
        if (candidate.GetAt(4) != strKey)
            return TRUE;
        row.Append(candidate);
        bFound = TRUE;
        return FALSE;
    });
    return bFound;
}

BOOL CStockMgr::GetInfoKinds(CStringArray& arKind, CStringArray& arName)
{
    CStringArray seen;
    ForEachRow([&](const CStringArray& row) {
        if (!Contains(seen, row.GetAt(0))) {
            seen.Add(row.GetAt(0));
            arKind.Add(row.GetAt(0));
            arName.Add(row.GetAt(1));
        }
        return TRUE;
    });
    return TRUE;
}

BOOL CStockMgr::GetInfoSubKinds(CString strKind, CStringArray& arSub)
{
    CStringArray seen;
    ForEachRow([&](const CStringArray& row) {
        if (row.GetAt(1) == strKind && !Contains(seen, row.GetAt(2))) {
            seen.Add(row.GetAt(2));
            arSub.Add(row.GetAt(2));
        }
        return TRUE;
    });
    return TRUE;
}

BOOL CStockMgr::GetInfoItems(CString strKind, CString strSub, CStringArray& ar3, CStringArray& ar4)
{
    ForEachRow([&](const CStringArray& row) {
        if (row.GetAt(1) == strKind && row.GetAt(2) == strSub) {
            ar3.Add(row.GetAt(3));
            ar4.Add(row.GetAt(4));
        }
        return TRUE;
    });
    return TRUE;
}
