#include "platform/user/InstanceChannel.h"

#include "platform/kernel/AsideThread.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/InstanceKey.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A peer's request must be whole this soon after it connects; until then it
// waits on the gathering thread and holds no server thread.
constexpr int kFirstFrameMs = 1000;
constexpr int kReplyTimeoutMs = 1000;
// Requests being answered at once, each on a thread of its own.
constexpr int kMaxServing = 32;
// Connections still gathering their request; beyond this the oldest goes.
constexpr size_t kMaxGathering = 64;
const char kSocketSuffix[] = ".sock";

struct CServer {
    std::mutex lock;
    bool started = false;
    int listenFd = -1;
    pid_t owner = 0;
    std::string path;
    ULONGLONG instance = 0;
    CInstanceChannel::HANDLER handler = nullptr;
    CAsideThread acceptThread;
    std::atomic<int> serving{0};
};

// Never destroyed: connection threads may still run while the process exits.
CServer& Server()
{
    static CServer* server = new CServer;
    return *server;
}

bool FillAddress(const std::string& path, sockaddr_un* address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.size() >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

void Serve(int fd, DWORD peerPid, CChannelFrame request)
{
    CServer& server = Server();
    CChannelFrame reply;
    std::function<void()> after = server.handler(&request, peerPid, &reply);
    if (!reply.Payload().empty())
        reply.Write(fd, kReplyTimeoutMs);
    if (after)
        after();
    close(fd);
    --server.serving;
}

struct CGathering {
    int fd;
    DWORD peerPid;
    Clock::time_point deadline;
    CChannelFrame request;
};

void Dispatch(CGathering* connection)
{
    CServer& server = Server();
    if (server.serving >= kMaxServing) {
        close(connection->fd);
        return;
    }
    ++server.serving;
    std::thread(Serve, connection->fd, connection->peerPid, std::move(connection->request)).detach();
}

// Takes what the peer has sent; false once its request is dispatched or the
// connection closed (a bad frame, the peer gone, or its time up).
bool KeepGathering(CGathering* connection, bool expired)
{
    CChannelFrame::EReceive state = connection->request.ReceiveSome(connection->fd);
    if (state == CChannelFrame::kDone) {
        Dispatch(connection);
        return false;
    }
    if (state == CChannelFrame::kFailed || expired) {
        close(connection->fd);
        return false;
    }
    return true;
}

// Takes every connection waiting; false once the socket is shut down.
bool AcceptWaiting(int listenFd, std::vector<CGathering>* gathering)
{
    for (;;) {
        int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of descriptors: the oldest silent peer makes room.
            if ((errno == EMFILE || errno == ENFILE) && !gathering->empty()) {
                close(gathering->front().fd);
                gathering->erase(gathering->begin());
                continue;
            }
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EMFILE || errno == ENFILE;
        }
        DWORD peerPid = 0;
        if (!CInstanceChannel::IsPeerAllowed(fd, &peerPid)) {
            close(fd);
            continue;
        }
        CGathering connection{fd, peerPid, Clock::now() + std::chrono::milliseconds(kFirstFrameMs), CChannelFrame()};
        // A sender writes its request as soon as it connects: most are whole by now.
        if (!KeepGathering(&connection, false))
            continue;
        if (gathering->size() >= kMaxGathering) {
            close(gathering->front().fd);
            gathering->erase(gathering->begin());
        }
        gathering->push_back(std::move(connection));
    }
}

int MsUntil(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) + 1 : 0;
}

