// The drop-down list of a bar's combo box: a popup bar whose window is a
// list box, announced like every popup and tracked like a menu.
#pragma once

#include "platform/kit/XTPPopupBar.h"

class CXTPControlComboBox;

class CXTPControlComboBoxList : public CXTPPopupBar {
    DECLARE_DYNCREATE(CXTPControlComboBoxList)
public:
    CXTPControlComboBoxList();

    BOOL Popup(CXTPControl* pControl) override;
    // With bSelectFirst the list's first row is selected.
    virtual BOOL Popup(CXTPControl* pControl, BOOL bSelectFirst);
    // The list window, made hidden; subclasses make their own kind.
    virtual BOOL CreateListBox();
    BOOL OnTrackKey(UINT message, UINT nChar, LPARAM lParam) override;
    CXTPControlComboBox* GetComboBox() const;
    // The list window's selection becomes the combo's, which runs.
    void ChooseSelection();

protected:
    BOOL CreatePopupWindow(CRect rc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int ItemHeight() const { return 18; }
};
