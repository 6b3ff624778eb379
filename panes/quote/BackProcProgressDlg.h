// The progress of the server's back-processing before a quote pane sorts:
// a bar, "label: n%" and a cancel button. Modeless, so that the pane keeps
// taking its records while it shows; the pane owns it and feeds it.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ProgressCtrl.h"

#define IDD_BACKPROC_PROGRESS 357
#define IDC_BACKPROC_BAR 1262
#define IDC_BACKPROC_TEXT 1141
// To the owner: wParam 1 when the job is done, 2 when the user cancelled.
#define WM_BACKPROC_REPLY 0x5AA
#define BACKPROC_REPLY_DONE 1
#define BACKPROC_REPLY_CANCELLED 2

// Percent done; 0 for a total of 0. The product is taken in 64 bits, as the
// counts come from the server.
int BackProcPercent(int nDone, int nTotal);
// The caption's label (its text before a ":" past the first character, else
// all of it), ": " and the percent, with "%" behind it when bPercentSign.
CString BackProcCaption(const CString& strCaption, int nPercent, BOOL bPercentSign);

class CBackProcProgressDlg : public CDialog {
public:
    explicit CBackProcProgressDlg(CWnd* pOwner);

    // Made on first use; FALSE when the template does not load.
    BOOL Show();
    void SetTotal(int nTotal) { m_nTotal = nTotal; }
    // Done reaching the total tells the owner and closes the dialog.
    void UpdateProgress(int nDone);
    // With bClose hides it; the window stays for the next job.
    void CloseFinished(BOOL bClose);
    BOOL IsShown() const { return m_hWnd != NULL && IsWindowVisible(); }
    CString GetText() const;
    int GetPos() const { return m_wndProgress.m_hWnd != NULL ? m_wndProgress.GetPos() : 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Reply(WPARAM wParam);

    CProgressCtrl m_wndProgress;
    CWnd* m_pOwner;
    int m_nTotal = 0;
};
