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
    // The login server changed the schedule: while the work runs it stops,
    // the schedule is read again and the work goes on. The text after the
    // application id is not used.
    void ReloadScheduler(const CString& strText);

private:
    BOOL m_bWorking;
};
