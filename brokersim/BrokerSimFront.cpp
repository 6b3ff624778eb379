/*
 * Runs an HTTP/1.x server on the loopback address. One loop thread does the accepting, reading,
 * framing, writing and timing, and short-lived worker threads call the handler. Each connection
 * has a phase, by which StepOf chooses what to do next; a complete request goes through m_ready to
 * a worker, and its answer comes back through m_answered with a wake of the loop. m_mutex guards
 * those two queues, the thread counts and the stop flag, while the other connection lists belong
 * to the loop and need no lock. From m_ready until the answer is taken, the loop leaves a request
 * to the worker that has it.
 */
#include "brokersim/BrokerSimFront.h"

#include "platform/kernel/Heap.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

// Chunk-size lines are short; a longer one belongs to no chunked body.
const size_t kMaxChunkLine = 1024;
// How long the service still reads, and drops, what a refused client sends.
const int kDrainMs = 1000;
// How long a connection with a request waits for a thread when all serve.
const int kThreadWaitMs = 200;
// How long accepting waits when out of descriptors with no connection to give up.
const int kAcceptAgainMs = 50;
// Bounds one round of accepting, so that a flood of newcomers cannot keep the loop from the
// connections it has. The rest stay queued, and epoll reports the listener again at the next wait.
const size_t kAcceptsAtOnce = 256;
// A body at least this big is given back to the system once answered.
const size_t kTrimBytes = 1024 * 1024;

std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The whole text as a number of that base: no sign, no blank, nothing after
// it, and false when it does not fit.
bool ParseSize(const std::string& text, int nBase, size_t* pValue)
{
    // from_chars stops at the first character that is no digit: "12a" in base 10 stores 12 and
    // stops at the "a", so only ptr == end shows that the whole text was read. *pValue counts only
    // when the result is true.
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::from_chars_result parsed = std::from_chars(begin, end, *pValue, nBase);
    return begin != end && parsed.ec == std::errc() && parsed.ptr == end;
}

// The body's length by its Content-Length headers: none gives 0; lengths
// that differ, or one that is no number, are a request no one can frame.
bool ContentLength(const CBrokerSimRequest& request, size_t* pSize)
{
    *pSize = 0;
    bool bSeen = false;
    for (const auto& header : request.headers) {
        if (strcasecmp(header.first.c_str(), "Content-Length") != 0)
            continue;
        // "5" sent twice passes as 5, "5" and "6" are refused, and so is "5, 5" in one header,
        // which is no number.
        size_t size = 0;
        if (!ParseSize(header.second, 10, &size) || (bSeen && size != *pSize))
            return false;
        *pSize = size;
        bSeen = true;
    }
    return true;
}

// A header's name, or a method: letters, digits and a few marks, nothing else.
bool IsToken(const std::string& text)
{
    const std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&marks](char c) {
        // Written as ranges because isalnum goes by the locale and is undefined for a negative
        // char.
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || marks.find(c) != std::string_view::npos;
    });
}

// No control but the tab: a NUL or a lone CR is read differently by each reader.
bool HasControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20
        // without the cast, so Big5 or UTF-8 text would be refused.
        const unsigned char u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

size_t CountHeaders(const CBrokerSimRequest& request, const char* pszName)
{
    return static_cast<size_t>(std::count_if(request.headers.begin(), request.headers.end(),
        [pszName](const auto& header) { return strcasecmp(header.first.c_str(), pszName) == 0; }));
}

// The status that refuses a head readers could frame or route each their
// own way, 0 for none: a version not spoken (505), a name with a blank or a
// value with a NUL, a second Host, a second Transfer-Encoding or one that is
// not chunked alone (400).
int HeadRefusal(const CBrokerSimRequest& request)
{
    // The shape is checked before the number: "HTTP/2.0" is well formed and gets 505, while
    // "HTTP/1" and "http/1.1" get 400.
    const std::string& version = request.strVersion;
    if (version.size() != 8 || version.compare(0, 5, "HTTP/") != 0 || !std::isdigit(static_cast<unsigned char>(version[5]))
        || version[6] != '.' || !std::isdigit(static_cast<unsigned char>(version[7])))
        return 400;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return 505;
    if (!IsToken(request.strMethod) || HasControl(request.strPath))
        return 400;
    for (const auto& header : request.headers)
        if (!IsToken(header.first) || HasControl(header.second))
            return 400;
    const size_t nCodings = CountHeaders(request, "Transfer-Encoding");
    if (CountHeaders(request, "Host") > 1 || nCodings > 1
        || (nCodings == 1 && strcasecmp(request.Header("Transfer-Encoding").c_str(), "chunked") != 0))
        return 400;
    return 0;
}

