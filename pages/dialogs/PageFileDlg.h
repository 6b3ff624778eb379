// What the page file dialogs share: a folder list of the user's folders
// with tool buttons to move up, delete, make a folder and rename, the
// display-style button and its stored style, the sizing rules and the size
// each dialog keeps for the rest of the run.
#pragma once

#include "outside/muUI/MUFolderListCtrl.h"
#include "outside/muUI/MUIconButton.h"
#include "pages/dialogs/DropArrowButton.h"
#include "platform/kit/XTResizeDialog.h"

#define PAGEFILEDLG_LIST 1202
#define PAGEFILEDLG_UP 1101
#define PAGEFILEDLG_DELETE 1102
#define PAGEFILEDLG_NEWFOLDER 1103
#define PAGEFILEDLG_RENAME 1104
#define PAGEFILEDLG_NAME 1121
// The display-style menu and its two styles.
#define PAGEFILEDLG_STYLEMENU 11
#define PAGEFILEDLG_STYLE_LIST 10000
#define PAGEFILEDLG_STYLE_DETAIL 10001
// Bitmaps: the tool buttons' 16 x 16 icons, the source buttons' 32 x 32 ones.
#define PAGEFILEDLG_TOOLICONS 51
#define PAGEFILEDLG_SOURCEICONS 52

class CPageFileDlg : public CXTResizeDialog {
public:
    // The stored display style: 0 a plain list, 1 a list with a header.
    static int GetStoredStyle();
    static void SetStoredStyle(int nStyle);
    static int DispStyleOf(int nStored);
    // A source's remembered folder while it is still under the root, else
    // the root, which is remembered from then on.
    static CString KeptFolderUnder(CString& strFolder, const CString& strRoot);

protected:
    // nDisplayButton 0 for a dialog without the display button.
    CPageFileDlg(UINT nIDTemplate, CWnd* pParent, UINT nDisplayButton);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Alt+I moves to the next source.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // FALSE for a dialog of one source.
    virtual BOOL NextSource() { return FALSE; }
    // The dialog's folder list.
    virtual CMUFolderListCtrl& List() = 0;
    // The list of the current source.
    virtual void FillList() = 0;
    virtual void UpdateButtons() = 0;
    // Notifications of the list: an opened file is OK, others refresh the buttons.
    virtual LRESULT OnListNotify(int nCode, LPARAM lData);
    // The size this dialog class keeps for the run.
    virtual CSize& RememberedSize() = 0;
    // The dialog's own sizing rules beside the list's and the bottom buttons'.
    virtual void SetResizeRules();

    // OK while a folder is selected enters it: TRUE when it did.
    BOOL EnterSelectedFolder();
    BOOL HasSelection() { return List().GetSelectedIndex() >= 0; }
    BOOL IsFolderSelected();
    void EnableItem(UINT nID, BOOL bEnable);
    // Source buttons: the 32 x 32 icon nIcon of the source bitmap, with its text.
    void SetUpSourceButton(CMUIconButton& button, UINT nID, int nIcon);
    void CheckSourceButtons(UINT nFirst, UINT nLast, UINT nChecked);

    afx_msg void OnMoveUp();
    afx_msg void OnDeleteItem();
    afx_msg void OnNewFolder();
    afx_msg void OnRenameItem();
    // The display-style menu below its button; the choice is stored unless
    // m_bStoreStyle is cleared.
    void OnDisplayMenu();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    BOOL m_bStoreStyle = TRUE;

private:
    static LRESULT ListNotify(CMUFolderListCtrl* pList, int nCode, LPARAM lData, void* pUser);

    UINT m_nDisplayButton;
    CMUIconButton m_tools[4];
    CDropArrowButton m_display;
};
