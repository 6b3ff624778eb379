// Writers of one file they edit (a profile, the price alerts' list) take
// turns from reading it to renaming the new one over it, so that each edits
// what the one before saved: threads of this process by a mutex, processes
// (two instances share mu.ini) by a lock on a file beside it, which outlives
// every writer and so is never replaced under one. Where that file cannot be
// made, neither can a save: the write goes on unlocked and answers as it
// would.
#pragma once

#include <mutex>
#include <string>

class CProfileWriteLock {
public:
    explicit CProfileWriteLock(const std::string& nativePath);
    ~CProfileWriteLock();
    CProfileWriteLock(const CProfileWriteLock&) = delete;
    CProfileWriteLock& operator=(const CProfileWriteLock&) = delete;

private:
    std::lock_guard<std::mutex> m_thread;
    int m_fd = -1;
};
