// Editing a quote pane's own symbol list on its cursor row: the cursor row's
// symbol, a symbol typed by code (or found through the symbol search), and
// buttons that move the cursor, delete, move, insert, add and replace. The
// pane does every change; the dialog resolves the typed symbol and keeps its
// buttons in step with the cursor.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"

#include <memory>

class CQuotePaneWnd;

#define IDD_SYMBOL_LIST_EDIT 350
#define IDC_LIST_EDIT_CURSOR_UP 1101
#define IDC_LIST_EDIT_CURSOR_DOWN 1102
#define IDC_LIST_EDIT_DELETE 1103
#define IDC_LIST_EDIT_MOVE_UP 1104
#define IDC_LIST_EDIT_MOVE_DOWN 1105
#define IDC_LIST_EDIT_SEARCH 1106
#define IDC_LIST_EDIT_INSERT 1107
#define IDC_LIST_EDIT_ADD 1108
#define IDC_LIST_EDIT_REPLACE 1109
#define IDC_LIST_EDIT_CURRENT 1121
#define IDC_LIST_EDIT_ENTERED 1122

class CSymbolListEditDlg : public CDialog {
public:
    // The picture buttons 1101 to 1109.
    static constexpr size_t kButtonCount = 9;

    CSymbolListEditDlg(const CString& strCurrent, BYTE bAtTop, BYTE bAtBottom, CQuotePaneWnd* pPane);
    ~CSymbolListEditDlg() override;

    const CString& GetCurrentSymbol() const { return m_strCurrent; }
    const CString& GetEnteredSymbol() const { return m_strEntered; }
    BOOL IsAtTop() const { return m_bAtTop != 0; }
    BOOL IsAtBottom() const { return m_bAtBottom != 0; }

    // "code name"; a default exchange's code without its exchange.
    static CString DisplayText(const CString& strCode, const CString& strName, BOOL bDefaultExchange);
    // The typed text up to its first blank after the first character, trimmed.
    static CString TypedCode(const CString& strTyped);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnCursorUp();
    afx_msg void OnCursorDown();
    afx_msg void OnDelete();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnSearch();
    afx_msg void OnInsert();
    afx_msg void OnAdd();
    afx_msg void OnReplace();
    afx_msg void OnEnteredKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    using RowStep = void (CQuotePaneWnd::*)(CString&, BYTE&, BYTE&);
    using EnteredStep = void (CQuotePaneWnd::*)(CString&, CString&, BYTE&, BYTE&);
    void RunRowStep(RowStep pfnStep);
    void PutEntered(EnteredStep pfnStep);
    // Resolves edit 1122 into the entered symbol; pFound tells whether it
    // needed no search. FALSE when nothing resolved (a search cancelled).
    BOOL ResolveTyped(BOOL bSearch, BOOL* pFound);
    void UpdateButtons();
    void RefreshCurrent();
    void AfterEdit(BOOL bEmptyEntered);
    void EnableButton(UINT nID, BOOL bEnable);
    BOOL LookUpDisplay(const CString& strCode, CString* pDisplay);

    CQuotePaneWnd* m_pPane;
    CString m_strCurrent;
    BYTE m_bAtTop;
    BYTE m_bAtBottom;
    CString m_strEntered;
    CString m_strCurrentDisplay;
    CString m_strEnteredDisplay;
    std::unique_ptr<CToolTipCtrl> m_pTip;
    CMUIconButton m_buttons[kButtonCount];
};
