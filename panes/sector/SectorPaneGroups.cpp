/*
 * Turns the chosen group and subgroup into the pane's members, stock list, display names and base
 * indices. InitInfoGroupData must have filled m_groups first, or BuildSectorList gives up.
 * SetupBaseIndices has to run after BuildSectorList, because it reads the exchange code found
 * there; StartAndBuild keeps that order. The resolved choice is written back to the settings.
 */
#include "panes/sector/SectorPaneWnd.h"

#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muSymbol/ListID.h"
#include "panes/sector/SectorModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

const CMULog s_log;

// Pairs a single group ID with the group and subgroup codes that replace it.
struct CLegacyGroup {
    LPCTSTR pszGroupID;
    LPCTSTR pszGroupIdx;
    LPCTSTR pszGroupSubIdx;
};

// For example, settings holding "G10010025" end up with group "1" and subgroup "1,2".
const CLegacyGroup kLegacyGroups[] = {
    {"G10010020", "1", "1,1"},
    {"G10010025", "1", "1,2"},
    {"G10010030", "1", "1,3"},
    {"G10010040", "1", "1,4"},
};

// Puts a comma before every code but the first, so "A" and "B" give "A,B" and an empty array gives
// an empty string.
CString JoinCodes(const CStringArray& codes)
{
    CString strCodes;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        if (i > 0)
            strCodes += ",";
        strCodes += codes[i];
    }
    return strCodes;
}

} // namespace

void CSectorPaneWnd::InitInfoGroupData()
{
    // Cleared before the source is checked, so missing records leave no groups rather than
    // outdated ones.
    m_groups.RemoveAll();
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_MONEYFLOW);
    if (pRows == NULL || pRows->IsEmpty()) {
        s_log(MULOG_LEVEL_TRACE).Write("CSectorPaneWnd  InitInfoGroupData - Info_MoneyFlow is empty !");
        return;
    }
    m_groups.Load(*pRows);
}

// Replaces a stored group ID by its code pair, ignoring case. An ID not in the table leaves the
// present codes as they are.
void CSectorPaneWnd::MigrateLegacyGroupID()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || pData->GetGroupID().IsEmpty())
        return;
    for (const CLegacyGroup& legacy : kLegacyGroups) {
        if (pData->GetGroupID().CompareNoCase(legacy.pszGroupID) == 0) {
            pData->SetGroupIdx(legacy.pszGroupIdx);
            pData->SetGroupSubIdx(legacy.pszGroupSubIdx);
        }
    }
    // Cleared with or without a match, so the conversion runs once and later choices of group are
    // not overwritten.
    pData->SetGroupID(CString());
}

// Rebuilds the members and their stock list from the settings. TRUE does not promise a list: a
// subgroup without a member entry also returns TRUE with m_pSectorList null, so test the pointer.
BOOL CSectorPaneWnd::BuildSectorList()
{
    m_arrSymbols.RemoveAll();
    m_listKeys.clear();
    if (m_pSectorList != NULL)
        m_pSectorList->Release();
    // Set to null at once, so that no early return below leaves a pointer to the released list.
    m_pSectorList = NULL;
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || m_groups.IsEmpty())
        return FALSE;
    // Has to come before the codes are read, since it may replace them.
    if (!pData->GetGroupID().IsEmpty())
        MigrateLegacyGroupID();
    CString strGroup = pData->GetGroupIdx();
    CString strSubgroup = pData->GetGroupSubIdx();
    // With no subgroup chosen, the first one of the group is taken, and the first group if that is
    // missing too. The front() call relies on the check above that m_groups is not empty.
    if (strSubgroup.IsEmpty()) {
        if (strGroup.IsEmpty())
            strGroup = m_groups.GetGroupIds().front();
        const std::vector<CString>* pKeys = m_groups.GetSubgroupKeys(strGroup);
        if (pKeys == NULL || pKeys->empty())
            return FALSE;
        strSubgroup = pKeys->front();
        pData->SetGroupIdx(strGroup);
        pData->SetGroupSubIdx(strSubgroup);
    }
    const std::vector<CString>* pMembers = m_groups.GetMembers(strSubgroup);
    if (pMembers == NULL)
        return TRUE;
    m_strTitle = m_groups.GetGroupName(strGroup) + m_groups.GetSubgroupName(strSubgroup);
    for (const CString& strMember : *pMembers)
        m_arrSymbols.Add(strMember);
    CString strCodes = JoinCodes(m_arrSymbols);
    if (!strCodes.IsEmpty()) {
        // One quote list is kept and reused: 0 means it has yet to be created, otherwise its codes
        // are replaced.
        if (m_dwQuoteList != 0)
            m_memberPool.UpdateQuoteListWithData(m_dwQuoteList, strCodes, TRUE, FALSE);
        else
            m_dwQuoteList = m_memberPool.AddQuoteListWithData(strCodes, TRUE, FALSE, TRUE);
    }
    // The pool must have received the codes before this looks them up. It also rewrites strCodes,
    // so the stock list is created from the members that remain.
    DropUnknownSymbols(strCodes);
    CListID id;
    id.SetData(5, strCodes, TRUE);
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(&id, &m_pSectorList, TRUE) || m_pSectorList == NULL) {
        m_pSectorList = NULL;
        return FALSE;
    }
    m_pSectorList->BuildTable();
    BuildListKeys();
    m_strFirstSubExchange.Empty();
    // Finds the first member that reports an exchange; SetupBaseIndices picks the base index by
    // it.
    for (int i = 0; i < m_pSectorList->GetCount() && i < m_arrSymbols.GetSize(); ++i) {
        CStockKey* pKey = m_memberPool.GetPoolStockKey(m_arrSymbols[i]);
        CString strExch;
        if (pKey != NULL && pKey->GetSubExchange(strExch) > 0) {
            m_strFirstSubExchange = strExch;
            break;
        }
    }
    BuildDisplayNames();
    return TRUE;
}