// The answer says close because after a refusal it is not known where the next request would
// begin.
std::string StatusAnswer(int nStatus, const char* pszReason)
{
    return "HTTP/1.1 " + std::to_string(nStatus) + " " + pszReason
        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

int64_t NowMs()
{
    // The steady clock does not follow changes of the system time, so no such change can expire a
    // connection or prolong it. The values serve only for comparison with each other.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The answer as the pieces the loop writes, the fault's pauses between them.
std::deque<CBrokerSimFrontConnection::Piece> PiecesOf(const CBrokerSimWire& wire)
{
    // A piece's pause comes before its own bytes. Serve sets the close flag for every fault, so an
    // answer cut short here is followed by the end of the connection and not by a wait for the
    // next request.
    std::string all = wire.strHead + wire.strBody;
    std::deque<CBrokerSimFrontConnection::Piece> pieces;
    // 0 waits until the service stops, as a stall without an end does.
    const int nPauseMs = wire.nFaultMs > 0 ? wire.nFaultMs : CBrokerSimFrontConnection::kNever;
    const auto Add = [&pieces](std::string bytes, int nPause) {
        CBrokerSimFrontConnection::Piece piece;
        piece.bytes = std::move(bytes);
        piece.nPauseMs = nPause;
        pieces.push_back(std::move(piece));
    };
    switch (wire.fault) {
    case CBrokerSimReply::FaultNone:
        Add(std::move(all), 0);
        break;
    case CBrokerSimReply::FaultDrop:
        break;
    case CBrokerSimReply::FaultCloseMidReply: {
        // Counted from the start of the head: a head of 100 bytes and a body of 300 are cut after
        // 200 when no count is given.
        const size_t count = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : all.size() / 2;
        Add(all.substr(0, std::min(count, all.size())), 0);
        break;
    }
    case CBrokerSimReply::FaultStall:
        Add(std::move(all), nPauseMs);
        break;
    case CBrokerSimReply::FaultTrickle:
        // One piece for each byte. The pause is at least 1 ms, so here an nFaultMs of 0 does not
        // mean waiting without end.
        for (size_t i = 0; i < all.size(); ++i)
            Add(std::string(1, all[i]), i == 0 ? 0 : std::max(1, wire.nFaultMs));
        break;
    case CBrokerSimReply::FaultPauseMidBody: {
        // The count is of body bytes only: with a head of 100, a body of 40 and no count given,
        // 120 bytes go at once and the last 20 after the pause.
        size_t sent = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : wire.strBody.size() / 2;
        sent = wire.strHead.size() + std::min(sent, wire.strBody.size());
        Add(all.substr(0, sent), 0);
        Add(all.substr(sent), nPauseMs);
        break;
    }
    case CBrokerSimReply::FaultShortBody: {
        size_t withheld = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : wire.strBody.size() / 2;
        // At least one byte is held back, even for a count of 0 or a body of one byte, whose half
        // is 0; otherwise the answer would be whole. With an empty body the byte is the last one
        // of the head.
        withheld = std::max<size_t>(1, std::min(withheld, wire.strBody.size()));
        Add(all.substr(0, all.size() - withheld), 0);
        break;
    }
    }
    return pieces;
}

} // namespace

CBrokerSimFront::CBrokerSimFront(const CBrokerSimLimits& limits) : m_limits(limits) {}

CBrokerSimFront::~CBrokerSimFront()
{
    Stop();
}

// Port 0 lets the system choose, and getsockname then tells which port it gave. A null pTls means
// plain HTTP. The handler is called from several threads at once and has to allow for that. On
// false, no descriptor stays open.
bool CBrokerSimFront::Start(SSL_CTX* pTls, Handler handler, int nPort)
{
    // A client that hangs up mid-answer must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    m_pTls = pTls;
    m_handler = std::move(handler);
    m_nListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_nListen < 0)
        return false;
    int on = 1;
    setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    socklen_t length = sizeof(address);
    m_nEpoll = epoll_create1(EPOLL_CLOEXEC);
    m_nWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event listenEvent {};
    listenEvent.events = EPOLLIN;
    // The event's pointer tells the sources apart: null is the listener, the address of m_nWake is
    // the wake descriptor, and anything else is a connection.
    listenEvent.data.ptr = nullptr;
    epoll_event wakeEvent {};
    wakeEvent.events = EPOLLIN;
    wakeEvent.data.ptr = &m_nWake;
    // Clients that make a connection per request come faster than a short
    // queue is taken: each one dropped waits a second for its next try.
    if (bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || listen(m_nListen, SOMAXCONN) != 0
        || getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0 || m_nEpoll < 0 || m_nWake < 0
        || epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, m_nListen, &listenEvent) != 0
        || epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, m_nWake, &wakeEvent) != 0) {
        for (int* pFd : { &m_nListen, &m_nEpoll, &m_nWake }) {
            if (*pFd >= 0)
                close(*pFd);
            *pFd = -1;
        }
        return false;
    }
    m_nPort = ntohs(address.sin_port);
    // Set before the thread exists, so the loop is sure to see them. With m_nNextExpireMs at 0 the
    // first round does a full sweep.
    m_bStopping = false;
    m_nAcceptAgainMs = 0;
    m_nNextExpireMs = 0;
    m_loopThread = std::thread([this] { Loop(); });
    return true;
}

