/*
 * Sets up a pair of up and down buttons, greys them to fit the selection and moves a check list
 * entry; no state is kept here, so a page must call UpdateMoveButtons again after a move or a new
 * selection.
 */
#include "modesettings/MoveButtons.h"

#include "base/TextUtil.h"
#include "quotedata/SymbolTextUtil.h"

namespace {

constexpr UINT kButtonBitmap = 55;
constexpr UINT kUpTip = 43615;
constexpr UINT kDownTip = 43616;

} // namespace

void SetUpMoveButtons(CToolTipCtrl& tip, CWnd* pPage, CMUIconButton& up, CMUIconButton& down)
{
    // An existing tip window is reused, so one tooltip control can serve several calls.
    if (tip.GetSafeHwnd() == NULL)
        tip.Create(pPage);
    AddCtrlToolTip(&tip, &up, LoadResString(kUpTip));
    AddCtrlToolTip(&tip, &down, LoadResString(kDownTip));
    up.SetBitmap(kButtonBitmap, 16, 16, 3, RGB(192, 192, 192));
    up.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    down.SetBitmap(kButtonBitmap, 16, 16, 4, RGB(192, 192, 192));
    down.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
}

void UpdateMoveButtons(CWnd* pPage, int nUpID, int nDownID, int nSel, int nCount)
{
    const BOOL bInside = nSel >= 0 && nSel < nCount;
    if (CWnd* pUp = pPage->GetDlgItem(nUpID))
        pUp->EnableWindow(bInside && nSel != 0);
    if (CWnd* pDown = pPage->GetDlgItem(nDownID))
        pDown->EnableWindow(bInside && nSel != nCount - 1);
}

int MoveCheckListEntry(CCheckListBox& list, int nStep)
{
    const int nItem = list.GetCurSel();
    const int nOther = nItem + nStep;
    // With no selection nItem is -1 and a step of 1 would give the valid index 0, so nItem needs
    // its own test.
    if (nItem < 0 || nOther < 0 || nOther >= list.GetCount())
        return -1;
    CString strText;
    list.GetText(nItem, strText);
    const DWORD_PTR nData = list.GetItemData(nItem);
    const int nCheck = list.GetCheck(nItem);
    list.DeleteString(static_cast<UINT>(nItem));
    // The delete has shifted later entries up: in a list of three, moving entry 1 by 1 inserts at
    // 2, which is now the end.
    const int nNew = list.InsertString(nOther, strText);
    list.SetItemData(nNew, nData);
    list.SetCheck(nNew, nCheck);
    list.SetCurSel(nNew);
    return nNew;
}
