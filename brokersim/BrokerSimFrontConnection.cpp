/*
 * Carries bytes between one socket and its buffers without waiting, through OpenSSL when pSsl is
 * set and through plain recv and send otherwise. Input gathers in strInput; output leaves from the
 * front of the list that Queue fills and Flush empties. Handshake, Fill and Flush note which way
 * TLS is stuck, and Interest turns that, the phase and a pending pause into epoll events, so it
 * has to be asked after them. The plain calls pass MSG_DONTWAIT; the TLS calls have no such flag
 * and count on a descriptor already set non-blocking.
 */
#include "brokersim/BrokerSimFrontConnection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>

namespace {

// What the service still reads, and drops, after an answer that refuses.
const size_t kMaxDrain = 1024 * 1024;
const size_t kReadBytes = 16384;

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

CBrokerSimFrontConnection::CBrokerSimFrontConnection(int nSocket_, int nNumber_, SSL_CTX* pTls, int nWriteTimeoutMs_)
    : nSocket(nSocket_), nNumber(nNumber_), nWriteTimeoutMs(nWriteTimeoutMs_)
{
    if (pTls == nullptr)
        return;
    // Set before SSL_new is tried: a failure leaves the handshake phase with a null pSsl, to be
    // tested before Handshake is called.
    phase = PhaseHandshake;
    pSsl = SSL_new(pTls);
    if (pSsl == nullptr)
        return;
    SSL_set_fd(pSsl, nSocket);
    // A write the socket took in part goes on from where it stopped, with the same bytes.
    SSL_set_mode(pSsl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_accept_state(pSsl);
}

CBrokerSimFrontConnection::~CBrokerSimFrontConnection()
{
    if (pSsl != nullptr)
        SSL_free(pSsl);
    close(nSocket);
}

CBrokerSimFrontConnection::Io CBrokerSimFrontConnection::TlsWait(int nResult, uint32_t* pWait)
{
    // Must directly follow the TLS call it explains: SSL_get_error reads the thread's error queue
    // and errno as well as nResult.
    const int nError = SSL_get_error(pSsl, nResult);
    if (nError == SSL_ERROR_WANT_READ || nError == SSL_ERROR_WANT_WRITE) {
        *pWait = nError == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT;
        return IoWait;
    }
    return nError == SSL_ERROR_ZERO_RETURN ? IoEnd : IoFailed;
}

CBrokerSimFrontConnection::Io CBrokerSimFrontConnection::Handshake()
{
    // The error queue is the thread's, and the loop's thread serves every connection.
    ERR_clear_error();
    const int nResult = SSL_accept(pSsl);
    nReadWait = 0;
    return nResult == 1 ? IoDone : TlsWait(nResult, &nReadWait);
}

CBrokerSimFrontConnection::Io CBrokerSimFrontConnection::Fill()
{
    char buffer[kReadBytes];
    if (pSsl != nullptr) {
        ERR_clear_error();
        const int n = SSL_read(pSsl, buffer, sizeof(buffer));
        nReadWait = 0;
        if (n <= 0)
            return TlsWait(n, &nReadWait);
        strInput.append(buffer, static_cast<size_t>(n));
        return IoDone;
    }
    for (;;) {
        const ssize_t n = recv(nSocket, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (n > 0) {
            strInput.append(buffer, static_cast<size_t>(n));
            return IoDone;
        }
        if (n == 0)
            return IoEnd;
        if (errno != EINTR)
            return WouldBlock() ? IoWait : IoFailed;
    }
}

CBrokerSimFrontConnection::Io CBrokerSimFrontConnection::Flush(int64_t nNowMs)
{
    while (!pieces.empty()) {
        // A pause runs from the first Flush that finds the piece in front, thus after the one
        // before it is fully written. With nNowMs 5000 and a pause of 200 it is due at 5201;
        // without a pause it is due at once.
        Piece& piece = pieces.front();
        // The clock's milliseconds are cut down: one more keeps a pause at least as long as asked.
        if (nPieceDueMs < 0)
            nPieceDueMs = piece.nPauseMs == kNever ? std::numeric_limits<int64_t>::max()
                                                   : nNowMs + piece.nPauseMs + (piece.nPauseMs > 0 ? 1 : 0);
        if (nNowMs < nPieceDueMs) {
            nResumeMs = nPieceDueMs;
            return IoWait;
        }
        nResumeMs = 0;
        // The deadline is set once for the piece and progress does not move it, so a peer that
        // takes a few bytes at a time gains no extra time.
        if (!bPieceStarted) {
            bPieceStarted = true;
            nWriteDeadlineMs = nWriteTimeoutMs > 0 ? nNowMs + nWriteTimeoutMs : 0;
        }
        while (nPieceSent < piece.bytes.size()) {
            const size_t nLeft = std::min<size_t>(piece.bytes.size() - nPieceSent, INT_MAX);
            const char* data = piece.bytes.data() + nPieceSent;
            if (pSsl != nullptr) {
                ERR_clear_error();
                const int n = SSL_write(pSsl, data, static_cast<int>(nLeft));
                nWriteWait = 0;
                if (n <= 0)
                    return TlsWait(n, &nWriteWait);
                nPieceSent += static_cast<size_t>(n);
                continue;
            }
            // MSG_NOSIGNAL turns a write to a closed peer into an error here; without it SIGPIPE
            // would by default end the process.
            const ssize_t n = send(nSocket, data, nLeft, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                nPieceSent += static_cast<size_t>(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else
                return n < 0 && WouldBlock() ? IoWait : IoFailed;
        }
        pieces.pop_front();
        nPieceSent = 0;
        nPieceDueMs = -1;
        bPieceStarted = false;
        nWriteDeadlineMs = 0;
    }
    // An answer written keeps none of its room.
    std::deque<Piece>().swap(pieces);
    return IoDone;
}

CBrokerSimFrontConnection::Io CBrokerSimFrontConnection::Drain()
{
    // Reads below TLS even when pSsl is set: the bytes are dropped, so nothing needs decrypting.
    // 64 full buffers reach the bound.
    char buffer[kReadBytes];
    while (nDrained < kMaxDrain) {
        const ssize_t n = recv(nSocket, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (n == 0)
            return IoEnd;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return WouldBlock() ? IoWait : IoFailed;
        nDrained += static_cast<size_t>(n);
    }
    return IoEnd;
}

void CBrokerSimFrontConnection::Queue(std::deque<Piece> more)
{
    for (Piece& piece : more)
        pieces.push_back(std::move(piece));
}

void CBrokerSimFrontConnection::Queue(std::string bytes)
{
    Piece piece;
    piece.bytes = std::move(bytes);
    pieces.push_back(std::move(piece));
}

uint32_t CBrokerSimFrontConnection::Interest() const
{
    // A thread has the request; what waits to be written goes with its answer.
    if (phase == PhaseServed)
        return 0;
    // A piece not yet due asks for no EPOLLOUT: a socket with room would end the loop's wait again
    // and again until the pause is over.
    const uint32_t nWrite = HasOutput() && nResumeMs == 0 ? (nWriteWait != 0 ? nWriteWait : EPOLLOUT) : 0;
    const bool bReading = phase != PhaseAnswer;
    return nWrite | (bReading ? (nReadWait != 0 ? nReadWait : EPOLLIN) : 0);
}

void CBrokerSimFrontConnection::SayGoodbye()
{
    // SSL_shutdown fails on a session whose handshake is not finished. The single call below sends
    // the close notice and does not wait for the peer's.
    if (pSsl == nullptr || SSL_is_init_finished(pSsl) != 1)
        return;
    ERR_clear_error();
    SSL_shutdown(pSsl);
}