void CBrokerSimFront::Stop()
{
    // The listener's descriptor doubles as the mark of a running service, so a second Stop, or the
    // destructor after one, does nothing.
    if (m_nListen < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    Wake();
    // The loop goes first because it alone starts workers: once it has ended, m_nThreads can only
    // fall.
    m_loopThread.join();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Workers are detached and cannot be joined, so their count is awaited. Until it is 0 a
        // worker may still read its connection's request or write to m_nWake, so both must outlive
        // this wait; a handler that does not return holds Stop up.
        m_stopped.wait(lock, [this] { return m_nThreads == 0; });
    }
    // m_connections owns the connections and the other lists hold bare pointers to them, so all
    // are emptied together. The byte count is reset as well, since bodies dropped this way do not
    // pass through Release.
    m_connections.clear();
    m_waiting.clear();
    m_paused.clear();
    m_ready.clear();
    m_answered.clear();
    m_nStarting = 0;
    m_nBodyBytes = 0;
    for (int* pFd : { &m_nListen, &m_nEpoll, &m_nWake }) {
        close(*pFd);
        *pFd = -1;
    }
}

void CBrokerSimFront::Wake()
{
    const uint64_t nOne = 1;
    // An eventfd adds up what is written, so several wakes before the loop reads make one event.
    // Only an interrupted write is tried again: a full counter fails the write too, but then the
    // loop has a wake pending anyway.
    while (write(m_nWake, &nOne, sizeof(nOne)) < 0 && errno == EINTR) {
    }
}

void CBrokerSimFront::Loop()
{
    epoll_event events[256];
    for (;;) {
        // The wait is the tick or the time to the nearest paused piece, whichever is shorter: with
        // a tick of 250 ms and a piece due in 30, it is 30. It is held at 0 or more, since
        // epoll_wait takes -1 as no limit.
        int64_t nWaitMs = TickMs();
        const int64_t now = NowMs();
        for (const Connection* pConnection : m_paused)
            nWaitMs = std::min(nWaitMs, std::max<int64_t>(0, pConnection->nResumeMs - now));
        const int n = epoll_wait(m_nEpoll, events, static_cast<int>(std::size(events)), static_cast<int>(nWaitMs));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStopping)
                return;
        }
        // Accepting and taking answers wait until the whole batch is through, because both can
        // close connections other than the one at hand, and a later event of the batch would then
        // point to a freed one.
        bool bAccept = false;
        bool bAnswered = false;
        for (int i = 0; i < n; ++i) {
            if (events[i].data.ptr == nullptr) {
                bAccept = true;
            } else if (events[i].data.ptr == &m_nWake) {
                uint64_t nCount = 0;
                bAnswered = read(m_nWake, &nCount, sizeof(nCount)) == sizeof(nCount) || bAnswered;
            } else {
                Pump(static_cast<Connection*>(events[i].data.ptr));
            }
        }
        if (bAnswered)
            TakeAnswered();
        if (bAccept)
            AcceptWaiting();
        Expire();
        // Last in the round, so that requests completed by the events, the answers or the expiry
        // above get a thread before the loop sleeps again.
        StartThreads();
    }
}

// A quarter of the shortest limit, so that a timeout is noticed soon after it passes: limits of
// 400, 1000 and 1000 ms give 100. The lower bound keeps the loop from spinning on a wait of 0.
int64_t CBrokerSimFront::TickMs() const
{
    return std::clamp(
        std::min({ m_limits.nHeadTimeoutMs, m_limits.nBodyTimeoutMs, m_limits.nWriteTimeoutMs }) / 4, 1, 250);
}

