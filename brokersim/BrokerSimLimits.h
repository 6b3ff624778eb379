// What the brokerage test service takes before it refuses. The defaults
// keep a service that runs for days beside the terminal small; a test sets
// small values to reach each limit at once.
#pragma once

#include <cstddef>

struct CBrokerSimLimits {
    size_t nMaxHead = 64 * 1024;          // request line and headers together; beyond them 431
    size_t nMaxBody = 16 * 1024 * 1024;   // one body; beyond it 413
    size_t nMaxBodies = 64 * 1024 * 1024; // the bodies of every connection at once; beyond them 503
    int nMaxConnections = 1024;           // requests served side by side, a thread each; beyond them 503 after 200 ms
    // Waiting for a request or for the rest of one, a descriptor each: beyond
    // them, or out of descriptors, the one waiting longest is closed.
    int nMaxWaiting = 16384;
    int nHeadTimeoutMs = 5 * 1000;        // a whole head, from the moment the service waits for it
    int nBodyTimeoutMs = 30 * 1000;       // a whole body
    int nWriteTimeoutMs = 60 * 1000;      // a whole answer on its way; a client that does not read it is dropped
    int nSaveDeadlineMs = 2 * 1000;       // a store's failing save is tried again so long; past it every request is refused
    size_t nHistoryRequests = 1000;       // the record keeps the last requests up to either bound;
    size_t nHistoryBytes = 16 * 1024 * 1024; // the newest is always kept
};
