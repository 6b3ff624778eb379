// A named instance that any process of the user with the same program folder
// can see: every holder keeps a shared flock on a lock file named after it and
// the folder's key (platform/kernel/InstanceKey.h), in $XDG_RUNTIME_DIR/zulKOR,
// or in a private /tmp/zulKOR-<uid> when that variable is unset. Another holder
// is running exactly while an exclusive lock cannot be had. Like a named
// mutex, the name lives while any holder does, the first included.
#pragma once

#include "platform/afx.h"

#include <string>

class CSingleInstance {
public:
    CSingleInstance() = default;
    explicit CSingleInstance(LPCTSTR lpszName);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // Drops a held name and takes the new one. FALSE, with the error set,
    // when the lock folder or file cannot be used safely.
    BOOL SetInstanceName(LPCTSTR lpszName);
    // Whether another holder had the name when this one took it.
    BOOL IsAnotherInstanceRunning() const { return m_bOtherRunning; }

    // The folder of the lock files, made when missing; empty when it is not
    // a private folder of ours.
    static std::string GetLockFolder();

private:
    void Release();

    int m_fd = -1;
    BOOL m_bOtherRunning = FALSE;
};