void CBrokerSimFront::AcceptWaiting()
{
    for (size_t nAccepted = 0; nAccepted < kAcceptsAtOnce; ++nAccepted) {
        const int nSocket = accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (nSocket < 0) {
            // An interrupted call, or a client that left before it was accepted, does not mean
            // that the queue is empty, so accepting goes on.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM)
                return;
            // Out of descriptors or memory: a connection that only waits gives its up,
            // else the newcomers stay queued a while.
            if (DropOldestWaiting())
                continue;
            // The listener's events are switched off: with clients still queued, epoll would
            // report it at once and the loop would spin. Expire switches them on again.
            epoll_event pause {};
            pause.data.ptr = nullptr;
            epoll_ctl(m_nEpoll, EPOLL_CTL_MOD, m_nListen, &pause);
            m_nAcceptAgainMs = NowMs() + kAcceptAgainMs;
            return;
        }
        int on = 1;
        // Small pieces, such as the single bytes of a trickle, go out at once and are not gathered
        // into one packet.
        setsockopt(nSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        auto connection = std::make_unique<Connection>(nSocket, ++m_nConnections, m_pTls, m_limits.nWriteTimeoutMs);
        if (m_pTls != nullptr && connection->pSsl == nullptr)
            continue;
        Connection* pConnection = connection.get();
        m_connections.emplace(pConnection, std::move(connection));
        pConnection->nWaitSinceMs = NowMs();
        // The phase does not change here; the call is what enters the newcomer into m_waiting if
        // its phase is one that waits.
        SetPhase(pConnection, pConnection->phase);
        if (!Watch(pConnection))
            Close(pConnection);
        // The newest stands at the end of m_waiting and at least one is allowed, so the one
        // dropped is not the newcomer: with room for 100, the 101st pushes out the first.
        if (m_waiting.size() > static_cast<size_t>(std::max(1, m_limits.nMaxWaiting)))
            DropOldestWaiting();
    }
}

bool CBrokerSimFront::Watch(Connection* pConnection)
{
    const uint32_t nInterest = pConnection->Interest();
    if (nInterest == pConnection->nInterest)
        return true;
    epoll_event event {};
    event.events = nInterest;
    event.data.ptr = pConnection;
    // nInterest mirrors what epoll was last told, and 0 means not registered. A connection that
    // wants nothing is taken out altogether, since epoll reports errors and hang-ups even for an
    // empty mask and would wake the loop again and again.
    const int nOperation = nInterest == 0 ? EPOLL_CTL_DEL : pConnection->nInterest == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
    if (epoll_ctl(m_nEpoll, nOperation, pConnection->nSocket, &event) != 0)
        return false;
    pConnection->nInterest = nInterest;
    return true;
}

// Change the phase through here only, as this keeps m_waiting in step. Going from head to body
// keeps a connection's place, so a slow sender does not grow younger; one that comes back from an
// answer goes to the end.
void CBrokerSimFront::SetPhase(Connection* pConnection, CBrokerSimFrontConnection::Phase phase)
{
    const bool bWaits = phase == Connection::PhaseHandshake || phase == Connection::PhaseHead
        || phase == Connection::PhaseBody;
    if (bWaits && !pConnection->bWaiting)
        pConnection->waiting = m_waiting.insert(m_waiting.end(), pConnection);
    else if (!bWaits && pConnection->bWaiting)
        m_waiting.erase(pConnection->waiting);
    pConnection->bWaiting = bWaits;
    pConnection->phase = phase;
}

// Steps until the connection has to wait or ends. It may be freed on return, so callers must not
// touch it afterwards.
void CBrokerSimFront::Pump(Connection* pConnection)
{
    Step step;
    while ((step = StepOf(pConnection)) == StepOn) {
    }
    if (step == StepWait && !Watch(pConnection))
        step = StepClose;
    if (step == StepClose)
        Close(pConnection);
}

CBrokerSimFront::Step CBrokerSimFront::StepOf(Connection* pConnection)
{
    const int64_t now = NowMs();
    switch (pConnection->phase) {
    case Connection::PhaseHandshake: {
        const Connection::Io io = pConnection->Handshake();
        if (io != Connection::IoDone)
            return io == Connection::IoWait ? StepWait : StepClose;
        // The head's time runs from the end of the handshake.
        pConnection->nWaitSinceMs = now;
        SetPhase(pConnection, Connection::PhaseHead);
        return StepOn;
    }
    case Connection::PhaseHead:
    case Connection::PhaseBody: {
        // Output in these phases is the interim "100 Continue". If the client cannot take it yet,
        // reading still goes on.
        if (pConnection->HasOutput()) {
            const Connection::Io io = pConnection->Flush(now);
            if (io == Connection::IoEnd || io == Connection::IoFailed)
                return StepClose;
        }
        // Framing comes before reading, because strInput may already hold the whole of a request
        // sent right behind the last one, and the socket would then have nothing more to report.
        const Framed framed = Frame(pConnection);
        if (framed == FramedRefused)
            return StepOn;
        if (framed == FramedComplete) {
            // The phase and the time are set before the push, for once the lock is let go a
            // running worker may take the connection.
            SetPhase(pConnection, Connection::PhaseServed);
            pConnection->nReadySinceMs = now;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ready.push_back(pConnection);
            return StepWait;
        }
        const Connection::Io io = pConnection->Fill();
        // The peer ended, or failed, before its request was whole: nothing to answer.
        return io == Connection::IoDone ? StepOn : io == Connection::IoWait ? StepWait : StepClose;
    }
    case Connection::PhaseServed:
        return StepWait;
    case Connection::PhaseAnswer: {
        const Connection::Io io = pConnection->Flush(now);
        if (io == Connection::IoWait) {
            // Paused until a time, or waiting for the client to take more.
            if (pConnection->nResumeMs != 0)
                m_paused.insert(pConnection);
            else
                m_paused.erase(pConnection);
            return StepWait;
        }
        m_paused.erase(pConnection);
        if (io != Connection::IoDone)
            return StepClose;
        if (pConnection->bRefused && pConnection->pSsl == nullptr) {
            // Closing on unread bytes would reset the connection and could take the answer with it.
            shutdown(pConnection->nSocket, SHUT_WR);
            pConnection->nDrainUntilMs = now + kDrainMs;
            SetPhase(pConnection, Connection::PhaseDrain);
            return StepOn;
        }
        if (pConnection->bRefused || pConnection->bCloseAfter) {
            pConnection->SayGoodbye();
            return StepClose;
        }
        // The connection stays open and the time for the next head starts now. The input is not
        // cleared, since it may hold the beginning of the next request; the old request was
        // already emptied by Release.
        pConnection->nWaitSinceMs = now;
        pConnection->nHeadScanned = 0;
        // A connection that only waits holds no room from its last head.
        if (pConnection->strInput.empty())
            std::string().swap(pConnection->strInput);
        SetPhase(pConnection, Connection::PhaseHead);
        return StepOn;
    }
    case Connection::PhaseDrain:
        return pConnection->Drain() == Connection::IoWait ? StepWait : StepClose;
    }
    return StepClose;
}

CBrokerSimFront::Framed CBrokerSimFront::Frame(Connection* pConnection)
{
    if (pConnection->phase == Connection::PhaseBody)
        return FrameBody(pConnection);
    std::string& input = pConnection->strInput;
    // The end mark may be split between two reads, so the search goes back three bytes: if the 10
    // bytes seen end in CR LF CR, it starts at 7 and finds the mark when the LF comes. Remembering
    // the place avoids searching a slowly sent head from its start each time.
    const size_t nFrom = pConnection->nHeadScanned >= 3 ? pConnection->nHeadScanned - 3 : 0;
    const size_t end = input.find("\r\n\r\n", nFrom);
    if (end == std::string::npos) {
        pConnection->nHeadScanned = input.size();
        return input.size() >= m_limits.nMaxHead ? Refuse(pConnection, 431, "Request Header Fields Too Large")
                                                 : FramedMore;
    }
    pConnection->nHeadScanned = 0;
    // Checked again because one read can bring a whole head that is too long. A head of exactly
    // nMaxHead bytes, its empty line included, passes.
    if (end + 4 > m_limits.nMaxHead)
        return Refuse(pConnection, 431, "Request Header Fields Too Large");
    // The last line keeps its CRLF, which ReadRequest needs to find the end of each line; the
    // input loses the empty line as well.
    const std::string head = input.substr(0, end + 2);
    input.erase(0, end + 4);
    if (ReadRequest(pConnection, head) == FramedRefused)
        return FramedRefused;
    CBrokerSimRequest& request = pConnection->request;
    pConnection->nBodySinceMs = NowMs();
    SetPhase(pConnection, Connection::PhaseBody);
    const bool bAsksToContinue = strcasecmp(request.Header("Expect").c_str(), "100-continue") == 0;
    if (request.HasHeader("Transfer-Encoding")) {
        // Both framings at once leave the body's end in doubt.
        if (request.HasHeader("Content-Length"))
            return Refuse(pConnection, 400, "Bad Request");
        pConnection->framing = Connection::FramingChunkSize;
    } else {
        size_t size = 0;
        if (!ContentLength(request, &size))
            return Refuse(pConnection, 400, "Bad Request");
        if (size > m_limits.nMaxBody)
            return Refuse(pConnection, 413, "Payload Too Large");
        // A client that waits to be asked for its body is not asked for one
        // that has no room now.
        if (bAsksToContinue && size > FreeRoom())
            return Refuse(pConnection, 503, "Service Unavailable");
        pConnection->framing = Connection::FramingLength;
        pConnection->nBodyLeft = size;
    }
    if (bAsksToContinue)
        pConnection->Queue("HTTP/1.1 100 Continue\r\n\r\n");
    return FrameBody(pConnection);
}

CBrokerSimFront::Framed CBrokerSimFront::ReadRequest(Connection* pConnection, const std::string& head)
{
    CBrokerSimRequest* pRequest = &pConnection->request;
    pRequest->bTls = m_pTls != nullptr;
    pRequest->nConnection = pConnection->nNumber;
    size_t at = head.find("\r\n");
    std::string line = head.substr(0, at);
    size_t first = line.find(' ');
    size_t last = line.rfind(' ');
    // Two blanks are needed at least. The first and the last one divide the line, so "GET /a b
    // HTTP/1.1" has the path "/a b".
    if (first == std::string::npos || last == first)
        return Refuse(pConnection, 400, "Bad Request");
    pRequest->strMethod = line.substr(0, first);
    pRequest->strPath = line.substr(first + 1, last - first - 1);
    pRequest->strVersion = line.substr(last + 1);

    // Each line of the head ends in CRLF; the empty one that ends it is not here.
    for (at += 2; at < head.size();) {
        const size_t end = head.find("\r\n", at);
        line = head.substr(at, end - at);
        at = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return Refuse(pConnection, 400, "Bad Request");
        // Only the value is trimmed. A blank before the colon, or at the start of a continued
        // line, stays in the name, and HeadRefusal then refuses it.
        pRequest->headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    if (const int nRefusal = HeadRefusal(*pRequest); nRefusal != 0)
        return Refuse(pConnection, nRefusal, nRefusal == 505 ? "HTTP Version Not Supported" : "Bad Request");
    // Here this only means that the head is in order; Frame goes on to the body.
    return FramedMore;
}

// Takes what the input holds and stops where it runs out; the state is kept in the connection, so
// the next call goes on from there. Chunks go round size, data and end until a size of 0 leads to
// the trailer: "4\r\nabcd\r\n0\r\n\r\n" is a size of 4, four bytes, their CRLF, a size of 0 and
// the empty line that completes the request.
CBrokerSimFront::Framed CBrokerSimFront::FrameBody(Connection* pConnection)
{
    std::string& input = pConnection->strInput;
    for (;;) {
        switch (pConnection->framing) {
        case Connection::FramingLength:
        case Connection::FramingChunkData: {
            const size_t nTaken = std::min(pConnection->nBodyLeft, input.size());
            // Room is claimed for bytes that have come, not for the length announced, so a client
            // that promises much and sends little holds little.
            if (nTaken > 0 && !Reserve(pConnection, nTaken))
                return Refuse(pConnection, 503, "Service Unavailable");
            pConnection->request.strRawBody.append(input, 0, nTaken);
            input.erase(0, nTaken);
            pConnection->nBodyLeft -= nTaken;
            if (pConnection->nBodyLeft > 0)
                return FramedMore;
            if (pConnection->framing == Connection::FramingLength)
                return FramedComplete;
            pConnection->framing = Connection::FramingChunkEnd;
            break;
        }
        case Connection::FramingChunkEnd:
            if (input.size() < 2)
                return FramedMore;
            if (input.compare(0, 2, "\r\n") != 0)
                return Refuse(pConnection, 400, "Bad Request");
            input.erase(0, 2);
            pConnection->framing = Connection::FramingChunkSize;
            break;
        case Connection::FramingChunkSize: {
            const size_t end = input.find("\r\n");
            if (end == std::string::npos)
                return input.size() >= kMaxChunkLine ? Refuse(pConnection, 400, "Bad Request") : FramedMore;
            const std::string line = input.substr(0, end);
            input.erase(0, end + 2);
            size_t size = 0;
            // What follows a semicolon is a chunk extension and is dropped: "1a;x=y" is 26 bytes.
            if (end + 2 > kMaxChunkLine || !ParseSize(Trim(line.substr(0, line.find(';'))), 16, &size))
                return Refuse(pConnection, 400, "Bad Request");
            // Subtracted, not added: a size near the top of size_t must not wrap past the limit.
            if (size > m_limits.nMaxBody - pConnection->request.strRawBody.size())
                return Refuse(pConnection, 413, "Payload Too Large");
            pConnection->nBodyLeft = size;
            pConnection->nTrailerLeft = m_limits.nMaxHead;
            pConnection->framing = size == 0 ? Connection::FramingTrailer : Connection::FramingChunkData;
            break;
        }
        case Connection::FramingTrailer: {
            // Trailer lines are read and dropped, not added to the headers. Each takes its length
            // and its CRLF from one allowance, so many short lines are bounded as one long line
            // is.
            const size_t end = input.find("\r\n");
            if (end == std::string::npos || end + 2 > pConnection->nTrailerLeft)
                return end == std::string::npos && input.size() < pConnection->nTrailerLeft
                    ? FramedMore
                    : Refuse(pConnection, 431, "Request Header Fields Too Large");
            input.erase(0, end + 2);
            pConnection->nTrailerLeft -= end + 2;
            if (end == 0)
                return FramedComplete;
            break;
        }
        }
    }
}

// Usable in any phase in which no worker has the connection. Release empties the request, so
// callers must not read it afterwards. The answer is only queued: StepOf goes on to send it, and
// callers outside it have to call Pump.
CBrokerSimFront::Framed CBrokerSimFront::Refuse(Connection* pConnection, int nStatus, const char* pszReason)
{
    Release(pConnection);
    pConnection->Queue(StatusAnswer(nStatus, pszReason));
    pConnection->bRefused = true;
    SetPhase(pConnection, Connection::PhaseAnswer);
    return FramedRefused;
}

void CBrokerSimFront::TakeAnswered()
{
    std::vector<Answered> answered;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapped out, so workers are not held up while sockets are written. The pointers still
        // stand, since DropOldestWaiting and the timeouts pass over a connection that a worker
        // has.
        answered.swap(m_answered);
    }
    for (Answered& one : answered) {
        Connection* pConnection = one.pConnection;
        pConnection->Queue(std::move(one.pieces));
        pConnection->bCloseAfter = one.bClose;
        SetPhase(pConnection, Connection::PhaseAnswer);
        Pump(pConnection);
    }
}

bool CBrokerSimFront::DropOldestWaiting()
{
    if (m_waiting.empty())
        return false;
    Close(m_waiting.front());
    return true;
}

// The last line frees the connection, so it leaves epoll and the lists first, and Release gives
// back its share of the body room. A connection in m_ready or with a worker must not come here, as
// those pointers are not cleared.
void CBrokerSimFront::Close(Connection* pConnection)
{
    if (pConnection->nInterest != 0)
        epoll_ctl(m_nEpoll, EPOLL_CTL_DEL, pConnection->nSocket, nullptr);
    if (pConnection->bWaiting)
        m_waiting.erase(pConnection->waiting);
    m_paused.erase(pConnection);
    Release(pConnection);
    m_connections.erase(pConnection);
}

void CBrokerSimFront::Expire()
{
    const int64_t now = NowMs();
    // Collected first and pumped afterwards, because Pump changes m_paused and would upset a loop
    // over it.
    std::vector<Connection*> due;
    for (Connection* pConnection : m_paused)
        if (pConnection->nResumeMs <= now)
            due.push_back(pConnection);
    for (Connection* pConnection : due)
        Pump(pConnection);
    due.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The queue is in order of time, so the look ends at the first request that is still
        // young. Taking one out under the lock means that either this loop or a worker has it, not
        // both. The refusals are sent after the lock is let go.
        while (!m_ready.empty() && now - m_ready.front()->nReadySinceMs >= kThreadWaitMs) {
            due.push_back(m_ready.front());
            m_ready.pop_front();
        }
    }
    for (Connection* pConnection : due) {
        Refuse(pConnection, 503, "Service Unavailable");
        Pump(pConnection);
    }
    if (m_nAcceptAgainMs != 0 && now >= m_nAcceptAgainMs) {
        m_nAcceptAgainMs = 0;
        epoll_event again {};
        again.events = EPOLLIN;
        again.data.ptr = nullptr;
        epoll_ctl(m_nEpoll, EPOLL_CTL_MOD, m_nListen, &again);
    }
    // What stands above runs in each round; the walk over all connections below runs once a tick.
    if (now < m_nNextExpireMs)
        return;
    m_nNextExpireMs = now + TickMs();
    // A limit of 0 or less means no limit.
    const auto Past = [now](int64_t nSinceMs, int nLimitMs) { return nLimitMs > 0 && now - nSinceMs >= nLimitMs; };
    std::vector<Connection*> closed;
    std::vector<Connection*> late;
    for (const auto& entry : m_connections) {
        Connection* pConnection = entry.first;
        switch (pConnection->phase) {
        case Connection::PhaseHandshake:
            if (Past(pConnection->nWaitSinceMs, m_limits.nHeadTimeoutMs))
                closed.push_back(pConnection);
            break;
        case Connection::PhaseHead:
            // A connection kept open that no request came on closes without a word:
            // a client sending its next one just then must not take an answer for it.
            if (Past(pConnection->nWaitSinceMs, m_limits.nHeadTimeoutMs))
                (pConnection->strInput.empty() ? closed : late).push_back(pConnection);
            break;
        case Connection::PhaseBody:
            if (Past(pConnection->nBodySinceMs, m_limits.nBodyTimeoutMs))
                late.push_back(pConnection);
            break;
        case Connection::PhaseServed:
            break;
        case Connection::PhaseAnswer:
            // A client that takes no more of its answer is cut.
            if (pConnection->nWriteDeadlineMs != 0 && now >= pConnection->nWriteDeadlineMs)
                closed.push_back(pConnection);
            break;
        case Connection::PhaseDrain:
            if (now >= pConnection->nDrainUntilMs)
                closed.push_back(pConnection);
            break;
        }
    }
    // A connection is in one of the two lists at most, and closing one frees no other, so the
    // pointers in both stay good.
    for (Connection* pConnection : closed)
        Close(pConnection);
    for (Connection* pConnection : late) {
        Refuse(pConnection, 408, "Request Timeout");
        Pump(pConnection);
    }
}

