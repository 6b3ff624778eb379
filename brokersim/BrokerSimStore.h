// CBrokerSimStore: the test service's kept state in an SQLite file, a
// document (XML) per part of the service, so that a restarted service
// answers with the accounts, orders, fills and holdings it had. The file
// comes with its write-ahead log (PATH-wal, PATH-shm), which is part of it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

class CBrokerSimStore {
public:
    CBrokerSimStore() = default;
    ~CBrokerSimStore();
    CBrokerSimStore(const CBrokerSimStore&) = delete;
    CBrokerSimStore& operator=(const CBrokerSimStore&) = delete;

    // Opens or makes the file; false, with the reason in *pError, when it
    // cannot be had.
    bool Open(const std::string& path, std::string* pError);
    bool IsOpen() const { return m_pDb != nullptr; }
    // The part's document; empty when none was kept.
    std::string Load(const std::string& part) const;
    // The documents of the parts whose names start with PREFIX, by name.
    std::map<std::string, std::string> LoadAll(const std::string& prefix) const;
    // Hands TAKE every part and its document, in the order the file holds
    // them (not by name), the document lasting until TAKE returns: one pass
    // over the file, in one transaction, without a copy. False when the file
    // cannot be read or TAKE returns false, which stops the reading.
    typedef std::function<bool(const std::string& part, const char* pDoc, size_t nBytes)> Taker;
    bool LoadEach(const Taker& take) const;
    // The parts' documents in one transaction: all of them or none.
    bool Save(const std::map<std::string, std::string>& parts);
    // Saves from many threads, a transaction for all that wait together:
    // Queue takes the parts in the order the service moved (a later part of
    // a name in place of an earlier), WaitKept returns once the ticket's
    // parts are in the file. A save that fails is tried again, with what
    // came since, for nDeadlineMs; past it the store is broken: WaitKept is
    // false for every ticket not yet kept and nothing more is written, so
    // that no part of a request answered as refused reaches the file.
    uint64_t Queue(std::map<std::string, std::string> parts);
    bool WaitKept(uint64_t nTicket, int nDeadlineMs);
    bool IsBroken();
    // As a disk remounted read-only: every save fails while it is on.
    bool SetReadOnly(bool bOn);

private:
    static bool MakePrivate(const std::string& path, std::string* pError);
    void Close();
    // Copies the log into the file on a connection of its own, so that the
    // answers seldom wait for the copy and its sync.
    void Checkpoint(std::string path);
    // One copy, on the checkpointer's connection.
    void CopyLog(sqlite3* pDb);

    sqlite3* m_pDb = nullptr;
    std::thread m_checkpointer;
    std::mutex m_mutex;
    std::condition_variable m_closing;
    bool m_bClosing = false;

    std::mutex m_queueMutex;
    std::condition_variable m_kept;
    std::map<std::string, std::string> m_pending;
    uint64_t m_nQueued = 0;
    uint64_t m_nKept = 0; // every ticket up to it is written
    bool m_bWriting = false;
    bool m_bBroken = false;
    // Since when the saves have failed, when the last one did.
    bool m_bFailing = false;
    std::chrono::steady_clock::time_point m_failingSince;
    // Held by a save and by SetReadOnly, which share the connection.
    std::mutex m_writeMutex;
};
