// The page rotation lists of the user: add, modify, delete and rename them,
// and choose on OK the list the opening main window rotates through.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Edit.h"

class AutoPlayMgr;

#define AUTOPLAYLISTDLG_IDD 214
#define AUTOPLAYLISTDLG_ADD 1101
#define AUTOPLAYLISTDLG_MODIFY 1102
#define AUTOPLAYLISTDLG_DELETE 1103
#define AUTOPLAYLISTDLG_RENAME 1104
#define AUTOPLAYLISTDLG_VIEW 1105
#define AUTOPLAYLISTDLG_LIST 1202
#define AUTOPLAYLISTDLG_NAMEEDIT 1203

class CAutoPlayListDlg : public CDialog {
public:
    CAutoPlayListDlg(AutoPlayMgr* pMgr, int nFrameKey, CWnd* pParent);

    // 0 list view, 1 report view; kept while the program runs.
    static int GetViewMode() { return s_nViewMode; }
    // The message a new name of list nIndex is refused with: 0 when it is
    // taken, -1 when the file-name check refused it (which told the user).
    static UINT CheckRename(const AutoPlayMgr& mgr, int nIndex, const CString& strName, CWnd* pParent);
    // The selected list, -1 with none.
    int GetSelectedList() const;
    // Selects list nIndex of the control, as a click does.
    void SelectList(int nIndex);
    // Renames list nIndex as a finished label edit does; FALSE when refused.
    BOOL RenameList(int nIndex, const CString& strName);
    void FillList();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnModify();
    afx_msg void OnDelete();
    afx_msg void OnRename();
    afx_msg void OnView();
    afx_msg void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNameEditDone();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();
    void InsertItems();
    void ApplyViewMode();
    void EndNameEdit(BOOL bKeep);
    void SaveLists();

    static int s_nViewMode;
    AutoPlayMgr* m_pMgr;
    int m_nFrameKey;
    CListCtrl m_list;
    CImageList m_images;
    CMUIconButton m_buttons[5];
    CEdit m_nameEdit;
    int m_nEditedItem = -1;
};
