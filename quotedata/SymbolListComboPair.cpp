/*
 * Copies the groups and lists of the symbol-list manager into tables of its own and shows them in
 * two linked combo boxes. The group combo carries in its item data the index of an entry in
 * m_groups, so whatever reorders that vector has to run FillCategories afterwards. The list combo
 * has no such data: position n there is read as entry n of ListsOf for the chosen group. Init
 * comes first, then FillCategories with a mode that offers groups; choosing a group leads through
 * FillItems to FillLists, and GetSelectedListID turns the two positions back into an id.
 */
#include "quotedata/SymbolListComboPair.h"

#include "base/TextUtil.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

// The fixed groups' captions.
const UINT kUserListsName = 5006;
const UINT kType6ListsName = 5007;

BOOL OffersGroups(int nMode)
{
    static const int kModes[] = {1, 4, 5, 8, 10, 11, 12, 16};
    return std::find(std::begin(kModes), std::end(kModes), nMode) != std::end(kModes);
}

} // namespace

// Looked up again for each load, so a hub that comes up after the picker was made is still found;
// the loaders take NULL as no groups and no lists.
CMUSymbolListMgr* CSymbolListComboPair::GetMgr() const
{
    if (m_pMgr != NULL)
        return m_pMgr;
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

BOOL CSymbolListComboPair::Init(CXTPControlComboBox* pGroups, CXTPControlComboBox* pLists)
{
    m_pGroups = pGroups;
    m_pLists = pLists;
    // Emptied before the two fixed entries are added, or a second Init would list them twice.
    FreeAll();
    m_groups.push_back({TRUE, MU_LIST_USER, "", LoadResString(kUserListsName)});
    m_groups.push_back({TRUE, MU_LIST_TYPE6, "", LoadResString(kType6ListsName)});
    LoadGroupInfos(MU_GROUP_NORMAL);
    LoadGroupInfos(MU_GROUP_SPECIAL);
    LoadListInfos(MU_LIST_USER);
    LoadListInfos(MU_LIST_TYPE6);
    // Mode 0 offers no groups, so both combos stay empty until FillCategories gets a mode that
    // OffersGroups accepts.
    FillCategories(0);
    return TRUE;
}

void CSymbolListComboPair::LoadGroupInfos(int nKind)
{
    // Drops the directory groups of this kind; the fixed entries and the other kind stay. The new
    // ones go to the end, so indexes in the combo's item data and pointers from GetChosenGroup no
    // longer hold after this.
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                       [nKind](const CGroupEntry& group) { return !group.bFixed && group.nKind == nKind; }),
        m_groups.end());
    CMUSymbolListMgr* pMgr = GetMgr();
    int nCount = pMgr != NULL ? pMgr->GetGroupCount(nKind, NULL) : 0;
    for (int i = 0; i < nCount; ++i) {
        GroupInfo info = {};
        // An entry the manager does not give is skipped, so positions in m_groups need not match
        // the manager's.
        if (pMgr->GetGroupInfo(nKind, NULL, i, &info))
            m_groups.push_back({FALSE, nKind, info.m_szID, info.m_szName});
    }
}

void CSymbolListComboPair::LoadListInfos(int nKind)
{
    std::vector<CListEntry>& lists = m_userLists[nKind == MU_LIST_USER ? 0 : 1];
    lists.clear();
    CMUSymbolListMgr* pMgr = GetMgr();
    int nCount = pMgr != NULL ? pMgr->GetMUSymbolListCount(nKind) : 0;
    for (int i = 0; i < nCount; ++i) {
        MUSymbolListInfo info = {};
        if (pMgr->GetMUSymbolListInfo(i, &info, nKind))
            lists.push_back({info.m_szID, info.m_szName});
    }
}

// nKind counts only for directory groups; with bFixed set both fixed entries are considered,
// whatever it is.
void CSymbolListComboPair::AddGroups(int nKind, BOOL bFixed)
{
    for (size_t i = 0; i < m_groups.size(); ++i) {
        const CGroupEntry& group = m_groups[i];
        if (group.bFixed != bFixed || (!bFixed && group.nKind != nKind))
            continue;
        // A fixed group without lists offers nothing to choose.
        if (bFixed && ListsOf(group).empty())
            continue;
        // The item's position can differ from i, since groups are skipped, so i goes along as item
        // data for GetChosenGroup.
        int nItem = m_pGroups->AddString(group.strName);
        m_pGroups->SetItemData(nItem, i);
    }
}

void CSymbolListComboPair::FillCategories(int nMode)
{
    m_nMode = nMode;
    m_nListsOfGroup = -1;
    if (m_pGroups == NULL)
        return;
    m_pGroups->ResetContent();
    if (m_pLists != NULL)
        m_pLists->ResetContent();
    if (!OffersGroups(nMode))
        return;
    AddGroups(0, TRUE);
    AddGroups(MU_GROUP_NORMAL, FALSE);
    if (nMode == 4)
        AddGroups(MU_GROUP_SPECIAL, FALSE);
}

