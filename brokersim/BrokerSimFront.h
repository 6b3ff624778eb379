// The service's listening side: accepts on 127.0.0.1, speaks TLS when given a
// context, reads each request as raw bytes (so header spelling and order are
// kept) and writes the answer, suffering the answer's fault on the way. A
// read or a write that makes no progress holds no thread: one loop does every
// handshake, read and write on every connection, and a thread serves only a
// complete request. It holds to its limits: so many requests served at once,
// so many connections waiting, so long a head and body, so much time for
// each, and so much for writing an answer.
#pragma once

#include "brokersim/BrokerSimFrontConnection.h"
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
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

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
    typedef CBrokerSimFrontConnection Connection;
    // A thread's answer, for the loop to write.
    struct Answered {
        Connection* pConnection;
        std::deque<CBrokerSimFrontConnection::Piece> pieces;
        bool bClose;
    };
    enum Framed { FramedMore, FramedComplete, FramedRefused };
    enum Step { StepOn, StepWait, StepClose };

    // Everything but the serving of a complete request, until Stop.
    void Loop();
    // Ends the loop's wait.
    void Wake();
    // How often the loop looks for connections past their deadlines.
    int64_t TickMs() const;
    void AcceptWaiting();
    // Takes the connection as far as its bytes, its answer and its
    // phase let it, then watches it for what it waits for, or closes it.
    void Pump(Connection* pConnection);
    Step StepOf(Connection* pConnection);
    // Registers what the connection waits for with the loop's epoll.
    bool Watch(Connection* pConnection);
    // Frames what strInput holds of the request.
    Framed Frame(Connection* pConnection);
    // Reads the request's line and headers from its whole head.
    Framed ReadRequest(Connection* pConnection, const std::string& head);
    // Moves the body's bytes from strInput into the request as they come, taking their room.
    Framed FrameBody(Connection* pConnection);
    // Always FramedRefused: queues the refusal, after which the connection closes.
    Framed Refuse(Connection* pConnection, int nStatus, const char* pszReason);
    void SetPhase(Connection* pConnection, CBrokerSimFrontConnection::Phase phase);
    // The answers the threads finished, queued on their connections.
    void TakeAnswered();
    // Writes the paused pieces now due, refuses the requests that waited too
    // long for a thread, and cuts the connections past their deadlines.
    void Expire();
    void StartThreads();
    // A thread's life: the complete requests, one after another.
    void Work();
    Answered Serve(Connection* pConnection);
    // Closes the connection whose request waits longest; false when none waits.
    bool DropOldestWaiting();
    void Close(Connection* pConnection);
    // Takes room for so many more body bytes of the connection's request;
    // false when the bodies read at once would pass their bound.
    bool Reserve(Connection* pConnection, size_t nBytes);
    // Drops the request and gives back the room its body took.
    void Release(Connection* pConnection);
    size_t FreeRoom() const;
    size_t MaxThreads() const;

    const CBrokerSimLimits m_limits;
    SSL_CTX* m_pTls = nullptr;
    Handler m_handler;
    int m_nListen = -1;
    int m_nPort = 0;
    int m_nEpoll = -1;
    int m_nWake = -1; // written by Stop and by a thread with an answer, to end the loop's wait
    std::thread m_loopThread;
    // The loop's own: the connections, those whose request is not complete
    // (the longest waiting first), and those with a paused piece.
    std::unordered_map<Connection*, std::unique_ptr<Connection>> m_connections;
    std::list<Connection*> m_waiting;
    std::set<Connection*> m_paused;
    int64_t m_nAcceptAgainMs = 0; // out of descriptors with none to give up: accepting waits until then
    int64_t m_nNextExpireMs = 0;
    int m_nConnections = 0; // taken since the start
    // Shared with the threads.
    std::mutex m_mutex;
    std::condition_variable m_stopped; // told when a thread ends
    bool m_bStopping = false;
    std::deque<Connection*> m_ready; // complete, for a thread
    std::vector<Answered> m_answered;
    size_t m_nThreads = 0;
    size_t m_nStarting = 0; // threads started that have not yet taken a request
    std::atomic<size_t> m_nBodyBytes { 0 }; // taken by the bodies read or being handled
};
