#include "platform/kernel/ChangeNotification.h"

#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/KernelObject.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace {

const uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

uint32_t MaskOf(DWORD dwFilter)
{
    uint32_t mask = 0;
    if (dwFilter & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME))
        mask |= kNameEvents;
    if (dwFilter & (FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE))
        mask |= IN_MODIFY | IN_CLOSE_WRITE;
    if (dwFilter & FILE_NOTIFY_CHANGE_ATTRIBUTES)
        mask |= IN_ATTRIB;
    return mask;
}

// A name event counts for the filter's side: files or folders.
bool Wanted(uint32_t mask, DWORD dwFilter)
{
    if (mask & kNameEvents) {
        const bool bFolder = (mask & IN_ISDIR) != 0;
        return (dwFilter & (bFolder ? FILE_NOTIFY_CHANGE_DIR_NAME : FILE_NOTIFY_CHANGE_FILE_NAME)) != 0;
    }
    if (mask & (IN_MODIFY | IN_CLOSE_WRITE))
        return (mask & IN_ISDIR) == 0;
    return (mask & IN_ATTRIB) != 0;
}

// The reader thread turns inotify events into the signalled state; the
// stop descriptor ends it when the last handle goes.
class CChangeNotification : public CWaitableObject {
public:
    CChangeNotification(int inotifyFd, int stopFd, bool subtree, DWORD dwFilter)
        : m_fd(inotifyFd), m_stopFd(stopFd), m_subtree(subtree), m_filter(dwFilter)
    {
    }

    ~CChangeNotification() override
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_stopFd, &one, sizeof one);
        if (m_reader.joinable())
            m_reader.join();
        close(m_fd);
        close(m_stopFd);
    }

    bool Watch(const std::string& folder)
    {
        const int wd = inotify_add_watch(m_fd, folder.c_str(), MaskOf(m_filter) | (m_subtree ? IN_CREATE : 0));
        if (wd < 0)
            return false;
        m_folders[wd] = folder;
        if (m_subtree) {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
                if (entry.is_directory(ec) && !entry.is_symlink(ec))
                    Watch(entry.path().string());
        }
        return true;
    }

    void StartReader()
    {
        m_reader = std::thread([this] { Read(); });
    }

    bool IsSignaled(const CWaiter&) const override { return m_signaled; }

    void Rearm()
    {
        std::lock_guard<std::mutex> lock(WaitLock());
        m_signaled = false;
    }

private:
    void Read()
    {
        alignas(struct inotify_event) char buffer[8192];
        for (;;) {
            pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents != 0)
                return;
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            bool bChanged = false;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
                if (m_subtree && (event->mask & IN_CREATE) && (event->mask & IN_ISDIR) && event->len > 0) {
                    auto it = m_folders.find(event->wd);
                    if (it != m_folders.end())
                        Watch(it->second + "/" + event->name);
                }
                bChanged = bChanged || Wanted(event->mask, m_filter);
            }
            if (bChanged) {
                std::lock_guard<std::mutex> lock(WaitLock());
                m_signaled = true;
                WakeWaiters();
            }
        }
    }

    int m_fd;
    int m_stopFd;
    bool m_subtree;
    DWORD m_filter;
    // The reader's alone once it runs.
    std::map<int, std::string> m_folders;
    std::thread m_reader;
    bool m_signaled = false;
};

} // namespace

HANDLE FindFirstChangeNotification(LPCTSTR lpPathName, BOOL bWatchSubtree, DWORD dwNotifyFilter)
{
    if (MaskOf(dwNotifyFilter) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string folder = ZulNativePath(lpPathName != NULL ? lpPathName : "");
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const int stopFd = eventfd(0, EFD_CLOEXEC);
    if (fd < 0 || stopFd < 0) {
        if (fd >= 0)
            close(fd);
        if (stopFd >= 0)
            close(stopFd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<CChangeNotification>(fd, stopFd, bWatchSubtree != FALSE, dwNotifyFilter);
    if (!object->Watch(folder)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    object->StartReader();
    return AddKernelHandle(object);
}

BOOL FindNextChangeNotification(HANDLE hChangeHandle)
{
    std::shared_ptr<CChangeNotification> object = GetKernelObjectOf<CChangeNotification>(hChangeHandle);
    if (!object)
        return FALSE;
    object->Rearm();
    return TRUE;
}

BOOL FindCloseChangeNotification(HANDLE hChangeHandle)
{
    if (!GetKernelObjectOf<CChangeNotification>(hChangeHandle))
        return FALSE;
    return CloseHandle(hChangeHandle);
}
