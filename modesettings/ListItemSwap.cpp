/*
 * Swaps two list entries by reading both before changing either; each delete is followed at once
 * by an insert at the same index, so the other index stays valid.
 */
#include "modesettings/ListItemSwap.h"

void SwapListItems(CListBox& list, int nItem, int nOther)
{
    CString strItem;
    CString strOther;
    list.GetText(nItem, strItem);
    list.GetText(nOther, strOther);
    const DWORD_PTR dwItem = list.GetItemData(nItem);
    const DWORD_PTR dwOther = list.GetItemData(nOther);
    list.DeleteString(static_cast<UINT>(nItem));
    list.InsertString(nItem, strOther);
    list.SetItemData(nItem, dwOther);
    list.DeleteString(static_cast<UINT>(nOther));
    list.InsertString(nOther, strItem);
    list.SetItemData(nOther, dwItem);
    list.SetCurSel(nOther);
}
