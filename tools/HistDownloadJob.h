// One schedule group's download on a thread of its own: for every TA entry
// and frequency type the quote data server fetches the symbols' back
// history; progress (0x5A9) and the end (0x5A7) are posted to the owner
// window, and each entry's completion is kept in the registry.
#pragma once

#include "base/Refresher.h"

#include <atomic>

#define WM_HIST_PROGRESS 0x5A9

class CHistSchGroup;

class CHistDownloadJob : public CRefresher {
public:
    explicit CHistDownloadJob(CHistSchGroup* pGroup) : m_pGroup(pGroup) {}
    // Stops a download still running.
    ~CHistDownloadJob() override;

    BOOL Start(CWnd* pOwner) override;
    // The server job is aborted, the thread joined, and 0x5A7 (0, group) posted.
    BOOL Stop() override;
    void Run() override;

    CHistSchGroup* GetGroup() const { return m_pGroup; }

    std::atomic<BOOL> m_bManual { FALSE };
    int m_nExchID = -1;
    int m_nTypeID = -1;
    CString m_strSubType;

private:
    BOOL PostOwner(UINT nMsg, WPARAM wParam, LPARAM lParam) const;

    CHistSchGroup* m_pGroup;
    HWND m_hOwner = NULL;
    std::atomic<void*> m_pHandle { nullptr };
    BOOL m_bStarted = FALSE;
};
