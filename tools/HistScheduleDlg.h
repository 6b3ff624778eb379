// The history-data download scheduler (template 379), created on first use;
// its scheduled work runs while the quote feed is connected.
#pragma once

#include "platform/mfc.h"

class CHistScheduleDlg : public CDialog {
public:
    enum { IDD = 379 };
    explicit CHistScheduleDlg(CWnd* pParent);

    void ResumeWork() { m_bWorking = TRUE; }
    void StopWork() { m_bWorking = FALSE; }
    BOOL IsWorking() const { return m_bWorking; }

private:
    BOOL m_bWorking;
};
