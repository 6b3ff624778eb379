// The hub's look-ups in the option underlying catalogue, the stock library's
// information table 17.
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

BOOL CStockMgr::FindCatalogueRow(CString strItemID, CStringArray* pRow)
{
    BOOL bFound = FALSE;
    ForEachRow([&](const CStringArray& candidate) {
        if (candidate.GetAt(4) != strItemID)
            return TRUE;
        pRow->Append(candidate);
        bFound = TRUE;
        return FALSE;
    });
    return bFound;
}

BOOL CStockMgr::GetCatalogueGroups(CStringArray* pCodes, CStringArray* pGroups)
{
    CStringArray seen;
    ForEachRow([&](const CStringArray& row) {
        if (!Contains(seen, row.GetAt(0))) {
            seen.Add(row.GetAt(0));
            pCodes->Add(row.GetAt(0));
            pGroups->Add(row.GetAt(1));
        }
        return TRUE;
    });
    return TRUE;
}

BOOL CStockMgr::GetOptionMarkets(CStringArray& arNames, CStringArray& arCodes)
{
    ForEachRow([&](const CStringArray& row) {
        BOOL bSeen = FALSE;
        for (INT_PTR i = 0; i < arNames.GetSize() && !bSeen; ++i)
            bSeen = arNames.GetAt(i) == row.GetAt(0) && arCodes.GetAt(i) == row.GetAt(1);
        if (!bSeen) {
            arNames.Add(row.GetAt(0));
            arCodes.Add(row.GetAt(1));
        }
        return TRUE;
    });
    return TRUE;
}

BOOL CStockMgr::GetCatalogueSubgroups(CString strGroup, CStringArray* pSubgroups)
{
    CStringArray seen;
    ForEachRow([&](const CStringArray& row) {
        if (row.GetAt(1) == strGroup && !Contains(seen, row.GetAt(2))) {
            seen.Add(row.GetAt(2));
            pSubgroups->Add(row.GetAt(2));
        }
        return TRUE;
    });
    return TRUE;
}

BOOL CStockMgr::GetCatalogueItems(CString strGroup, CString strSubgroup, CStringArray* pNames, CStringArray* pIDs)
{
    ForEachRow([&](const CStringArray& row) {
        if (row.GetAt(1) == strGroup && row.GetAt(2) == strSubgroup) {
            pNames->Add(row.GetAt(3));
            pIDs->Add(row.GetAt(4));
        }
        return TRUE;
    });
    return TRUE;
}
