// The group editor of a user list: adds, renames, deletes and reorders the
// list's groups and moves symbols between them; OK writes the list back.
#pragma once

#include "outside/muSymbol/SymbolListGroups.h"

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

class CSymbolGroupDlg : public CDialog {
    DECLARE_DYNAMIC(CSymbolGroupDlg)
public:
    CSymbolGroupDlg(const CSymbolListGroups& groups, CWnd* pParent);

    const CSymbolListGroups& GetGroups() const { return m_groups; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnGroupChange();
    afx_msg void OnAdd();
    afx_msg void OnRename();
    afx_msg void OnDelete();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnMoveSymbol();
    DECLARE_MESSAGE_MAP()

private:
    // Row 0 of the group box is the ungrouped head (CSymbolListGroups::kHead).
    int SelectedGroup() const;
    CString NameText() const;
    void FillGroups(int nSelect);
    void FillSymbols();
    void UpdateButtons();
    // A refused name: the message, and the name box keeps the focus.
    void Refuse();

    CSymbolListGroups m_groups;
    CListBox m_listGroups;
    CListBox m_listSymbols;
    CComboBox m_comboTarget;
};
