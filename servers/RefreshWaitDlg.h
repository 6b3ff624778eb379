// The wait dialog of a refresh: an animation while the worker runs, then
// the result.
#pragma once

#include "outside/muUI/GifAnimation.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#define IDD_REFRESH_WAIT 384
#define IDC_REFRESH_ANIMATION 6549
#define IDC_REFRESH_DONE 6678
#define IDC_REFRESH_CANCEL 6679
#define IDC_REFRESH_STATUS 6680
#define IDC_REFRESH_RESULT 6681

class CRefreshDlg;

class CRefreshWaitDlg : public CDialog {
public:
    // The owner is also the parent window and must outlive the dialog.
    explicit CRefreshWaitDlg(CRefreshDlg* pOwner);
    CXTButton& GetDoneButton() { return m_btnDone; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Report code 2 is ignored; 0 and 1 both end the wait, since the owner's result text tells
    // what was refreshed.
    afx_msg LRESULT OnRefreshDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Not owned; NULL ends the dialog during initialisation.
    CRefreshDlg* m_pOwner;
    CGifAnimation m_animation;
    CXTButton m_btnDone;
    CXTButton m_btnCancel;
};