const CSymbolListComboPair::CGroupEntry* CSymbolListComboPair::GetChosenGroup() const
{
    if (m_pGroups == NULL || m_pGroups->GetCurSel() < 0)
        return NULL;
    // The bound below turns an index without an entry into no choice. The pointer returned leads
    // into m_groups and must not be kept across LoadGroupInfos or FreeAll.
    auto nIndex = static_cast<size_t>(m_pGroups->GetItemData(m_pGroups->GetCurSel()));
    return nIndex < m_groups.size() ? &m_groups[nIndex] : NULL;
}

std::vector<CSymbolListComboPair::CListEntry> CSymbolListComboPair::ListsOf(const CGroupEntry& group) const
{
    if (group.bFixed)
        return m_userLists[group.nKind == MU_LIST_USER ? 0 : 1];
    // One loaded group per kind is kept here; for another group the manager is asked and its
    // answer is returned without being stored.
    const CSubGroupTable& table = m_subGroups[group.nKind == MU_GROUP_NORMAL ? 0 : 1];
    if (!table.strGroup.IsEmpty() && table.strGroup.CompareNoCase(group.strID) == 0)
        return table.entries;
    std::vector<CListEntry> lists;
    LoadSubGroups(group.nKind, group.strID, &lists);
    return lists;
}

BOOL CSymbolListComboPair::LoadSubGroups(int nKind, const CString& strGroup, std::vector<CListEntry>* pEntries) const
{
    pEntries->clear();
    CMUSymbolListMgr* pMgr = GetMgr();
    HANDLE hGroup = NULL;
    // The output is already empty at this point, so a caller that ignores the result does not go
    // on with another group's entries.
    if (pMgr == NULL || !pMgr->GetGroupHandle(nKind, strGroup, &hGroup, TRUE))
        return FALSE;
    int nCount = pMgr->GetGroupCount(nKind, hGroup);
    for (int i = 0; i < nCount; ++i) {
        GroupInfo info = {};
        if (pMgr->GetGroupInfo(nKind, hGroup, i, &info))
            pEntries->push_back({info.m_szID, info.m_szName});
    }
    return TRUE;
}

BOOL CSymbolListComboPair::ReloadSubGroups(int nKind, LPCSTR pszGroup, BOOL bKeepSelection)
{
    const CGroupEntry* pGroup = GetChosenGroup();
    const BOOL bShown = pGroup != NULL && !pGroup->bFixed && pGroup->nKind == nKind && pszGroup != NULL
        && pGroup->strID.CompareNoCase(pszGroup) == 0;
    if (bKeepSelection && !bShown)
        return TRUE;
    CString strChosenID;
    const int nList = m_pLists != NULL ? m_pLists->GetCurSel() : -1;
    CSubGroupTable& table = SubGroupsOf(nKind);
    // The id has to be taken before the load below overwrites the entries that the combo position
    // refers to.
    if (bShown && nList >= 0 && nList < static_cast<int>(ListsOf(*pGroup).size()))
        strChosenID = ListsOf(*pGroup)[static_cast<size_t>(nList)].strID;
    // Cleared before the load, so that after a failure ListsOf finds no match here and asks the
    // manager instead of giving old entries.
    table.strGroup.Empty();
    // The manager knows the group by its own spelling.
    const CString strGroup = bShown ? pGroup->strID : CString(pszGroup != NULL ? pszGroup : "");
    if (strGroup.IsEmpty() || !LoadSubGroups(nKind, strGroup, &table.entries))
        return FALSE;
    table.strGroup = strGroup;
    if (!bKeepSelection)
        return TRUE;
    auto it = std::find_if(table.entries.begin(), table.entries.end(),
        [&](const CListEntry& entry) { return entry.strID.CompareNoCase(strChosenID) == 0; });
    FillLists(0);
    if (m_pLists != NULL)
        m_pLists->SetCurSel(it != table.entries.end() ? static_cast<int>(it - table.entries.begin()) : -1);
    return TRUE;
}

void CSymbolListComboPair::FreeAll()
{
    m_groups.clear();
    for (std::vector<CListEntry>& lists : m_userLists)
        lists.clear();
    for (CSubGroupTable& table : m_subGroups) {
        table.strGroup.Empty();
        table.entries.clear();
    }
}

void CSymbolListComboPair::FillLists(int nSelect)
{
    if (m_pLists == NULL)
        return;
    m_pLists->ResetContent();
    const CGroupEntry* pGroup = GetChosenGroup();
    // Kept for the comparison in FillItems, even when no group is chosen. m_pGroups is not tested,
    // as the callers have already found a group combo.
    m_nListsOfGroup = m_pGroups->GetCurSel();
    if (pGroup == NULL)
        return;
    // The directory may have changed since the group was last shown, so its sub-groups are read
    // anew. FALSE matters: with TRUE the call would come back to FillLists and not end.
    if (!pGroup->bFixed)
        ReloadSubGroups(pGroup->nKind, pGroup->strID, FALSE);
    for (const CListEntry& list : ListsOf(*pGroup))
        m_pLists->AddString(list.strName);
    // With three lists, nSelect 2 picks the last, while -1 or 3 falls back to the first.
    if (m_pLists->GetCount() > 0)
        m_pLists->SetCurSel(nSelect >= 0 && nSelect < m_pLists->GetCount() ? nSelect : 0);
}