size_t CBrokerSimFront::MaxThreads() const
{
    return static_cast<size_t>(std::max(1, m_limits.nMaxConnections));
}

void CBrokerSimFront::StartThreads()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // m_nStarting counts threads that have not yet got to the queue. Without it, each round would
    // start another thread for a request that one is already coming for: with 3 ready and 1
    // starting, 2 more are started.
    while (m_ready.size() > m_nStarting && m_nThreads < MaxThreads()) {
        ++m_nThreads;
        ++m_nStarting;
        try {
            std::thread([this] { Work(); }).detach();
        } catch (const std::system_error&) {
            // The requests wait for a thread that ends, else get 503.
            --m_nThreads;
            --m_nStarting;
            return;
        }
    }
}

// Serves until the queue is empty and then ends, so no idle threads stay. The lock is held except
// while the handler runs, and the answer is stored before the wake, so the loop finds it there.
void CBrokerSimFront::Work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_nStarting;
    while (!m_bStopping && !m_ready.empty()) {
        Connection* pConnection = m_ready.front();
        m_ready.pop_front();
        lock.unlock();
        Answered answered = Serve(pConnection);
        lock.lock();
        m_answered.push_back(std::move(answered));
        Wake();
    }
    --m_nThreads;
    // Notified with the lock still held, so Stop cannot return and let m_stopped be destroyed
    // during the call.
    m_stopped.notify_all();
}

