// The order of the tabs of a pane or the pages of a page set: rows move up
// and down or take new names, and OK hands both arrays back in the new order,
// so that number i tells which of the caller's entries now stands at row i.
#pragma once

#include "platform/mfc.h"

#define LISTORDERDLG_IDD 217
#define LISTORDERDLG_LIST 1202
#define LISTORDERDLG_UP 1101
#define LISTORDERDLG_DOWN 1102
#define LISTORDERDLG_RENAME 1103

class CListOrderDlg : public CDialog {
public:
    CListOrderDlg(CStringArray& names, CUIntArray& numbers, CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnUp();
    afx_msg void OnDown();
    // Through the tab name dialog of the parent; a name that is empty or
    // already in the list is refused.
    afx_msg void OnRename();
    afx_msg void OnSelectionChanged();
    DECLARE_MESSAGE_MAP()

private:
    // Rows r and r + 1 change places; row nSelect is then selected.
    void SwapRows(int r, int nSelect);
    void UpdateButtons();
    void Refill();

    CStringArray& m_callerNames;
    CUIntArray& m_callerNumbers;
    CStringArray m_names;
    CUIntArray m_numbers;
    CListBox m_list;
};
