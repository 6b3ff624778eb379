// The history-data download scheduler (template 379). The frame manager
// creates the object at start-up; its schedule is read on the first start,
// when the quote feed connects, and its scheduled downloads run while the
// feed stays connected. Its window, hidden until the user opens it, hears
// of every download's progress and end.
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
    BOOL IsWorking() const;
    // The login server changed the schedule: it is read again, and work that
    // ran goes on with it. The text after the application id is not used.
    void ReloadScheduler(const CString& strText);
    // NULL until the first start.
    CHistScheduler* GetScheduler() const { return m_pScheduler.get(); }

protected:
    afx_msg void OnDestroy();
    // A download ended (wParam 1 done, 0 stopped; lParam its group).
    afx_msg LRESULT OnDownloadEnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDownloadProgress(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CHistScheduler> m_pScheduler;
};
