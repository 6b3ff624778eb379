// CBrokerSimRestore: the test service's start on its store. One pass over
// the file hands the orders' and fills' parts, nearly all of a large store,
// to threads that read their XML; the parts are then added to the desk and
// the book in the order of their names, as the service kept them: an
// account's orders by OID, its fills by their place. The state and the
// accounts' books, a few parts, are kept as they come for the service and
// AddTo to read.
#pragma once

#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimOrderDesk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBrokerSimStore;

// The store's parts besides the state: an account's book, and an order and
// a fill, named by their account and their OID or place in ten digits, so
// that their names sort as they came.
inline constexpr char kBrokerSimAccountPart[] = "account/";
inline constexpr char kBrokerSimOrderPart[] = "order/";
inline constexpr char kBrokerSimFillPart[] = "fill/";

class CBrokerSimRestore {
public:
    CBrokerSimRestore();
    ~CBrokerSimRestore();
    CBrokerSimRestore(const CBrokerSimRestore&) = delete;
    CBrokerSimRestore& operator=(const CBrokerSimRestore&) = delete;

    // Reads every part of STORE; false, with the reason in *pError, when the
    // file or a part does not read.
    bool Read(const CBrokerSimStore& store, std::string* pError);
    // The state's document; empty when none was kept.
    const std::string& GetState() const { return m_state; }
    // Adds what Read read to BOOK and DESK: the accounts' books first, each
    // in place of the one the book held, then their fills and orders after
    // those they hold. False, with the reason in *pError, when an account's
    // part does not read.
    bool AddTo(CBrokerSimBook& book, CBrokerSimOrderDesk& desk, std::string* pError);

private:
    struct Chunk;
    // Reads the chunks handed to the threads until the last is read.
    void ReadChunks();
    // Hands the chunk to the threads, and gives the next one.
    std::unique_ptr<Chunk> Hand(std::unique_ptr<Chunk> chunk);

    std::string m_state;
    std::vector<std::pair<std::string, std::string>> m_accounts;
    std::vector<std::unique_ptr<Chunk>> m_chunks;
    struct Queue;
    std::unique_ptr<Queue> m_queue;
};
