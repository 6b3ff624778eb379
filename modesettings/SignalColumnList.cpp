/*
 * Turns a stored column order into a check list and back. Each entry carries its column number as
 * item data, so the entries can be rearranged between filling and collecting without losing track
 * of which column they mean.
 */
#include "modesettings/SignalColumnList.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"

namespace {

constexpr UINT kFirstChosenKind = 2;
constexpr UINT kLastChosenKind = 6;
constexpr UINT kLastKind = 7;
constexpr UINT kKindTextBase = 60064;

bool Contains(const CUIntArray& values, UINT nValue)
{
    for (int i = 0; i < values.GetSize(); ++i)
        if (values[i] == nValue)
            return true;
    return false;
}

} // namespace

void FillSignalColumnList(CCheckListBox& list, const CUIntArray& order, const CUIntArray& chosen)
{
    list.ResetContent();
    // At most eight entries are read, and the fixed columns are skipped: 0, 1, 4, 2, 3, 6, 5, 7
    // lists 4, 2, 3, 6, 5.
    for (int i = 0; i < order.GetSize() && i <= static_cast<int>(kLastKind); ++i) {
        const UINT nKind = order[i];
        if (nKind < kFirstChosenKind || nKind > kLastChosenKind)
            continue;
        const int nItem = list.AddString(LoadResString(kKindTextBase + nKind));
        list.SetItemData(nItem, nKind);
        list.SetCheck(nItem, Contains(chosen, nKind) ? 1 : 0);
    }
    // An empty list gives -1, which clears the selection.
    list.SetCurSel(list.GetCount() - 1);
}

void CollectSignalColumns(CCheckListBox& list, CUIntArray& order, CUIntArray& chosen)
{
    order.RemoveAll();
    chosen.RemoveAll();
    order.Add(0);
    order.Add(1);
    for (int i = 0; i < list.GetCount(); ++i) {
        const auto nKind = static_cast<UINT>(list.GetItemData(i));
        order.Add(nKind);
        if (list.GetCheck(i))
            chosen.Add(nKind);
    }
    order.Add(kLastKind);
    // Five listed columns and three fixed ones make 8. With four listed the size is 7, and the
    // order is reset while the ticked columns stay as collected.
    if (order.GetSize() != static_cast<int>(kLastKind) + 1) {
        order.RemoveAll();
        for (UINT nKind = 0; nKind <= kLastKind; ++nKind)
            order.Add(nKind);
    }
}
