// One log channel ("MU", "TS"): its folder and file naming, and the one open
// file that every thread's lines of the channel go to.
#pragma once

#include "platform/core/String.h"
#include "platform/kernel/CriticalSection.h"

#include <atomic>
#include <string>

class CMULogChannel {
public:
    explicit CMULogChannel(LPCTSTR lpszChannel);
    ~CMULogChannel();
    CMULogChannel(const CMULogChannel&) = delete;
    CMULogChannel& operator=(const CMULogChannel&) = delete;

    // Binds the channel to a folder; the file opens with the next line.
    BOOL Bind(LPCTSTR lpszFolder, LPCTSTR lpszName, BOOL bDaily, BOOL bThreadId);
    // Closes the file; lines are dropped until the next Bind.
    void Unbind();

    // Writes one whole line; a day change first moves to that day's file.
    void WriteLine(int nLevel, LPCTSTR lpszModule, const std::string& text);

    const CString& GetChannel() const { return m_strChannel; }
    BOOL IsBound();
    // Native path of the file the last line went to; empty before.
    std::string GetFilePath();

    // Set by MULogInit for every channel.
    static std::atomic<long long> s_nMaxFileBytes;
    static std::atomic<BOOL> s_bPurge;
    static std::atomic<int> s_nKeepDays;
    static std::atomic<BOOL> s_bEncrypt;

private:
    std::string FileName(int nDay, int nSeq) const;
    BOOL OpenFor(int nDay);
    void Close();
    void Purge(int nToday);

    CString m_strChannel;
    CCriticalSection m_lock;
    std::string m_folder;
    std::string m_name;
    BOOL m_bBound = FALSE;
    BOOL m_bDaily = TRUE;
    BOOL m_bThreadId = FALSE;
    int m_fd = -1;
    int m_nDay = 0;
    int m_nSeq = 0;
    long long m_size = 0;
    std::string m_path;
};
