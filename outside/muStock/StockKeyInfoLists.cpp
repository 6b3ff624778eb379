/*
 * Builds the rows of the information lists. MuFillInfoList chooses the source by list number: the
 * option catalogue, the user's list names, the price-level names or the server's entries. The
 * user's names are shared by all keys, and both setting and reading them take the same mutex. Rows
 * are made with new and go into the caller's pointer array.
 */
#include "outside/muStock/StockKeyInfoLists.h"

#include "outside/ZNProxy/ZNDataSeries.h"
#include "outside/ZNProxy/ZNOptionCatalogue.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/simmarket/SimPriceLevels.h"

#include <mutex>

namespace {
std::mutex& ListNamesLock()
{
    static std::mutex lock;
    return lock;
}

// Hold ListNamesLock for as long as the reference is in use.
std::vector<CString>& ListNames()
{
    static std::vector<CString> names;
    return names;
}

void FillSymbolLists(CPtrArray& rows)
{
    std::lock_guard<std::mutex> guard(ListNamesLock());
    for (size_t i = 0; i < ListNames().size(); ++i) {
        auto* pRow = new CStringArray;
        CString strNumber;
        strNumber.Format("%d", static_cast<int>(i + 1));
        pRow->Add(strNumber);
        pRow->Add(ListNames()[i]);
        rows.Add(pRow);
    }
}
} // namespace

void MuSetSymbolListNames(const std::vector<CString>& names)
{
    {
        // The inner block ends the lock before SetInfoData is called. The mutex is not recursive,
        // so filling list 6 on this thread with the lock still held would block.
        std::lock_guard<std::mutex> guard(ListNamesLock());
        ListNames() = names;
    }
    CStockKey::SetInfoData(MU_INFO_LISTS);
}

BOOL MuIsInfoList(int nType)
{
    if (nType == MU_INFO_OPTION_CATALOGUE || nType == MU_INFO_INDUSTRY || nType == MU_INFO_LEVEL_NAMES
        || nType == MU_INFO_LISTS)
        return TRUE;
    return nType == 8 || nType == 10 || nType == 11 || nType == 24;
}

void MuFillInfoList(int nType, CPtrArray& rows)
{
    if (nType == MU_INFO_OPTION_CATALOGUE) {
        MuFillOptionCatalogue(rows);
        return;
    }
    if (nType == MU_INFO_LISTS) {
        FillSymbolLists(rows);
        return;
    }
    if (nType == MU_INFO_LEVEL_NAMES) {
        for (int i = 0; i < SIM_LEVEL_COUNT; ++i) {
            auto* pRow = new CStringArray;
            // The name comes before the code here, the other way round from the server's lists.
            for (const char* pszText : {"2", SimPriceLevelNames()[i].m_pszName, SimPriceLevelNames()[i].m_pszCode})
                pRow->Add(pszText);
            rows.Add(pRow);
        }
        return;
    }
    std::vector<CSimInfoEntry> entries;
    // A number that is not an information list, or a list the server fails to give, adds no rows.
    if (!MuIsInfoList(nType) || !ZNGetInfoList(nType, entries))
        return;
    if (nType == MU_INFO_INDUSTRY) {
        for (const CSimInfoEntry& entry : entries) {
            auto* pRow = new CStringArray;
            pRow->Add(entry.m_strCode);
            pRow->Add(entry.m_strName);
            rows.Add(pRow);
        }
        return;
    }
    CString number;
    number.Format("%d", nType);
    // The const reference makes all four pointers in the loop below the same type, which the
    // braced list needs.
    const CString& list = number;
    for (const CSimInfoEntry& entry : entries) {
        auto* pRow = new CStringArray;
        for (const CString* pText : {&entry.m_strGroup, &list, &entry.m_strCode, &entry.m_strName})
            pRow->Add(*pText);
        // List 11 has five texts a row, the others four.
        if (nType == MU_INFO_OPTION_INDICATORS) {
            CString strLabel;
            strLabel.Format("%d", entry.m_nLabelType);
            pRow->Add(strLabel);
        }
        rows.Add(pRow);
    }
}

void MuFillOptionCatalogue(CPtrArray& rows)
{
    std::vector<CZNCatalogueRow> catalogue;
    if (!ZNGetOptionCatalogue(catalogue))
        return;
    for (const CZNCatalogueRow& entry : catalogue) {
        auto* pRow = new CStringArray;
        for (const CString* pText :
            {&entry.m_strExchange, &entry.m_strGroup, &entry.m_strSubgroup, &entry.m_strName, &entry.m_strProductID})
            pRow->Add(*pText);
        rows.Add(pRow);
    }
}