// One thread gathers every connection's request, so that peers that connect
// and say nothing, or trickle, cost a descriptor for a second and no more.
void AcceptLoop(int listenFd)
{
    std::vector<CGathering> gathering;
    std::vector<pollfd> polled;
    for (;;) {
        polled.assign(1, pollfd{listenFd, POLLIN, 0});
        int timeoutMs = -1;
        for (const CGathering& connection : gathering) {
            polled.push_back(pollfd{connection.fd, POLLIN, 0});
            int left = MsUntil(connection.deadline);
            timeoutMs = timeoutMs < 0 ? left : std::min(timeoutMs, left);
        }
        if (poll(polled.data(), polled.size(), timeoutMs) < 0 && errno != EINTR)
            break;
        Clock::time_point now = Clock::now();
        std::vector<CGathering> waiting;
        for (size_t i = 0; i < gathering.size(); ++i) {
            CGathering& connection = gathering[i];
            bool expired = now >= connection.deadline;
            if ((polled[i + 1].revents == 0 && !expired) || KeepGathering(&connection, expired))
                waiting.push_back(std::move(connection));
        }
        gathering = std::move(waiting);
        if ((polled[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
            break;
        if ((polled[0].revents & POLLIN) != 0 && !AcceptWaiting(listenFd, &gathering))
            break;
    }
    for (const CGathering& connection : gathering)
        close(connection.fd);
}

void StopAtExit()
{
    CServer& server = Server();
    std::lock_guard<std::mutex> guard(server.lock);
    if (!server.started || server.owner != getpid())
        return;
    unlink(server.path.c_str());
    shutdown(server.listenFd, SHUT_RDWR);
    if (server.acceptThread.joinable())
        server.acceptThread.join();
    close(server.listenFd);
    server.listenFd = -1;
    server.started = false;
}

ULONGLONG NewInstanceId()
{
    std::random_device source;
    ULONGLONG id = 0;
    while (id == 0)
        id = (static_cast<ULONGLONG>(source()) << 32) ^ source();
    return id;
}

// "<key>-<pid>.sock": the sockets of instances of one program folder.
bool IsSocketName(const char* name, const std::string& key, DWORD* pid)
{
    if (std::strncmp(name, key.c_str(), key.size()) != 0 || name[key.size()] != '-')
        return false;
    name += key.size() + 1;
    const char* end = name;
    while (*end >= '0' && *end <= '9')
        ++end;
    if (end == name || end - name > 10 || std::strcmp(end, kSocketSuffix) != 0)
        return false;
    unsigned long value = std::strtoul(name, nullptr, 10);
    if (value == 0 || value > 0x7FFFFFFFul)
        return false;
    *pid = static_cast<DWORD>(value);
    return true;
}

std::string ShortFolder()
{
    return "/tmp/zulKOR-" + std::to_string(geteuid());
}

struct CSocketPlace {
    std::string folder;
    std::string key;
};

// The folder and key of the sockets by the environment of now. Where the
// longest name (a pid of ten digits) would not fit a socket address, the
// short folder holds them under a key of the folder and program both, so
// that instances of other runtime folders stay apart there too.
CSocketPlace SocketPlace()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && *runtime ? std::string(runtime) + "/zulKOR" : ShortFolder();
    std::string key = ZulInstanceKey();
    size_t longest = folder.size() + 1 + key.size() + 1 + 10 + std::strlen(kSocketSuffix);
    if (longest < sizeof(sockaddr_un::sun_path))
        return {folder, key};
    static std::atomic<bool> s_told{false};
    if (!s_told.exchange(true))
        std::fprintf(stderr, "instance channel: socket names under %s would be too long; they go to %s\n",
            folder.c_str(), ShortFolder().c_str());
    return {ShortFolder(), ZulDigestKey(folder + "\n" + key)};
}

} // namespace

std::string CInstanceChannel::FolderPath()
{
    return SocketPlace().folder;
}

bool CInstanceChannel::PrepareFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ours = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    if (ours && (info.st_mode & 0077) != 0)
        ours = fchmod(fd, 0700) == 0;
    close(fd);
    return ours;
}

bool CInstanceChannel::IsPeerAllowed(int fd, DWORD* peerPid)
{
    ucred credentials;
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    if (credentials.uid != geteuid())
        return false;
    if (peerPid)
        *peerPid = static_cast<DWORD>(credentials.pid);
    return true;
}

