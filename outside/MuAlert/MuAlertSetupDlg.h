// The alert library's set-up: the price alerts of one symbol (or of every
// symbol), added and removed, saved to the data folder on OK.
#pragma once

#include "outside/MuAlert/MuAlertConditions.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CMuAlertSetupDlg : public CDialog {
public:
    CMuAlertSetupDlg(LPCTSTR lpszDataFolder, LPCTSTR lpszSymbol, CWnd* pParent);

    const std::vector<CMuAlertCondition>& GetConditions() const { return m_conditions; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();

    CString m_strDataFolder;
    CString m_strSymbol;
    std::vector<CMuAlertCondition> m_conditions;
    // The condition each row of the list shows.
    std::vector<size_t> m_rows;
    CListBox m_list;
};
