// The account list of the match report settings: the chosen accounts in a
// list control, and the account and password edits whose account joins the
// list only once the query server has verified it. One request at a time;
// the add and remove buttons stay locked while it is out.
#pragma once

#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ListCtrl.h"

#define MATCHREPORT_ACCOUNT_LIST 1202
#define MATCHREPORT_ADD_BUTTON 1101
#define MATCHREPORT_REMOVE_BUTTON 1102
#define MATCHREPORT_ACCOUNT_EDIT 1121
#define MATCHREPORT_PASSWORD_EDIT 1122

class CMatchReportAccountEditor {
public:
    CMatchReportAccountEditor();
    ~CMatchReportAccountEditor();
    CMatchReportAccountEditor(const CMatchReportAccountEditor&) = delete;
    CMatchReportAccountEditor& operator=(const CMatchReportAccountEditor&) = delete;

    // The list of pDlg's controls filled with the accounts the login knows
    // as the user's.
    void Init(CWnd* pDlg, const CStringArray& accounts);
    void GetAccounts(CStringArray& accounts);

    // All digits and not 0: seven digits; otherwise as typed.
    static CString NormalizeAccount(const CString& strAccount);
    // The message a verification reply's status (bStatus) or result code shows; 0 none.
    static UINT GetReplyMessage(BOOL bStatus, long nCode);

    void Add();
    void Remove();
    // The query server's answer (0x482); 0 for another request's.
    LRESULT OnReply(WPARAM wParam, LPARAM lParam);
    // Alt+A, Enter, Alt+D and Esc: TRUE when the key was used.
    BOOL PreTranslateMessage(MSG* pMsg);
    void UpdateRemoveButton();
    // The request still out let go, as when its window is going.
    void Cancel();
    BOOL IsWaiting() const { return m_bWaiting; }
    unsigned long GetRequest() const { return m_hRequest; }

private:
    CWnd* Item(UINT nID) const;
    CListCtrl* List();
    CString ShowNormalizedAccount();
    void AddToList(const CString& strAccount);
    void Unlock();
    void Release();

    CWnd* m_pDlg = nullptr;
    CListCtrl m_list;
    CMUIconButton m_add;
    CMUIconButton m_remove;
    CEdit m_account;
    CEdit m_password;
    BOOL m_bWaiting = FALSE;
    VEXParamVerify m_request;
    unsigned long m_hRequest = 0;
};
