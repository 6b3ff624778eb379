// The column-set editor: fields picked by field group onto up to three lines
// of a column, the columns ordered and removed, the set's name and cycle time.
#pragma once

#include "outside/muTitle/MUTitle.h"

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CMUTitleMgr;

class CTitleEditDlg : public CDialog {
    DECLARE_DYNAMIC(CTitleEditDlg)
public:
    CTitleEditDlg(const CMUTitleMgr& mgr, const CMUTitle& title, CWnd* pParent);

    // The edited title, under the id it was opened with.
    const CMUTitle& GetTitle() const { return m_title; }

    // The lines' field names of a column, joined by " / ".
    static CString ColumnText(const CMUTitleMgr& mgr, const MUTitleField& column);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnGroupChange();
    afx_msg void OnAdd();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnDelete();
    afx_msg void OnColumnChange();
    DECLARE_MESSAGE_MAP()

private:
    void FillColumns(int nSelect);
    void UpdateButtons();
    void MoveColumn(int nBy);

    const CMUTitleMgr& m_mgr;
    CMUTitle m_title;
    std::vector<MUTitleField> m_columns;
    CComboBox m_comboGroups;
    CListBox m_listFields;
    CComboBox m_comboLine;
    CListBox m_listColumns;
};
