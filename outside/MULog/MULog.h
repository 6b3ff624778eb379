// CMULog: the stream logger. Each source file holds a static instance of a
// channel and writes a line through it at a level:
//     static const CMULog s_log;
//     s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::Download() - [%s]", "End");
// A line whose level is off costs one load and compare: no lock, no format.
#pragma once

#include "outside/MULog/MULogConstants.h"
#include "platform/core/String.h"

#include <atomic>
#include <cstdarg>

class CMULog {
public:
    // Constant-initialised, so a static logger works from any static's constructor.
    explicit constexpr CMULog(LPCTSTR lpszChannel = MULOG_CHANNEL_MU)
        : m_szChannel {}
    {
        LPCTSTR channel = lpszChannel != NULL && *lpszChannel != '\0' ? lpszChannel : MULOG_CHANNEL_MU;
        for (int i = 0; i < MULOG_CHANNEL_MAX && channel[i] != '\0'; ++i)
            m_szChannel[i] = channel[i];
    }

    // The same channel at a level, with an optional module name shown before
    // the text; the copy lives for the statement that writes through it.
    CMULog operator()(int nLevel, LPCTSTR lpszModule = NULL) const;

    BOOL IsOn() const { return (static_cast<DWORD>(m_nLevel) & s_dwLevels.load(std::memory_order_relaxed)) != 0; }

    template <class... Args>
    void Write(LPCTSTR lpszFormat, const Args&... args) const
    {
        if (IsOn())
            WriteRaw(lpszFormat, zul_detail::FormatArg(args)...);
    }
    void WriteV(LPCTSTR lpszFormat, va_list args) const;

    int GetLevel() const { return m_nLevel; }
    LPCTSTR GetChannel() const { return m_szChannel; }

    // Binds a channel to its folder. Files are named after the channel and the
    // day ("MU20261219.log"); lpszName is the tag of lines that name no
    // module; bDaily starts a file a day; bThreadId marks each line with the
    // writing thread.
    static BOOL storage(LPCTSTR lpszFolder, LPCTSTR lpszChannel, LPCTSTR lpszName, BOOL bDaily, BOOL bThreadId);

    // Native path of the channel's current file; empty before its first line.
    static CString GetFilePath(LPCTSTR lpszChannel);

private:
    friend BOOL MULogInit(LPCTSTR, int, DWORD, BOOL, BOOL, int);
    friend void MULogFini();

    void WriteRaw(LPCTSTR lpszFormat, ...) const;

    static std::atomic<DWORD> s_dwLevels;

    char m_szChannel[MULOG_CHANNEL_MAX + 1];
    int m_nLevel = MULOG_LEVEL_TRACE;
    LPCTSTR m_lpszModule = NULL;
};

// Starts logging: lpszFolder is where channels without a storage call of
// their own go; nMaxFileMB caps a file (0: no cap), after which the day goes
// on in a numbered file; dwLevels is the mask of levels on. bPurge deletes a
// channel's daily files older than nKeepDays. bEncrypt encrypts each line's
// text (CMULogCipher); files are readable by their owner only either way.
BOOL MULogInit(LPCTSTR lpszFolder, int nMaxFileMB, DWORD dwLevels, BOOL bEncrypt, BOOL bPurge, int nKeepDays);
// Closes every file; later lines are dropped until logging starts again.
void MULogFini();
