// The main window's tool bar: three command numbers of its buttons become
// groups of controls (5001 the symbol-list chooser, 5011 the symbol search,
// 5021 the pane-mode chooser); every other button is the kit's.
#pragma once

#include "platform/kit.h"

#include <memory>

class CBarComboBox;
class CFAPSymbolComboBox;
class CSymbolListComboPair;
class CZULXML;

class CMUToolBar : public CXTPToolBar {
    DECLARE_SERIAL(CMUToolBar)
public:
    CMUToolBar();
    ~CMUToolBar() override;

    // 0 icons only, 1 icons and captions, 2 captions below the icons.
    int GetTextStyle() const { return m_nTextStyle; }
    void SetTextStyle(int nStyle) { m_nTextStyle = nStyle; }

    // After each load of the bar's buttons: the groups' placeholder buttons go.
    virtual BOOL OnControlsLoaded();
    // Before the bar's buttons are replaced.
    virtual void RemoveGroupControls();
    // The main window passes the bar's create-control requests here; FALSE
    // lets the kit make its default control.
    virtual BOOL OnCreateControl(XTP_COMMANDBARS_CREATECONTROL* pCreate);

    CXTPControlComboBoxEditCtrl* GetSearchEditCtrl() const;
    CFAPSymbolComboBox* GetSearchBox() const { return m_bHasSearchGroup ? m_pSearchBox : NULL; }
    BOOL RefillModeCombo();
    // NULL until group 5001 is built.
    CSymbolListComboPair* GetListPicker() const { return m_pListPicker.get(); }
    // The groups of kinds 1 and 3 and the lists of kinds 1 and 6 read again,
    // the choice kept.
    void RefreshSymbolLists();
    // One popup per menu of the configuration's compact set nSet, at most
    // ten, at the bar's left end numbered from 7130, popup i showing menus[i];
    // the bar's earlier ones go first.
    void AddMenuPopups(CMenu menus[10], CZULXML* pXml, int nSet);
    void RemoveMenuPopups();

    BOOL ProcessSpecialKey(XTPSpecialKey key) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    // The quote hub's data notice: kinds 13 and 14 tell that symbol groups changed.
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The bar's own control, tagged with the bar and appended to its end.
    CXTPControl* AddGroupControl(CXTPControl* pControl, int nID);
    void RemoveControlByID(int nID);

    int m_nTextStyle;
    CUIntArray m_arrAsked;

private:
    BOOL BuildListGroup();
    BOOL BuildSearchGroup();
    BOOL BuildModeGroup();
    int TextWidth(LPCTSTR lpszText);

    CXTPControl* m_pListLabel;
    CBarComboBox* m_pGroupCombo;
    CBarComboBox* m_pListCombo;
    BOOL m_bHasListGroup;
    std::unique_ptr<CSymbolListComboPair> m_pListPicker;
    CFAPSymbolComboBox* m_pSearchBox;
    BOOL m_bHasSearchGroup;
    CBarComboBox* m_pModeCombo;
    BOOL m_bHasModeGroup;
};
