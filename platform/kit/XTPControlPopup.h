// A control that opens a popup bar: a menu item with a submenu, a menu
// bar's top item, a button with a drop-down, or a split button whose arrow
// opens the popup and whose face runs its command.
#pragma once

#include "platform/kit/XTPControl.h"

class CMenu;
class CXTPCommandBar;
class CXTPPopupBar;

class CXTPControlPopup : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlPopup)
public:
    CXTPControlPopup();
    ~CXTPControlPopup() override;

    // xtpControlPopup, xtpControlButtonPopup or xtpControlSplitButtonPopup.
    void SetType(XTPControlType type) override;
    static CXTPControlPopup* CreateControlPopup(XTPControlType controlType);

    // The popup bar it opens, owned; a menu is turned into a new one.
    CXTPCommandBar* GetCommandBar() const;
    void SetCommandBar(CXTPCommandBar* pBar);
    void SetCommandBar(CMenu* pMenu);

    // Opens or closes the popup beside the control.
    virtual BOOL OnSetPopup(BOOL bPopup);
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void OnLButtonUp(CPoint point) override;
    void OnExecute() override;
    // A split button's arrow part, in bar coordinates.
    CRect GetSplitArrowRect() const;

    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

protected:
    CXTPPopupBar* m_pPopupBar;
};
