// An integer guarded by its own mutex: the stop and state flags that a worker
// and its owner's window thread share. The mutex is a process-local one, as
// cheap as the downloader's once-per-chunk reads want it.
#pragma once

#include "platform/afx.h"

#include <mutex>

class CLockedValue {
public:
    CLockedValue();
    virtual ~CLockedValue();
    CLockedValue(const CLockedValue&) = delete;
    CLockedValue& operator=(const CLockedValue&) = delete;

    void Lock();
    void Unlock();
    void SetValue(int nValue);
    int GetValue();

private:
    int m_nValue;
    std::mutex m_mutex;
};