CBrokerSimFront::Answered CBrokerSimFront::Serve(Connection* pConnection)
{
    CBrokerSimRequest& request = pConnection->request;
    // Nothing on this thread catches, so an exception from the handler would end the program.
    const CBrokerSimWire wire = m_handler(request);
    // Worked out before Release, which empties the request. HTTP/1.0 closes whatever its
    // Connection header says.
    const bool bAskedToClose
        = strcasecmp(request.Header("Connection").c_str(), "close") == 0 || request.strVersion == "HTTP/1.0";
    // The body's room is given back before its answer goes: a client that
    // has the answer may send its next body at once.
    Release(pConnection);
    return Answered { pConnection, PiecesOf(wire), wire.fault != CBrokerSimReply::FaultNone || bAskedToClose };
}

bool CBrokerSimFront::Reserve(Connection* pConnection, size_t nBytes)
{
    // Workers give room back while the loop claims it, so the sum is changed by compare and
    // exchange; when that fails nHeld has the new value and the check runs again. With 90 of 100
    // held, 10 more pass and 11 do not, and a refused claim takes nothing.
    size_t nHeld = m_nBodyBytes.load();
    do {
        if (nBytes > m_limits.nMaxBodies - std::min(nHeld, m_limits.nMaxBodies))
            return false;
    } while (!m_nBodyBytes.compare_exchange_weak(nHeld, nHeld + nBytes));
    pConnection->nReserved += nBytes;
    return true;
}

// Sets nothing aside, so Reserve can still refuse once the body comes.
size_t CBrokerSimFront::FreeRoom() const
{
    return m_limits.nMaxBodies - std::min(m_nBodyBytes.load(), m_limits.nMaxBodies);
}

void CBrokerSimFront::Release(Connection* pConnection)
{
    const size_t nReserved = pConnection->nReserved;
    // Moved out, not assigned over: a string assigned an empty one keeps its room.
    {
        // The inner scope frees the old request right here, before its room counts as free and
        // before HeapCompact runs.
        const CBrokerSimRequest dropped(std::move(pConnection->request));
    }
    pConnection->request = CBrokerSimRequest();
    // A second call finds 0 and gives nothing back twice, so Close may follow Serve or Refuse.
    if (nReserved == 0)
        return;
    m_nBodyBytes -= nReserved;
    pConnection->nReserved = 0;
    // The allocator keeps what a big body freed for its next use, and each
    // thread may have an arena of its own: it is given back.
    if (nReserved >= kTrimBytes)
        HeapCompact(GetProcessHeap(), 0);
}
