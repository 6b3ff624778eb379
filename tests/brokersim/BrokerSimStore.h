// CBrokerSimStore: the test service's kept state in an SQLite file, a
// document (XML) per part of the service, so that a restarted service
// answers with the accounts, orders, fills and holdings it had. The file
// comes with its write-ahead log (PATH-wal, PATH-shm), which is part of it.
#pragma once

#include <condition_variable>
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
    // The parts' documents in one transaction: all of them or none.
    bool Save(const std::map<std::string, std::string>& parts);

private:
    void Close();
    // Copies the log into the file a second at a time on a connection of its
    // own, so that no answer waits for the copy and its sync.
    void Checkpoint(std::string path);

    sqlite3* m_pDb = nullptr;
    std::thread m_checkpointer;
    std::mutex m_mutex;
    std::condition_variable m_closing;
    bool m_bClosing = false;
};
