#include "platform/test/ReplyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace zultest {

CReplyServer::CReplyServer()
{
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(m_listen, 8) != 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("CReplyServer");
        std::abort();
    }
    m_nPort = ntohs(address.sin_port);
    // The server lives as long as the process; its thread is never joined.
    std::thread([this] { Serve(); }).detach();
}

void CReplyServer::SetReply(const std::string& reply)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_reply = reply;
}

std::string CReplyServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_nPort) + path;
}

void CReplyServer::Serve()
{
    for (;;) {
        const int nClient = accept(m_listen, nullptr, nullptr);
        if (nClient < 0)
            continue;
        std::string request;
        char buffer[4096];
        pollfd wait{nClient, POLLIN, 0};
        while (request.find("\r\n\r\n") == std::string::npos && poll(&wait, 1, 1000) > 0) {
            const ssize_t nRead = recv(nClient, buffer, sizeof buffer, 0);
            if (nRead <= 0)
                break;
            request.append(buffer, static_cast<size_t>(nRead));
        }
        std::string reply;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            reply = m_reply;
        }
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t nSent = send(nClient, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (nSent <= 0)
                break;
            sent += static_cast<size_t>(nSent);
        }
        shutdown(nClient, SHUT_RDWR);
        close(nClient);
    }
}

} // namespace zultest
