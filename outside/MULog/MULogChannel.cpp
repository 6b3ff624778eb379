#include "outside/MULog/MULogChannel.h"

#include "outside/MULog/MULogCipher.h"
#include "outside/MULog/MULogConstants.h"

#include "platform/core/Clock.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"
#include "platform/core/Time.h"
#include "platform/kernel/SingleLock.h"
#include "platform/kernel/Thread.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<long long> CMULogChannel::s_nMaxFileBytes { 0 };
std::atomic<BOOL> CMULogChannel::s_bPurge { FALSE };
std::atomic<int> CMULogChannel::s_nKeepDays { 0 };
std::atomic<BOOL> CMULogChannel::s_bEncrypt { FALSE };

namespace {

// Names end up in file names: nothing that could leave the folder.
std::string SafeNameText(LPCTSTR text)
{
    std::string out;
    for (const char* p = text != NULL ? text : ""; *p != '\0'; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        out += (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<'
                   || c == '>' || c == '|')
            ? '_'
            : static_cast<char>(c);
    }
    if (out == "." || out == "..")
        out = "_";
    return out;
}

int DayOf(const CTime& time)
{
    return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

// The day nDays before nDay (both yyyymmdd), through the calendar.
int DaysBefore(int nDay, int nDays)
{
    CTime day(nDay / 10000, nDay / 100 % 100, nDay % 100, 12, 0, 0);
    return DayOf(day - CTimeSpan(nDays, 0, 0, 0));
}

long long FileSize(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

bool WriteAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

CMULogChannel::CMULogChannel(LPCTSTR lpszChannel)
    : m_strChannel(lpszChannel)
{
}

CMULogChannel::~CMULogChannel()
{
    Close();
}

BOOL CMULogChannel::Bind(LPCTSTR lpszFolder, LPCTSTR lpszName, BOOL bDaily, BOOL bThreadId)
{
    if (lpszFolder == NULL || *lpszFolder == '\0')
        return FALSE;
    CSingleLock lock(&m_lock, TRUE);
    Close();
    m_folder = ZulNativePath(lpszFolder);
    m_name = SafeNameText(lpszName);
    m_bDaily = bDaily;
    m_bThreadId = bThreadId;
    m_bBound = TRUE;
    m_nDay = 0;
    return TRUE;
}

void CMULogChannel::Unbind()
{
    CSingleLock lock(&m_lock, TRUE);
    Close();
    m_bBound = FALSE;
}

BOOL CMULogChannel::IsBound()
{
    CSingleLock lock(&m_lock, TRUE);
    return m_bBound;
}

std::string CMULogChannel::GetFilePath()
{
    CSingleLock lock(&m_lock, TRUE);
    return m_path;
}

// "MU20261219.log": the channel and the day, as the log viewer looks for it;
// a day past the size cap goes on in "MU20261219_1.log".
std::string CMULogChannel::FileName(int nDay, int nSeq) const
{
    std::string name = SafeNameText(m_strChannel);
    if (m_bDaily)
        name += std::to_string(nDay);
    if (nSeq > 0)
        name += "_" + std::to_string(nSeq);
    return name + ".log";
}

void CMULogChannel::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

BOOL CMULogChannel::OpenFor(int nDay)
{
    Close();
    if (!ZulCreateFolderTree(ZulWindowsPath(m_folder)))
        return FALSE;
    if (m_bDaily && s_bPurge.load())
        Purge(nDay);
    long long cap = s_nMaxFileBytes.load();
    // Continue the day in the first file that still has room.
    int nSeq = 0;
    std::string path = m_folder + "/" + FileName(nDay, nSeq);
    while (cap > 0 && FileSize(path) >= cap)
        path = m_folder + "/" + FileName(nDay, ++nSeq);
    // Owner only: lines may hold account numbers and order details.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return FALSE;
    ::fchmod(fd, 0600);
    m_fd = fd;
    m_nDay = nDay;
    m_nSeq = nSeq;
    m_size = FileSize(path);
    m_path = path;
    return TRUE;
}

// Deletes this channel's daily files whose date lies more than the kept
// number of days before today; other files in the folder are not touched.
void CMULogChannel::Purge(int nToday)
{
    int nKeepDays = s_nKeepDays.load();
    if (nKeepDays <= 0)
        return;
    int nOldest = DaysBefore(nToday, nKeepDays);
    std::string prefix = FileName(0, 0);
    prefix.resize(prefix.size() - std::strlen("0.log"));
    DIR* dir = ::opendir(m_folder.c_str());
    if (dir == NULL)
        return;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() < prefix.size() + 8 + 4 || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - 4, 4, ".log") != 0)
            continue;
        std::string date = name.substr(prefix.size(), 8);
        if (date.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string rest = name.substr(prefix.size() + 8, name.size() - prefix.size() - 12);
        if (!rest.empty() && (rest[0] != '_' || rest.find_first_not_of("0123456789", 1) != std::string::npos))
            continue;
        if (std::atoi(date.c_str()) < nOldest)
            ::unlink((m_folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

namespace {

LPCTSTR LevelName(int nLevel)
{
    switch (nLevel) {
    case MULOG_LEVEL_ERROR:
        return "ERROR";
    // The steps are on by the default mask and the summaries off, so the
    // steps are what a viewer shows of a day at its start level.
    case MULOG_LEVEL_TRACE:
        return "INFO";
    case MULOG_LEVEL_SUMMARY:
        return "DEBUG";
    default:
        return "WARN";
    }
}

// The tag is the line's first word: blanks would shift the viewer's columns.
std::string TagText(LPCTSTR lpszModule, const std::string& name, const CString& channel)
{
    std::string tag = lpszModule != NULL && *lpszModule != '\0' ? lpszModule : name.empty() ? channel.GetString() : name;
    for (char& c : tag) {
        if (static_cast<unsigned char>(c) <= ' ')
            c = '_';
    }
    return tag;
}

} // namespace

// A line is "tag time level text", the three words the log viewer splits off.
void CMULogChannel::WriteLine(int nLevel, LPCTSTR lpszModule, const std::string& text)
{
    LONGLONG micros = CProcessClock::WallMicros();
    CTime now(static_cast<time_t>(micros / 1000000));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, " %02d:%02d:%02d.%03d ", now.GetHour(), now.GetMinute(), now.GetSecond(),
        static_cast<int>(micros / 1000 % 1000));
    int nDay = DayOf(now);
    CSingleLock lock(&m_lock, TRUE);
    if (!m_bBound)
        return;
    std::string body;
    if (m_bThreadId)
        body += "[" + std::to_string(GetCurrentThreadId()) + "] ";
    // A text's own line breaks continue the line indented, so that no text
    // can pass for a line of its own.
    size_t end = text.find_last_not_of("\r\n");
    for (size_t i = 0; end != std::string::npos && i <= end; ++i) {
        if (text[i] == '\n')
            body += "\n\t";
        else if (text[i] != '\r')
            body += text[i];
    }
    // Asked to encrypt and unable to: the text is left out rather than written in the clear.
    if (s_bEncrypt.load() && !CMULogCipher::EncryptText(body))
        body = "(text left out: no log key)";
    std::string line = TagText(lpszModule, m_name, m_strChannel) + stamp + LevelName(nLevel) + " " + body + "\n";

    long long cap = s_nMaxFileBytes.load();
    bool full = cap > 0 && m_size >= cap;
    if (m_fd < 0 || (m_bDaily && nDay != m_nDay) || full) {
        if (!OpenFor(nDay))
            return;
    }
    // One write per line with O_APPEND: lines of other writers of the same
    // file, in this process or another, never land inside it.
    if (WriteAll(m_fd, line.data(), line.size()))
        m_size += static_cast<long long>(line.size());
}
