// An int that another thread may write while the main thread reads it, each
// under the value's own mutex.
#pragma once

#include "platform/win32.h"

class CGuardedInt {
public:
    explicit CGuardedInt(int nValue = 0);
    ~CGuardedInt();
    CGuardedInt(const CGuardedInt&) = delete;
    CGuardedInt& operator=(const CGuardedInt&) = delete;

    // Waits for the mutex without a time limit.
    int Get() const;
    void Set(int nValue);

private:
    int m_nValue;
    HANDLE m_hMutex;
};
