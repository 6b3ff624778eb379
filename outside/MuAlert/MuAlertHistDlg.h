// The alert library's history window: one row per alert the alert data
// received, newest last, the rows growing while it is open.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

class CMuAlertMgr;
struct CMuAlertHistEntry;

class CMuAlertHistDlg : public CDialog {
public:
    explicit CMuAlertHistDlg(CMuAlertMgr* pMgr);

    void AddRow(const CMuAlertHistEntry& entry);
    int GetRowCount() const { return m_list.GetSafeHwnd() != NULL ? m_list.GetCount() : 0; }

protected:
    BOOL OnInitDialog() override;
    // Closing hides it; the manager keeps the window.
    void OnCancel() override;

private:
    CMuAlertMgr* m_pMgr;
    CListBox m_list;
};
