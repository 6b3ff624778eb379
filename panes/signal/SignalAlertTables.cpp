/*
 * Fetches alert records for up to three markets and searches them in order to turn an alert id
 * into a colour index. The fetched arrays belong to this class and are released with free(), and
 * each Load replaces the tables of the one before.
 */
#include "panes/signal/SignalAlertTables.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/signal/SignalModeData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Taken in order: with two alert groups only markets 1 and 7 are loaded.
const int kAlertMarkets[] = {1, 7, 8};
CString AlertIDOf(const ZNBaseAttr& attr)
{
    // The length is bounded by the field's size, so a code that fills the array without a
    // terminator is still read correctly.
    return CString(attr.m_info.m_szCode, static_cast<int>(strnlen(attr.m_info.m_szCode, sizeof(attr.m_info.m_szCode))));
}

} // namespace

CSignalAlertTables::~CSignalAlertTables()
{
    Free();
}

void CSignalAlertTables::Free()
{
    for (CTable& table : m_tables)
        free(table.pAttrs);
    m_tables.clear();
}

void CSignalAlertTables::Load(const CMUSymbolListMgr* pLists)
{
    Free();
    if (pLists == nullptr)
        return;
    const int nGroups = std::min(pLists->GetGroupCount(MU_GROUP_ALERT, nullptr), 3);
    for (int i = 0; i < nGroups; ++i) {
        CTable table = {nullptr, 0};
        // A failed fetch becomes an empty table, which the search passes over.
        if (!pLists->GetBaseAttrs(kAlertMarkets[i], MU_ATTR_ALERT, &table.pAttrs, &table.nCount, 1))
            table = {nullptr, 0};
        m_tables.push_back(table);
    }
}

int CSignalAlertTables::GetMessageColorIndex(const CString& strAlertID) const
{
    for (const CTable& table : m_tables) {
        for (int i = 0; i < table.nCount; ++i) {
            const ZNBaseAttr& attr = table.pAttrs[i];
            if (AlertIDOf(attr) != strAlertID)
                continue;
            short nDirection = 0;
            // The direction is read at a byte offset in the record; memcpy makes no demand on
            // alignment.
            memcpy(&nDirection, reinterpret_cast<const char*>(&attr) + MU_ALERT_DIRECTION_OFFSET, sizeof(nDirection));
            return nDirection == 0 ? 28 : nDirection == 1 ? 29 : 27;
        }
    }
    return 27;
}

CString CSignalAlertTables::FindDefaultAlertID(const CMUSymbolListMgr* pLists)
{
    if (pLists == nullptr)
        return CString();
    for (int i = 0; i < pLists->GetGroupCount(MU_GROUP_ALERT, nullptr); ++i) {
        GroupInfo info;
        if (!pLists->GetGroupInfo(MU_GROUP_ALERT, nullptr, i, &info))
            continue;
        const CString name(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
        ZNBaseAttr* pAttrs = nullptr;
        int nCount = 0;
        const BOOL bAny = pLists->GetBaseAttrs(CSignalModeData::GetGroupExchange(name), MU_ATTR_ALERT, &pAttrs,
                              &nCount, 1)
            && nCount > 0;
        const CString first = bAny ? AlertIDOf(pAttrs[0]) : CString();
        // first already holds its own copy of the id, so the array can go before the group is
        // tested.
        free(pAttrs);
        if (bAny && CSignalModeData::IsTaiwanGroup(name))
            return first;
    }
    return CString();
}