bool CInstanceChannel::Start(HANDLER handler)
{
    CServer& server = Server();
    std::lock_guard<std::mutex> guard(server.lock);
    if (server.started && server.owner == getpid())
        return true;
    std::string folder = FolderPath();
    if (!PrepareFolder(folder))
        return false;
    std::string path = SocketPathOf(static_cast<DWORD>(getpid()));
    // Bound under a name nobody scans, made private, and only then given its
    // real name, so no peer sees a socket that is not yet listening.
    std::string pending = folder + "/." + std::to_string(getpid()) + ".new";
    sockaddr_un address;
    if (path.size() >= sizeof address.sun_path || !FillAddress(pending, &address))
        return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    unlink(pending.c_str());
    bool ok = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && chmod(pending.c_str(), 0600) == 0 && listen(fd, 16) == 0
        && rename(pending.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(pending.c_str());
        close(fd);
        return false;
    }
    bool first = server.owner == 0;
    server.listenFd = fd;
    server.owner = getpid();
    server.path = path;
    server.instance = NewInstanceId();
    server.handler = handler;
    server.started = true;
    server.acceptThread = CAsideThread([fd] { AcceptLoop(fd); });
    if (first)
        std::atexit(StopAtExit);
    // Processes that died without removing their socket leave it behind.
    Peers();
    return true;
}

std::string CInstanceChannel::SocketPath()
{
    CServer& server = Server();
    std::lock_guard<std::mutex> guard(server.lock);
    return server.started && server.owner == getpid() ? server.path : std::string();
}

ULONGLONG CInstanceChannel::InstanceId()
{
    CServer& server = Server();
    std::lock_guard<std::mutex> guard(server.lock);
    return server.started && server.owner == getpid() ? server.instance : 0;
}

std::string CInstanceChannel::SocketPathOf(DWORD pid)
{
    CSocketPlace place = SocketPlace();
    return place.folder + "/" + place.key + "-" + std::to_string(pid) + kSocketSuffix;
}

std::vector<CInstanceChannel::CPeer> CInstanceChannel::Peers()
{
    std::vector<std::pair<long long, CPeer>> found;
    CSocketPlace place = SocketPlace();
    const std::string& folder = place.folder;
    if (!PrepareFolder(folder))
        return {};
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return {};
    DWORD self = static_cast<DWORD>(getpid());
    const std::string& key = place.key;
    while (dirent* entry = readdir(dir)) {
        DWORD pid = 0;
        if (!IsSocketName(entry->d_name, key, &pid) || pid == self)
            continue;
        std::string path = folder + "/" + entry->d_name;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            unlink(path.c_str());
            continue;
        }
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        long long born = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        found.push_back({born, CPeer{pid, path}});
    }
    closedir(dir);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.pid < b.second.pid;
    });
    std::vector<CPeer> peers;
    for (auto& entry : found)
        peers.push_back(std::move(entry.second));
    return peers;
}

DWORD CInstanceChannel::Exchange(const std::string& path, const CChannelFrame& request, CChannelFrame* reply,
    int timeoutMs)
{
    sockaddr_un address;
    if (!FillAddress(path, &address))
        return ERROR_INVALID_PARAMETER;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return ERROR_NOT_ENOUGH_MEMORY;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        int error = errno;
        close(fd);
        if (error == ECONNREFUSED)
            unlink(path.c_str());
        return error == EACCES || error == EPERM ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE;
    }
    auto start = std::chrono::steady_clock::now();
    DWORD result = ERROR_SUCCESS;
    if (!IsPeerAllowed(fd, nullptr))
        result = ERROR_ACCESS_DENIED;
    else if (!request.Write(fd, timeoutMs) || !reply->Read(fd, timeoutMs)) {
        auto spent = std::chrono::steady_clock::now() - start;
        bool late = timeoutMs >= 0 && spent >= std::chrono::milliseconds(timeoutMs);
        result = late ? ERROR_TIMEOUT : ERROR_BROKEN_PIPE;
    }
    close(fd);
    return result;
}
