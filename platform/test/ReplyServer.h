// A server on this machine that answers every connection, once its request
// is read, with the bytes it was given, as they stand, and closes it: for
// replies no real server would send.
#pragma once

#include <mutex>
#include <string>

namespace zultest {

class CReplyServer {
public:
    // Listens on a free port of 127.0.0.1 for the life of the process.
    CReplyServer();
    CReplyServer(const CReplyServer&) = delete;
    CReplyServer& operator=(const CReplyServer&) = delete;

    void SetReply(const std::string& reply);
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;

private:
    void Serve();

    int m_listen = -1;
    int m_nPort = 0;
    std::mutex m_lock;
    std::string m_reply;
};

} // namespace zultest