BOOL CSymbolListComboPair::FillItems(CXTPControlComboBox* pCombo, BOOL bForce)
{
    if (pCombo == NULL || pCombo != m_pGroups)
        return FALSE;
    // Choosing the same group again keeps the list selected there; an empty list combo is filled
    // again, as the last load may have given nothing.
    if (bForce || m_pGroups->GetCurSel() != m_nListsOfGroup || m_pLists == NULL || m_pLists->GetCount() == 0)
        FillLists(0);
    return TRUE;
}

BOOL CSymbolListComboPair::SelectCategory(int nIndex)
{
    if (m_pGroups == NULL || nIndex < 0 || nIndex >= m_pGroups->GetCount())
        return FALSE;
    m_pGroups->SetCurSel(nIndex);
    return FillItems(m_pGroups, FALSE);
}

BOOL CSymbolListComboPair::SelectItem(int nIndex)
{
    if (m_pLists == NULL || nIndex < 0 || nIndex >= m_pLists->GetCount())
        return FALSE;
    m_pLists->SetCurSel(nIndex);
    return TRUE;
}

BOOL CSymbolListComboPair::GetSelectedListID(CListID* pID) const
{
    const CGroupEntry* pGroup = GetChosenGroup();
    int nList = m_pLists != NULL ? m_pLists->GetCurSel() : -1;
    if (pID == NULL || pGroup == NULL || nList < 0)
        return FALSE;
    std::vector<CListEntry> lists = ListsOf(*pGroup);
    // The combo can still show more rows than ListsOf returns, when the lists were reloaded after
    // it was filled.
    if (nList >= static_cast<int>(lists.size()))
        return FALSE;
    if (pGroup->bFixed) {
        pID->SetData(pGroup->nKind, lists[static_cast<size_t>(nList)].strID, 0);
        return TRUE;
    }
    CString strKey;
    strKey.Format("%s,%s", static_cast<LPCTSTR>(pGroup->strName), static_cast<LPCTSTR>(lists[static_cast<size_t>(nList)].strName));
    // A directory list is known by names, not ids: group Asia with list Banks gives the key
    // "Asia,Banks", with type 2 for MU_GROUP_NORMAL and 3 for the other kind.
    pID->SetData(pGroup->nKind == MU_GROUP_NORMAL ? 2 : 3, strKey, 0);
    return TRUE;
}

// The chosen group and list are found again by their ids, as the reload may
// have moved them.
BOOL CSymbolListComboPair::ReloadGroups(int nKind, BOOL bKeepSelection)
{
    const CGroupEntry* pGroup = GetChosenGroup();
    // A copy, since LoadGroupInfos moves the entries of m_groups and would leave pGroup pointing
    // at another one or at none.
    CGroupEntry chosen = pGroup != NULL ? *pGroup : CGroupEntry {FALSE, 0, "", ""};
    int nList = m_pLists != NULL ? m_pLists->GetCurSel() : -1;
    LoadGroupInfos(nKind);
    // The combos' item data index the groups, so they are filled again either way.
    FillCategories(m_nMode);
    if (!bKeepSelection)
        return TRUE;
    for (int i = 0; m_pGroups != NULL && i < m_pGroups->GetCount(); ++i) {
        const CGroupEntry& group = m_groups[static_cast<size_t>(m_pGroups->GetItemData(i))];
        // Without an earlier choice the placeholder of kind 0 matches no entry, and the combos
        // stay without a selection.
        if (group.bFixed == chosen.bFixed && group.nKind == chosen.nKind && group.strID == chosen.strID) {
            m_pGroups->SetCurSel(i);
            FillLists(nList);
            break;
        }
    }
    return TRUE;
}

BOOL CSymbolListComboPair::ReloadListsOfKind(int nKind, BOOL bKeepSelection)
{
    const CGroupEntry* pGroup = GetChosenGroup();
    CString strChosenID;
    int nList = m_pLists != NULL ? m_pLists->GetCurSel() : -1;
    BOOL bShown = pGroup != NULL && pGroup->bFixed && pGroup->nKind == nKind;
    // Read before LoadListInfos clears the vector that the position refers to.
    if (bShown && nList >= 0 && nList < static_cast<int>(ListsOf(*pGroup).size()))
        strChosenID = ListsOf(*pGroup)[static_cast<size_t>(nList)].strID;
    LoadListInfos(nKind);
    if (!bKeepSelection || !bShown)
        return TRUE;
    const std::vector<CListEntry>& lists = m_userLists[nKind == MU_LIST_USER ? 0 : 1];
    auto it = std::find_if(lists.begin(), lists.end(), [&](const CListEntry& list) { return list.strID == strChosenID; });
    // A list that is gone gives way to the first. The refill is needed even when it is still
    // there, since names and positions may have changed.
    FillLists(it != lists.end() ? static_cast<int>(it - lists.begin()) : 0);
    return TRUE;
}
