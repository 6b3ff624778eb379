/*
 * Turns the index bar's item table into control contents. A category is known by its position in
 * that table, so the selected index of a combo filled here can be passed straight back as
 * nCategory.
 */
#include "modesettings/BarItemLists.h"

#include "base/TextUtil.h"
#include "panes/BarModeData.h"

namespace {

// Range check for both lookups below: a combo without a selection gives -1, which ends up here as
// nullptr.
const CBarModeData::ItemGroup* CategoryOf(int nCategory)
{
    const auto& groups = CBarModeData::GetItemGroups();
    return nCategory >= 0 && nCategory < static_cast<int>(groups.size()) ? &groups[static_cast<size_t>(nCategory)]
                                                                         : nullptr;
}

} // namespace

void FillBarCategoryCombo(CComboBox& combo)
{
    combo.ResetContent();
    for (const CBarModeData::ItemGroup& group : CBarModeData::GetItemGroups())
        combo.AddString(LoadResString(group.nName));
}

void FillBarItemList(CListBox& list, int nCategory)
{
    list.ResetContent();
    const CBarModeData::ItemGroup* pGroup = CategoryOf(nCategory);
    if (pGroup == nullptr)
        return;
    // nEnd is exclusive. AddString returns where the text landed, so the id goes to the right row
    // even in a sorted list.
    for (UINT nID = pGroup->nFirst; nID < pGroup->nEnd; ++nID)
        list.SetItemData(list.AddString(LoadResString(CBarModeData::GetItemTextID(nID))), nID);
}

BOOL IsBarItemNameOf(int nCategory, const CString& strName)
{
    const CBarModeData::ItemGroup* pGroup = CategoryOf(nCategory);
    if (pGroup == nullptr)
        return FALSE;
    for (UINT nID = pGroup->nFirst; nID < pGroup->nEnd; ++nID) {
        if (LoadResString(CBarModeData::GetItemTextID(nID)) == strName)
            return TRUE;
    }
    return FALSE;
}
