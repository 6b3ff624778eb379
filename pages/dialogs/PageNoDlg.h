// The user page numbers 500 to 999 of the page number table, each with the
// name of the page it opens: pages are assigned and cleared here, and OK
// saves the table when it changed.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc.h"

#define PAGENODLG_IDD 206
#define PAGENODLG_ASSIGN 1101
#define PAGENODLG_CLEAR 1102
#define PAGENODLG_HTML 1103
#define PAGENODLG_LIST 1202

class CPageNoDlg : public CXTResizeDialog {
public:
    explicit CPageNoDlg(CWnd* pParent);

    // What Assign does once a page is chosen: the first selected number,
    // 500 with none, opens the address.
    void AssignPage(const CString& strUrl);
    // Every selected number is cleared.
    void ClearSelected();
    BOOL IsModified() const { return m_bModified; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAssign();
    afx_msg void OnClear();
    afx_msg void OnHtml();
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateClear(int nRow);

    CListCtrl m_list;
    CMUIconButton m_assign;
    CMUIconButton m_clear;
    BOOL m_bModified = FALSE;
};
