// The query-server login and password panel: the account report views hold
// it in login mode, the password page in change mode. It sends the request
// to the query server, waits for its answer (VEX_WM_NOTIFY) and tells the
// outcome in a message box; a login that succeeds is kept with the main
// window, in memory only, and posted to the parent as
// WM_QUERYLOGIN_SUCCEEDED.
#pragma once

#include "base/FontSetting.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "platform/mfc.h"
#include "platform/mfc/Static.h"
#include "trade/reports/QueryLoginButton.h"
#include "trade/reports/QueryLoginEdit.h"

#define WM_QUERYLOGIN_REFOCUS 0x5F6
#define WM_QUERYLOGIN_CANCEL 0x5F7
#define WM_QUERYLOGIN_SUCCEEDED 0x5F8
#define WM_QUERYLOGIN_INVALIDATE 0x609
#define WM_QUERYLOGIN_COLORSCHEME 0x60B

#define IDC_QUERYLOGIN_SEND 1101
#define IDC_QUERYLOGIN_CANCEL 1102
#define IDC_QUERYLOGIN_CLEAR 1103
#define IDC_QUERYLOGIN_ACCOUNT 1121
#define IDC_QUERYLOGIN_PASSWORD 1122
#define IDC_QUERYLOGIN_NEWPASSWORD 1123
#define IDC_QUERYLOGIN_CONFIRM 1124
#define IDC_QUERYLOGIN_FRAME1 1141
#define ID_QUERYLOGIN_ESCAPE 6490

class IMainWindow;

class CQueryLoginPanel : public CWnd {
public:
    enum Mode { Login = 0, ChangePassword = 1 };
    enum Field { AccountField = 1, PasswordField, NewPasswordField, ConfirmField, SendButton, CancelButton, ClearButton };

    CQueryLoginPanel();

    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    void SetTitle(CString strTitle);
    void ClearFields();
    void ClearTexts();

    void SetTyped() { m_bTyped = TRUE; }
    BOOL IsPending() const { return m_bPending; }
    int GetCurrentField() const { return m_nField; }
    // n 0 keeps the current entry field; a button current gives the account.
    void SetFieldFocus(int n);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnAccountChange();
    afx_msg void OnSend();
    afx_msg void OnCancelButton();
    afx_msg void OnClear();
    afx_msg void OnEscape();
    afx_msg void OnFieldKillFocus(UINT nID);
    afx_msg LRESULT OnColorScheme(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInvalidateMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVexResult(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Entry field i (1 to 4) and its frame, button i (5 to 7).
    CQueryLoginEdit& Edit(int nField) { return m_edits[nField - AccountField]; }
    CWnd* FieldWindow(int nField);
    int FieldOf(HWND hWnd);
    void ReadFields();
    void SendLogin(const CString& strPassword);
    void SendChange();
    void StartPending(const CString& strStatus);
    void EndPending(int nFocus);
    void EnableButtons(BOOL bEnable);
    void RecalcLayout();
    void ShowMessage(UINT nID);
    void NextField(BOOL bBack);
    void LoadLabels();
    IMainWindow* GetMainFrame();

    CQueryLoginButton m_buttons[3];
    CQueryLoginEdit m_edits[4];
    CStatic m_frames[4];
    CFontSetting m_font;
    CString m_strTitle;
    CString m_strHeading;
    CString m_strLabels[4];
    CString m_strAccount;
    CString m_strPassword;
    CString m_strNewPassword;
    CString m_strConfirm;
    CRect m_rcTitle;
    CRect m_rcLabels[4];
    CRect m_rcText;
    CRect m_rcButtons;
    int m_nMode = Login;
    VEXParamVerify m_verify;
    VEXParamChangePwd m_change;
    unsigned long m_hQuery = 0;
    BOOL m_bTyped = FALSE;
    BOOL m_bPending = FALSE;
    int m_nField = AccountField;
    // What the last login sent, kept with the main window on success.
    CString m_strSentPassword;
};
