// The channel between instances of the program run by one user: each process
// with windows listens on its own Unix socket, <key>-<pid>.sock, in a folder
// only that user can enter. The key is the program folder's (InstanceKey.h):
// instances of other folders are never seen. Requests are one frame each way
// per connection.
#pragma once

#include "platform/user/ChannelFrame.h"

#include <functional>
#include <string>
#include <vector>

class CInstanceChannel {
public:
    // Answers one request on a server thread; a reply left empty closes the
    // connection without an answer. What it returns runs once the reply is written.
    typedef std::function<void()> (*HANDLER)(CChannelFrame* request, DWORD peerPid, CChannelFrame* reply);

    struct CPeer {
        DWORD pid;
        std::string path;
    };

    // $XDG_RUNTIME_DIR/zulKOR, or /tmp/zulKOR-<uid> where the runtime folder
    // is not set (as for root on some systems) or so long that a socket's
    // name would not fit its address (said once on stderr).
    static std::string FolderPath();
    // Makes the folder 0700, or accepts an existing one only when it is a real
    // folder (not a symlink) owned by this user; a looser mode is tightened.
    static bool PrepareFolder(const std::string& path);
    // True when the process at the other end runs as this user.
    static bool IsPeerAllowed(int fd, DWORD* peerPid);

    // Starts this process's server once; later calls only report whether it runs.
    static bool Start(HANDLER handler);
    // This process's socket, named by the key it started with.
    static std::string SocketPath();
    // A random value of this run of the server, 0 while none runs: a later
    // process that gets the same pid has another.
    static ULONGLONG InstanceId();
    // The socket of process pid in the program folder of now.
    static std::string SocketPathOf(DWORD pid);

    // The other instances of the program folder, oldest first. Sockets left
    // by processes that are gone are removed on the way.
    static std::vector<CPeer> Peers();
    // One request and its reply; a Win32 error code. A socket nobody listens on
    // is stale and is removed.
    static DWORD Exchange(const std::string& path, const CChannelFrame& request, CChannelFrame* reply,
        int timeoutMs);
};
