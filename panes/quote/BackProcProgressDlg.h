// The progress of the server's back-processing before a quote pane sorts:
// "label: n%" and a cancel button. Modeless, so that the pane keeps taking
// its records while it shows; the pane owns it.
#pragma once

#include "platform/mfc.h"

#define IDD_BACKPROC_PROGRESS 357
#define IDC_BACKPROC_TEXT 1150
// To the owner: wParam 1 when the job is done, 2 when the user cancelled.
#define WM_BACKPROC_REPLY 0x5AA
#define BACKPROC_REPLY_DONE 1
#define BACKPROC_REPLY_CANCELLED 2

class CBackProcProgressDlg : public CDialog {
public:
    explicit CBackProcProgressDlg(CWnd* pOwner);

    // Made on first use; FALSE when the template does not load.
    BOOL Show();
    void SetTotal(int nTotal) { m_nTotal = nTotal; }
    // Done reaching the total tells the owner and closes the dialog.
    void SetDone(int nDone);
    // Hides it; the window stays for the next job.
    void Close();
    BOOL IsShown() const { return m_hWnd != NULL && IsWindowVisible(); }
    // What the dialog shows.
    CString GetText() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CWnd* m_pOwner;
    CString m_strLabel;
    int m_nTotal = 0;
    int m_nDone = 0;
};
