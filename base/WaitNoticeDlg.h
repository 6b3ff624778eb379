// CWaitNoticeDlg: a modeless notice the owner shows while it does a long
// piece of work on its own thread, and removes when the work is done.
#pragma once

#include "platform/mfc.h"

#define WAITNOTICEDLG_IDD 26081

class CWaitNoticeDlg : public CDialog {
public:
    explicit CWaitNoticeDlg(CWnd* pOwner);

    // Created over the owner, shown and painted at once.
    BOOL Show();

protected:
    BOOL OnInitDialog() override;

private:
    CWnd* m_pOwner;
};
