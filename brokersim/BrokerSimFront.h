// The service's listening side: accepts on 127.0.0.1, speaks TLS when given a
// context, reads each request as raw bytes (so header spelling and order are
// kept) and writes the answer, suffering the answer's fault on the way. A
// connection waiting for its next request holds no thread: one loop watches
// them all and hands a connection to a thread once bytes come. It holds to its
// limits: so many requests served at once, so many connections waiting, so
// long a head and body, so much time for each, and so much for writing an
// answer.
#pragma once

#include "brokersim/BrokerSimLimits.h"
#include "brokersim/BrokerSimReply.h"
#include "brokersim/BrokerSimRequest.h"

#include <atomic>
#include <condition_variable>
#include <deque>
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

    // Accepts, hands connections that have bytes to threads and cuts those
    // past their deadlines, until Stop.
    void Loop();
    void AcceptWaiting();
    // Under m_mutex: the loop saw the waiting connection's socket stir.
    void Stirred(Connection* pConnection);
    // Under m_mutex: closes the connections past their time, and cuts the
    // reading and writing of those past their deadline.
    void Expire();
    // Under m_mutex: as many threads as the connections ready for one want, within the limit.
    void StartThreads();
    // A thread's life: the ready connections, one after another.
    void Work();
    // Under m_mutex: closes the connection that waits longest for a request; false when none waits.
    bool DropOldestWaiting();
    // Under m_mutex: closes a connection no thread serves.
    void CloseUnserved(Connection* pConnection);
    void Serve(Connection* pConnection);
    // After an answer: the loop watches the connection for its next request;
    // false when the service stops.
    bool HandBack(Connection* pConnection);
    void Close(Connection* pConnection);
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
    size_t MaxThreads() const;

    const CBrokerSimLimits m_limits;
    SSL_CTX* m_pTls = nullptr;
    Handler m_handler;
    int m_nListen = -1;
    int m_nPort = 0;
    int m_nEpoll = -1;
    int m_nWake = -1; // written by Stop, to end the loop's wait
    std::thread m_loopThread;
    std::mutex m_mutex;
    std::condition_variable m_stopped; // also told when a thread ends
    bool m_bStopping = false;
    std::list<std::unique_ptr<Connection>> m_connections;
    std::list<Connection*> m_waiting; // for their next request, the longest waiting first
    std::deque<Connection*> m_ready; // with bytes, for a thread
    size_t m_nThreads = 0;
    size_t m_nStarting = 0; // threads started that have not yet taken a connection
    int64_t m_nAcceptAgainMs = 0; // out of descriptors with none to give up: accepting waits until then
    int m_nConnections = 0; // taken since the start
    std::atomic<size_t> m_nBodyBytes { 0 }; // reserved by the requests being read or handled
};
