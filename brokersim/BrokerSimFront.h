// The service's listening side: accepts on 127.0.0.1, speaks TLS when given a
// context, reads each request as raw bytes (so header spelling and order are
// kept) and writes the answer, suffering the answer's fault on the way. It
// holds to its limits: so many connections, so long a head and body, so much
// time for each, and so much for writing an answer.
#pragma once

#include "brokersim/BrokerSimLimits.h"
#include "brokersim/BrokerSimReply.h"
#include "brokersim/BrokerSimRequest.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

// An answer as it goes on the wire.
struct CBrokerSimWire {
    std::string strHead; // status line and headers, ending in the empty line
    std::string strBody;
    CBrokerSimReply::Fault fault = CBrokerSimReply::FaultNone;
    int nFaultBytes = -1;
    int nFaultMs = 0;
};

class CBrokerSimFront {
public:
    typedef std::function<CBrokerSimWire(CBrokerSimRequest&)> Handler;

    explicit CBrokerSimFront(const CBrokerSimLimits& limits);
    ~CBrokerSimFront();
    CBrokerSimFront(const CBrokerSimFront&) = delete;
    CBrokerSimFront& operator=(const CBrokerSimFront&) = delete;

    // Listens on 127.0.0.1 at nPort, 0 taking a port of the system's choice.
    bool Start(SSL_CTX* pTls, Handler handler, int nPort = 0);
    void Stop();
    int GetPort() const { return m_nPort; }

private:
    struct Connection;

    void AcceptLoop();
    // Answers a connection no thread serves, and closes it.
    void RefuseConnection(int nSocket);
    // Cuts the reading of connections past their deadline, until Stop.
    void WatchDeadlines();
    void Serve(Connection* pConnection);
    // Reads one request; false, after any answer the failure gets, when the
    // connection must close.
    bool ReadRequest(Connection* pConnection, CBrokerSimRequest* pRequest);
    bool ReadBody(Connection* pConnection, CBrokerSimRequest* pRequest);
    bool WriteWire(Connection* pConnection, const CBrokerSimWire& wire);
    // Takes room for so many more body bytes of the connection's request;
    // false when the bodies read at once would pass their bound.
    bool Reserve(Connection* pConnection, size_t nBytes);
    // Drops the request and gives back the room its body took.
    void Release(Connection* pConnection, CBrokerSimRequest* pRequest);
    // Waits nMs (until Stop when 0); false when the service stops first.
    bool Pause(int nMs);
    void ReapFinished();
    size_t MaxConnections() const;
    bool AtLimit();

    const CBrokerSimLimits m_limits;
    SSL_CTX* m_pTls = nullptr;
    Handler m_handler;
    int m_nListen = -1;
    int m_nPort = 0;
    std::thread m_acceptThread;
    std::thread m_watchThread;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_bStopping = false;
    std::list<std::unique_ptr<Connection>> m_connections;
    int m_nConnections = 0; // taken since the start
    std::atomic<size_t> m_nBodyBytes { 0 }; // reserved by the requests being read or answered
};
