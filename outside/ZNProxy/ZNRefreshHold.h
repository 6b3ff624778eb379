// The test hook that keeps base-data refresh calls waiting, so that a test can
// abort one while it runs, as a dialog does.
#pragma once

#include "platform/core/Types.h"

#include <condition_variable>
#include <mutex>

class CZNRefreshHold {
public:
    static CZNRefreshHold& Get();

    void SetHold(BOOL bHold);
    // Called by a refresh call: FALSE when it was aborted while held.
    BOOL Pass();
    void Abort();
    int GetWaiting();

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    BOOL m_bHold = FALSE;
    int m_nWaiting = 0;
    ULONGLONG m_nAborts = 0;
};
