#include "outside/MULog/MULog.h"

#include "outside/MULog/MULogChannel.h"
#include "outside/MULog/MULogRedactor.h"
#include "platform/kernel/SingleLock.h"

#include <cstdarg>
#include <memory>
#include <vector>

std::atomic<DWORD> CMULog::s_dwLevels { MULOG_DEFAULT_LEVELS };

namespace {

// Channels live as long as the process, so that a static logger of any
// source file can write at any time; MULogFini only closes their files.
struct ChannelTable {
    CCriticalSection lock;
    std::vector<std::unique_ptr<CMULogChannel>> channels;
    CString defaultFolder;
};

ChannelTable& Table()
{
    static ChannelTable table;
    return table;
}

CMULogChannel* FindChannel(LPCTSTR lpszChannel, BOOL bCreate)
{
    ChannelTable& table = Table();
    CSingleLock lock(&table.lock, TRUE);
    for (auto& channel : table.channels) {
        if (channel->GetChannel().CompareNoCase(lpszChannel) == 0)
            return channel.get();
    }
    if (!bCreate)
        return NULL;
    table.channels.push_back(std::make_unique<CMULogChannel>(lpszChannel));
    CMULogChannel* channel = table.channels.back().get();
    // A channel that nobody bound writes to the folder logging started with.
    if (!table.defaultFolder.IsEmpty())
        channel->Bind(table.defaultFolder, "", TRUE, FALSE);
    return channel;
}

} // namespace

CMULog CMULog::operator()(int nLevel, LPCTSTR lpszModule) const
{
    CMULog line(*this);
    line.m_nLevel = nLevel;
    line.m_lpszModule = lpszModule;
    return line;
}

void CMULog::WriteRaw(LPCTSTR lpszFormat, ...) const
{
    va_list args;
    va_start(args, lpszFormat);
    WriteV(lpszFormat, args);
    va_end(args);
}

void CMULog::WriteV(LPCTSTR lpszFormat, va_list args) const
{
    if (!IsOn() || lpszFormat == NULL)
        return;
    CString formatted;
    formatted.FormatV(lpszFormat, args);
    std::string text(formatted.GetString(), static_cast<size_t>(formatted.GetLength()));
    // Secrets are hidden before the text leaves this function.
    CMULogRedactor::Redact(text);
    FindChannel(m_szChannel, TRUE)->WriteLine(m_nLevel, m_lpszModule, text);
}

BOOL CMULog::storage(LPCTSTR lpszFolder, LPCTSTR lpszChannel, LPCTSTR lpszName, BOOL bDaily, BOOL bThreadId)
{
    if (lpszChannel == NULL || *lpszChannel == '\0')
        return FALSE;
    CString channel(lpszChannel);
    channel = channel.Left(MULOG_CHANNEL_MAX);
    return FindChannel(channel, TRUE)->Bind(lpszFolder, lpszName, bDaily, bThreadId);
}

CString CMULog::GetFilePath(LPCTSTR lpszChannel)
{
    CMULogChannel* channel = FindChannel(lpszChannel, FALSE);
    return channel != NULL ? CString(channel->GetFilePath().c_str()) : CString();
}

BOOL MULogInit(LPCTSTR lpszFolder, int nMaxFileMB, DWORD dwLevels, BOOL bEncrypt, BOOL bPurge, int nKeepDays)
{
    if (lpszFolder == NULL || *lpszFolder == '\0')
        return FALSE;
    CMULogChannel::s_nMaxFileBytes = nMaxFileMB > 0 ? static_cast<long long>(nMaxFileMB) << 20 : 0;
    CMULogChannel::s_bPurge = bPurge;
    CMULogChannel::s_nKeepDays = nKeepDays;
    CMULogChannel::s_bEncrypt = bEncrypt;
    ChannelTable& table = Table();
    {
        CSingleLock lock(&table.lock, TRUE);
        table.defaultFolder = lpszFolder;
        for (auto& channel : table.channels) {
            if (!channel->IsBound())
                channel->Bind(lpszFolder, "", TRUE, FALSE);
        }
    }
    CMULog::s_dwLevels = dwLevels;
    return TRUE;
}

void MULogFini()
{
    ChannelTable& table = Table();
    CSingleLock lock(&table.lock, TRUE);
    table.defaultFolder.Empty();
    for (auto& channel : table.channels)
        channel->Unbind();
    CMULog::s_dwLevels = MULOG_DEFAULT_LEVELS;
}
