// The history-data download scheduler (template 379). The frame manager
// creates the object at start-up; its schedule is read on the first start,
// when the quote feed connects, and its scheduled work runs while the feed
// stays connected.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CHistScheduler;

class CHistScheduleDlg : public CDialog {
public:
    enum { IDD = 379 };
    explicit CHistScheduleDlg(CWnd* pParent);
    ~CHistScheduleDlg() override;

    BOOL StartScheduler();
    void StopScheduler();
    BOOL IsWorking() const { return m_bWorking; }
    // The login server changed the schedule: it is read again, and work that
    // ran goes on with it. The text after the application id is not used.
    void ReloadScheduler(const CString& strText);
    // NULL until the first start.
    CHistScheduler* GetScheduler() const { return m_pScheduler.get(); }

private:
    std::unique_ptr<CHistScheduler> m_pScheduler;
    BOOL m_bWorking;
};
