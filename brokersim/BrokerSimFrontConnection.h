// One connection of the front as its event loop keeps it: the socket, its
// TLS, the bytes read ahead of the request being framed, that request, and
// the answer on its way. Nothing here blocks: each call goes as far as the
// socket lets it and says why it stopped.
#pragma once

#include "brokersim/BrokerSimRequest.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <string>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

struct CBrokerSimFrontConnection {
    enum Phase {
        PhaseHandshake, // TLS, before the first request
        PhaseHead,      // waiting for a request, or reading its head
        PhaseBody,
        PhaseServed,    // complete, for a thread or with one
        PhaseAnswer,    // the answer on its way
        PhaseDrain      // reading what a refused client still sends, before the close
    };
    enum Io {
        IoDone,   // as far as asked
        IoWait,   // the socket takes or gives no more now, or the next piece is not due
        IoEnd,    // the peer ended its side
        IoFailed
    };
    // How the body being read is framed, and where its reading stands.
    enum Framing { FramingLength, FramingChunkSize, FramingChunkData, FramingChunkEnd, FramingTrailer };
    // A piece of an answer, written nPauseMs after the one before it is
    // (kNever: not before the service stops).
    struct Piece {
        std::string bytes;
        int nPauseMs = 0;
    };
    static constexpr int kNever = -1;

    // A TLS connection starts with its handshake; pSsl is null when none could be made.
    CBrokerSimFrontConnection(int nSocket, int nNumber, SSL_CTX* pTls, int nWriteTimeoutMs);
    ~CBrokerSimFrontConnection();
    CBrokerSimFrontConnection(const CBrokerSimFrontConnection&) = delete;
    CBrokerSimFrontConnection& operator=(const CBrokerSimFrontConnection&) = delete;

    Io Handshake();
    // Appends what the peer sent, up to 16 KB, to strInput.
    Io Fill();
    // Writes the queued pieces, none before its time.
    Io Flush(int64_t nNowMs);
    // Reads and drops what the peer sends; IoEnd at its end or past the bound.
    Io Drain();
    void Queue(std::deque<Piece> pieces);
    void Queue(std::string bytes);
    bool HasOutput() const { return !pieces.empty(); }
    // The epoll events the connection waits for, 0 for none.
    uint32_t Interest() const;
    // Says goodbye on TLS, as far as the socket takes it at once.
    void SayGoodbye();

    const int nSocket;
    const int nNumber; // counted from 1 as the service took them
    const int nWriteTimeoutMs; // for each piece of an answer; 0 for none
    SSL* pSsl = nullptr;
    Phase phase = PhaseHead;
    uint32_t nInterest = 0; // as registered with the loop's epoll
    std::list<CBrokerSimFrontConnection*>::iterator waiting; // while the request is not complete
    bool bWaiting = false;
    // Steady-clock milliseconds: since the service waits for its next request
    // (or its handshake), since its body, and since it waits for a thread.
    int64_t nWaitSinceMs = 0;
    int64_t nBodySinceMs = 0;
    int64_t nReadySinceMs = 0;
    // When the piece being written is cut, and when the next paused one is due; 0 for none.
    int64_t nWriteDeadlineMs = 0;
    int64_t nResumeMs = 0;
    int64_t nDrainUntilMs = 0;
    bool bRefused = false;  // an answer that refuses is on its way: the connection drains, then closes
    bool bCloseAfter = false; // the connection closes once the answer is written

    std::string strInput; // read past what the request framed so far
    size_t nHeadScanned = 0; // of strInput, searched for the head's end
    CBrokerSimRequest request;
    Framing framing = FramingLength;
    size_t nBodyLeft = 0;    // of the length, or of the chunk
    size_t nTrailerLeft = 0; // of the head's bound, for the trailer
    size_t nReserved = 0;    // of the service's room for bodies, for the current request's

private:
    // The TLS call's wait turned into the way the socket must stir for it, or a failure.
    Io TlsWait(int nResult, uint32_t* pWait);

    std::deque<Piece> pieces;
    size_t nPieceSent = 0;
    int64_t nPieceDueMs = -1; // when the front piece may go; -1 before it is the front
    bool bPieceStarted = false;
    size_t nDrained = 0;
    // The events the reading and the writing each wait for: TLS may need the
    // other way for either.
    uint32_t nReadWait = 0;
    uint32_t nWriteWait = 0;
};
