// CCheckListBox: an owner-drawn list box with a check box before each item.
// The check states follow the items as they are added, inserted and deleted;
// item data stays the list box's own.
#pragma once

#include "platform/controls/ButtonControl.h"
#include "platform/mfc/ListBox.h"

#include <vector>

#define CLBN_CHKCHANGE 40

class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)
public:
    CCheckListBox() = default;

    // LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE is required; LBS_HASSTRINGS is added.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

    // BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE or BS_AUTO3STATE.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle();
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex);
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex);

    // The check box's rectangle in an item's rectangle.
    virtual CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox);

    // The item's check box; subclasses draw their own look.
    virtual void DrawCheckBox(HDC hDC, const CRect& rectBox, int nCheck, BOOL bEnabled);
    // Draws the item's text beside its check box; subclasses draw their own.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct CItemState {
        int check = 0;
        bool enabled = true;
    };

    CItemState* StateOf(int nIndex);
    CRect CheckRect(const CRect& rectItem);
    void PreDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The user's toggle: the next state in the style's cycle, and CLBN_CHKCHANGE.
    void Toggle(int nIndex);

    std::vector<CItemState> m_states;
    UINT m_nStyle = BS_AUTOCHECKBOX;
};
