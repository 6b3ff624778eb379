/*
 * Keeps the information tables, one list of text rows per table number, in a single map shared by
 * the whole process. AddInfoData registers an empty table, GetInfoArray fills an empty one when it
 * is read, SetInfoData empties it so that the next read fills it again, and RemoveInfoData drops
 * it. The map owns the rows, but CPtrArray holds them as bare pointers, so FreeRows has to run
 * before a table is erased.
 */
#include "outside/muStock/StockKey.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muStock/StockKeyBrokers.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/StockKeyPrivate.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muStock/StockKeyRecord.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muStock/muStock.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"

#include <memory>

namespace {

// The information tables: rows of texts per table number.
std::map<int, std::unique_ptr<CPtrArray>>& InfoTables()
{
    static std::map<int, std::unique_ptr<CPtrArray>> tables;
    return tables;
}

// CPtrArray does not delete what it points to, so the rows are deleted here by their real type.
// The array is left empty, which GetInfoArray takes as the sign to read the table again.
void FreeRows(CPtrArray& rows)
{
    for (INT_PTR i = 0; i < rows.GetSize(); i++)
        delete static_cast<CStringArray*>(rows[i]);
    rows.RemoveAll();
}

} // namespace

// Only registers the number, without reading anything. Registering a number twice keeps the rows
// it already has.
BOOL CStockKey::AddInfoData(int nType)
{
    auto& tables = InfoTables();
    if (tables.find(nType) == tables.end())
        tables.emplace(nType, std::make_unique<CPtrArray>());
    return TRUE;
}

BOOL MuRecordChangesField(const void* pRecord, int nFieldID)
{
    // FieldOf answers 0 for values without a field, so a field of 0 must be refused here or it
    // would match those.
    if (pRecord == nullptr || nFieldID <= 0)
        return FALSE;
    const DWORD dwMask = static_cast<const ZNSymbolNotify*>(pRecord)->m_dwMask;
    for (int value = 0; value < ZNF_COUNT; ++value) {
        if ((dwMask & ZNFieldBit(value)) != 0 && FieldOf(value) == nFieldID)
            return TRUE;
    }
    return FALSE;
}

void CStockKey::RemoveInfoData(int nType)
{
    auto& tables = InfoTables();
    auto found = tables.find(nType);
    if (found == tables.end())
        return;
    FreeRows(*found->second);
    tables.erase(found);
}

// The entry itself stays, so a list once asked for remains asked for. Row pointers handed out
// earlier are deleted by this call.
BOOL CStockKey::SetInfoData(int nType)
{
    // The server changed a table: what was read of it is stale.
    auto& tables = InfoTables();
    auto found = tables.find(nType);
    if (found == tables.end())
        return FALSE;
    FreeRows(*found->second);
    return TRUE;
}

// The four market tables come into being on request; another number must have been registered
// through AddInfoData, or the answer is nullptr.
const CPtrArray* CStockKey::GetInfoArray(int nType)
{
    auto& tables = InfoTables();
    if (nType == MU_INFO_MONEYFLOW || nType == MU_INFO_PRODUCTS || nType == MU_INFO_UNDERLYINGS
        || nType == MU_INFO_BROKERS) {
        // The market's own tables, read when first asked for after a change.
        std::unique_ptr<CPtrArray>& table = tables[nType];
        if (!table)
            table = std::make_unique<CPtrArray>();
        // The fill functions append, so only an empty table may be passed to them. One that stays
        // empty is tried again on the next call.
        if (table->IsEmpty() && nType == MU_INFO_MONEYFLOW)
            MuFillMoneyFlowTable(*table);
        else if (table->IsEmpty() && nType == MU_INFO_UNDERLYINGS)
            MuFillUnderlyingTable(*table);
        else if (table->IsEmpty() && nType == MU_INFO_BROKERS)
            MuFillBrokerTable(*table);
        else if (table->IsEmpty())
            MuFillProductTable(*table);
    } else if (MuIsInfoList(nType)) {
        // The lists the program asked for, once the market has them.
        auto asked = tables.find(nType);
        if (asked != tables.end() && asked->second->IsEmpty())
            MuFillInfoList(nType, *asked->second);
    }
    auto found = tables.find(nType);
    return found == tables.end() ? nullptr : found->second.get();
}

// Finds the first row whose third text equals the code, passing over rows with fewer than three
// texts. The row stays owned by its table and is valid until that table is emptied or removed.
BOOL CStockKey::GetInfoStringArray(int nType, LPCSTR pszCode, const CStringArray** ppValues, LPCSTR, int)
{
    if (ppValues == nullptr)
        return FALSE;
    *ppValues = nullptr;
    const CPtrArray* rows = GetInfoArray(nType);
    if (rows == nullptr || pszCode == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < rows->GetSize(); i++) {
        const CStringArray* row = static_cast<const CStringArray*>(rows->GetAt(i));
        if (row->GetSize() > 2 && row->GetAt(2) == pszCode) {
            *ppValues = row;
            return TRUE;
        }
    }
    return FALSE;
}

void CStockKey::FreeInfoData()
{
    for (auto& table : InfoTables())
        FreeRows(*table.second);
    InfoTables().clear();
}

void CStockKey::FreeTADataInfo() {}
void CStockKey::FreeSymbolTypeInfo() {}

void CStockKey::FreeExchInfo()
{
    CStockCatalog::Instance().Free();
}
