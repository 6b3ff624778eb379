/*
 * Turns the tick pane's sub-window kinds into combo and list box entries, and moves a rotation
 * between the settings and the chosen-item lists. The caption is derived from the kind's number,
 * and the number travels as item data, so the kind is read from there and not from an entry's
 * position.
 */
#include "modesettings/TickKindLists.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "modesettings/ChosenItemLists.h"
#include "modesettings/TickKindOrder.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

constexpr UINT kFirstKindText = 39050;
constexpr int kSystemKinds[] = {38, 39};

} // namespace

UINT TickKindTextID(UINT nKind)
{
    return kFirstKindText + nKind;
}

void FillTickKindCombo(CComboBox& combo, int nLayout, int nKeep)
{
    combo.ResetContent();
    // AddString returns the index where the entry landed, so the data reaches the right entry even
    // in a sorting combo.
    for (int nKind : TickKindsOfLayout(nLayout))
        combo.SetItemData(combo.AddString(LoadResString(TickKindTextID(static_cast<UINT>(nKind)))),
            static_cast<DWORD_PTR>(nKind));
    combo.SetCurSel(-1);
    // nKeep is tried first, then the default; 0 means no kind. Layout 4 with nKeep 2 finds no such
    // entry and selects 3.
    for (int nSelect : {nKeep, DefaultTickKindOf(nLayout)}) {
        for (int i = 0; i < combo.GetCount(); ++i) {
            if (nSelect != 0 && static_cast<int>(combo.GetItemData(i)) == nSelect) {
                combo.SetCurSel(i);
                return;
            }
        }
    }
}

void FillTickRotationKinds(CListBox& list)
{
    const IAppContext* pApp = GetAppContext();
    const BOOL bSystem = pApp != NULL && pApp->IsEditSystemPage();
    list.ResetContent();
    for (int nKind : AllTickKindsInOrder()) {
        if (!bSystem && std::find(std::begin(kSystemKinds), std::end(kSystemKinds), nKind) != std::end(kSystemKinds))
            continue;
        list.SetItemData(list.AddString(LoadResString(TickKindTextID(static_cast<UINT>(nKind)))),
            static_cast<DWORD_PTR>(nKind));
    }
}

void LoadTickRotation(CChosenItemLists& lists, CListBox& available, CTickModeData& data)
{
    // The full list comes first, since RemoveShownItems then takes out what FillChosen has put
    // among the chosen.
    FillTickRotationKinds(available);
    lists.FillChosen(*data.GetRotatePaneIDs(), *data.GetSelectRotatePaneIDs(), TickKindTextID);
    lists.RemoveShownItems();
}

void StoreTickRotation(const CChosenItemLists& lists, CTickModeData& data)
{
    CUIntArray kinds;
    CUIntArray ticked;
    lists.GetChosen(kinds, ticked);
    data.SetRotatePaneIDs(kinds);
    data.SetSelectRotatePaneIDs(ticked);
}