void CSectorPaneWnd::DropUnknownSymbols(CString& strCodes)
{
    BOOL bDropped = FALSE;
    // Runs from the end, so that RemoveAt does not shift entries still to be visited.
    for (INT_PTR i = m_arrSymbols.GetSize() - 1; i >= 0; --i) {
        if (m_memberPool.GetPoolStockKey(m_arrSymbols[i]) == NULL) {
            m_arrSymbols.RemoveAt(i);
            bDropped = TRUE;
        }
    }
    if (bDropped)
        strCodes = JoinCodes(m_arrSymbols);
}

void CSectorPaneWnd::BuildDisplayNames()
{
    m_arrDisplayNames.RemoveAll();
    if (m_pSectorList == NULL)
        return;
    for (int i = 0; i < m_pSectorList->GetCount(); ++i) {
        CString strSymbol;
        m_pSectorList->GetSymbolStr(i, strSymbol, FALSE);
        CString strText;
        // Adds one entry for each list position, falling back to the symbol, so names and list
        // share their indexes.
        m_arrDisplayNames.Add(m_groups.LookupDisplayText(strSymbol, strText) ? strText : strSymbol);
    }
}

// Chooses up to two base indices by group. Group "1" depends on the members' exchange, and group
// "4" has no base but sets m_bNational, which lets OnZNDataNotify process member notices without
// one.
void CSectorPaneWnd::SetupBaseIndices()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    m_bNational = FALSE;
    m_basePool.ClearPoolStockKey();
    // These keys come from the pool just cleared, so they must not outlive it.
    m_pBaseKeys[0] = m_pBaseKeys[1] = NULL;
    const CString strGroup = pData->GetGroupIdx();
    std::vector<CString> bases;
    if (strGroup.CompareNoCase("1") == 0) {
        if (m_strFirstSubExchange == "T")
            bases = {"TSE.TW"};
        else if (m_strFirstSubExchange == "O")
            bases = {"OTC.TW"};
    } else if (strGroup.CompareNoCase("2") == 0) {
        bases = {"000001.SH", "399106.SZ"};
    } else if (strGroup.CompareNoCase("3") == 0) {
        bases = {"HSI.HK"};
    } else if (strGroup.CompareNoCase("4") == 0) {
        m_bNational = TRUE;
    }
    for (size_t i = 0; i < bases.size(); ++i) {
        // If one index cannot be added, both keys are dropped, so a pair is never left half
        // filled.
        if (!m_basePool.AddPoolStockKey(bases[i], FALSE, TRUE, TRUE)) {
            m_pBaseKeys[0] = m_pBaseKeys[1] = NULL;
            break;
        }
        m_pBaseKeys[i] = m_basePool.GetPoolStockKey(bases[i]);
    }
    for (CStockKey* pKey : m_pBaseKeys) {
        if (pKey != NULL) {
            pKey->UpdateQuote();
            pKey->UpdateTick(1, 0, 0);
        }
    }
}

void CSectorPaneWnd::StartAndBuild()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // Set whether rotation is on or off, since OnTimer checks the flag itself. A timer already
    // running under this ID is replaced.
    if (GetSafeHwnd() != NULL)
        SetTimer(SECTOR_ROTATE_TIMER, static_cast<UINT>(std::max(1, pData->GetChartCycleTime())) * 1000, NULL);
    BuildSectorList();
    SetupBaseIndices();
}
