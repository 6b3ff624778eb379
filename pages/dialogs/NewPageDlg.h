// The new-page dialog: a page from a pane mode, from one of the user's
// layout files, from a built-in layout, or blank.
#pragma once

#include "pages/dialogs/LayoutListCtrl.h"
#include "pages/dialogs/PageFileDlg.h"

#define NEWPAGEDLG_IDD 201
#define NEWPAGEDLG_SOURCE_MODES 1105
#define NEWPAGEDLG_SOURCE_FILES 1106
#define NEWPAGEDLG_SOURCE_BUILTIN 1107
#define NEWPAGEDLG_BLANK 1109
// To the parent: run the new-page steps for the pane mode in wParam.
#define WM_NEWPAGE_FROM_MODE 1224
#define NEWPAGEDLG_BLANK_NAME "Blank"
// The pane modes' 32 x 32 icons, mode n at n - 1.
#define NEWPAGEDLG_MODEICONS 1055

class CNewPageDlg : public CPageFileDlg {
public:
    explicit CNewPageDlg(CWnd* pParent);

    CString GetName() const { return m_strName; }
    BOOL IsFromStore() const { return s_nSource == 2; }
    static int GetSource() { return s_nSource; }
    static void SetSource(int nSource) { s_nSource = nSource; }
    // Modes 1 to 15, without 14 unless the edition trades (trade type 1 or 2).
    static BOOL IsListedMode(int nMode, int nTradeType);

protected:
    BOOL OnInitDialog() override;
    BOOL NextSource() override;
    void OnOK() override;
    CMUFolderListCtrl& List() override { return m_layouts; }
    void FillList() override;
    void UpdateButtons() override;
    CSize& RememberedSize() override;
    void SetResizeRules() override;
    afx_msg void OnSource(UINT nID);
    afx_msg void OnBlank();
    DECLARE_MESSAGE_MAP()

private:
    void SelectSource(int nSource);

    static int s_nSource;
    static CString s_strLastName;
    CLayoutListCtrl m_layouts;
    CMUIconButton m_sources[3];
    CImageList m_modeIcons;
    CString m_strName;
};
