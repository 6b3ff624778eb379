#include "brokersim/BrokerSimStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Finalises its statement however the step ends.
class CStatement {
public:
    CStatement(sqlite3* pDb, const char* pszSql) { sqlite3_prepare_v2(pDb, pszSql, -1, &m_pStmt, nullptr); }
    ~CStatement() { sqlite3_finalize(m_pStmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;
    sqlite3_stmt* Get() const { return m_pStmt; }

private:
    sqlite3_stmt* m_pStmt = nullptr;
};

} // namespace

CBrokerSimStore::~CBrokerSimStore()
{
    Close();
}

void CBrokerSimStore::Close()
{
    if (m_checkpointer.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bClosing = true;
        }
        m_closing.notify_all();
        m_checkpointer.join();
        m_bClosing = false;
    }
    sqlite3_close(m_pDb);
    m_pDb = nullptr;
}

void CBrokerSimStore::Checkpoint(std::string path)
{
    sqlite3* pDb = nullptr;
    // A connection that has not read the file has not opened its log, and
    // its checkpoints copied nothing: the log took every save for good.
    if (sqlite3_open_v2(path.c_str(), &pDb, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(pDb, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK) {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_closing.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_bClosing; })) {
            lock.unlock();
            CopyLog(pDb);
            lock.lock();
        }
    }
    sqlite3_close(pDb);
}

void CBrokerSimStore::CopyLog(sqlite3* pDb)
{
    // Not before the first save: a start reads the whole file, and its first
    // answers come sooner without a copy sharing the disk.
    if (sqlite3_total_changes(m_pDb) == 0)
        return;
    int nFrames = 0;
    if (sqlite3_wal_checkpoint_v2(pDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, &nFrames, nullptr) != SQLITE_OK
        || nFrames == 0)
        return;
    // Saves went on meanwhile, and under a steady load a copy beside them
    // never ends level with the log, which is only started over once all of
    // it is in the file: it grew without bound. The rest, the last moment's
    // saves, is copied in the writer's turn.
    {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        m_kept.wait(lock, [this] { return !m_bWriting; });
        m_bWriting = true;
    }
    sqlite3_wal_checkpoint_v2(pDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bWriting = false;
    }
    m_kept.notify_all();
}

// The accounts are no one else's to read: the file is its owner's alone,
// and SQLite gives its log and index files the file's own mode. A store an
// older service left open to others is closed to them.
bool CBrokerSimStore::MakePrivate(const std::string& path, std::string* pError)
{
    const int nFile = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (nFile < 0 || fchmod(nFile, 0600) != 0) {
        *pError = path + ": " + std::strerror(errno);
        if (nFile >= 0)
            close(nFile);
        return false;
    }
    close(nFile);
    for (const char* pszSuffix : { "-wal", "-shm" })
        chmod((path + pszSuffix).c_str(), 0600);
    return true;
}

bool CBrokerSimStore::Open(const std::string& path, std::string* pError)
{
    Close();
    sqlite3* pDb = nullptr;
    // A write-ahead log without a sync at each commit: a killed service
    // keeps every answer it gave, and a machine that loses its power keeps a
    // whole state, if not the last ones. A sync per answer held each order
    // for tens of milliseconds on a busy disk. A connection of its own
    // copies the log into the file and syncs it, twice a second, without
    // holding the writer; but the log starts again from its beginning only
    // when a write finds all of it copied, which a writer that never pauses
    // does not, and it grew by gigabytes a minute, every read of a page
    // searching all of it. So what is left is copied in the writer's turn
    // (CopyLog), and should that fall behind, the writing connection copies
    // it once the log holds 65536 pages; the next write starts it again.
    if (!MakePrivate(path, pError))
        return false;
    if (sqlite3_open_v2(path.c_str(), &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || sqlite3_exec(pDb,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=65536;"
               "CREATE TABLE IF NOT EXISTS state (part TEXT PRIMARY KEY, doc BLOB NOT NULL)",
               nullptr, nullptr, nullptr)
            != SQLITE_OK) {
        *pError = pDb != nullptr ? sqlite3_errmsg(pDb) : "out of memory";
        sqlite3_close(pDb);
        return false;
    }
    m_pDb = pDb;
    m_checkpointer = std::thread([this, path] { Checkpoint(path); });
    return true;
}

std::string CBrokerSimStore::Load(const std::string& part) const
{
    if (m_pDb == nullptr)
        return std::string();
    CStatement select(m_pDb, "SELECT doc FROM state WHERE part = ?1");
    if (select.Get() == nullptr)
        return std::string();
    sqlite3_bind_text(select.Get(), 1, part.c_str(), static_cast<int>(part.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(select.Get()) != SQLITE_ROW)
        return std::string();
    const void* pDoc = sqlite3_column_blob(select.Get(), 0);
    const int nBytes = sqlite3_column_bytes(select.Get(), 0);
    return pDoc != nullptr ? std::string(static_cast<const char*>(pDoc), static_cast<size_t>(nBytes)) : std::string();
}

std::map<std::string, std::string> CBrokerSimStore::LoadAll(const std::string& prefix) const
{
    std::map<std::string, std::string> parts;
    LoadEach([&](const std::string& part, const char* pDoc, size_t nBytes) {
        if (part.compare(0, prefix.size(), prefix) == 0)
            parts[part].assign(pDoc, nBytes);
        return true;
    });
    return parts;
}

bool CBrokerSimStore::LoadEach(const Taker& take) const
{
    if (m_pDb == nullptr)
        return false;
    // The table's own order: by name, each row was looked up from the names' index.
    CStatement select(m_pDb, "SELECT part, doc FROM state");
    if (select.Get() == nullptr)
        return false;
    std::string part;
    int nStep = SQLITE_DONE;
    while ((nStep = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const unsigned char* pszPart = sqlite3_column_text(select.Get(), 0);
        part.assign(pszPart != nullptr ? reinterpret_cast<const char*>(pszPart) : "",
            static_cast<size_t>(sqlite3_column_bytes(select.Get(), 0)));
        const void* pDoc = sqlite3_column_blob(select.Get(), 1);
        const int nBytes = sqlite3_column_bytes(select.Get(), 1);
        if (!take(part, pDoc != nullptr ? static_cast<const char*>(pDoc) : "", static_cast<size_t>(nBytes)))
            return false;
    }
    return nStep == SQLITE_DONE;
}

bool CBrokerSimStore::Save(const std::map<std::string, std::string>& parts)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    if (m_pDb == nullptr || sqlite3_exec(m_pDb, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    bool bSaved = true;
    {
        CStatement upsert(m_pDb, "INSERT OR REPLACE INTO state (part, doc) VALUES (?1, ?2)");
        for (const auto& part : parts) {
            bSaved = bSaved && upsert.Get() != nullptr
                && sqlite3_bind_text(upsert.Get(), 1, part.first.c_str(), static_cast<int>(part.first.size()),
                       SQLITE_TRANSIENT)
                    == SQLITE_OK
                && sqlite3_bind_blob(upsert.Get(), 2, part.second.data(), static_cast<int>(part.second.size()),
                       SQLITE_TRANSIENT)
                    == SQLITE_OK
                && sqlite3_step(upsert.Get()) == SQLITE_DONE;
            if (upsert.Get() != nullptr)
                sqlite3_reset(upsert.Get());
        }
    }
    return sqlite3_exec(m_pDb, bSaved ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && bSaved;
}

bool CBrokerSimStore::SetReadOnly(bool bOn)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_pDb != nullptr
        && sqlite3_exec(m_pDb, bOn ? "PRAGMA query_only=ON" : "PRAGMA query_only=OFF", nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

uint64_t CBrokerSimStore::Queue(std::map<std::string, std::string> parts)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!m_bBroken)
        for (auto& part : parts)
            m_pending[part.first] = std::move(part.second);
    return ++m_nQueued;
}

bool CBrokerSimStore::IsBroken()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_bBroken;
}

bool CBrokerSimStore::WaitKept(uint64_t nTicket, int nDeadlineMs)
{
    // A failed save is tried again this often until its deadline.
    const auto kRetry = std::chrono::milliseconds(20);
    std::unique_lock<std::mutex> lock(m_queueMutex);
    while (m_nKept < nTicket && !m_bBroken) {
        if (m_bWriting) {
            m_kept.wait(lock);
            continue;
        }
        // This thread writes for all that queued so far.
        m_bWriting = true;
        std::map<std::string, std::string> parts;
        parts.swap(m_pending);
        const uint64_t nUpTo = m_nQueued;
        lock.unlock();
        const bool bSaved = Save(parts);
        lock.lock();
        if (bSaved) {
            m_nKept = nUpTo;
            m_bFailing = false;
        } else {
            // No answer went out for them: they go again with the next try,
            // under any newer part of the same name.
            for (auto& part : parts)
                m_pending.emplace(part.first, std::move(part.second));
            const auto now = std::chrono::steady_clock::now();
            if (!m_bFailing) {
                m_bFailing = true;
                m_failingSince = now;
            }
            if (now - m_failingSince >= std::chrono::milliseconds(nDeadlineMs)) {
                m_bBroken = true;
                m_pending.clear();
            } else {
                lock.unlock();
                std::this_thread::sleep_for(kRetry);
                lock.lock();
            }
        }
        m_bWriting = false;
        m_kept.notify_all();
    }
    return m_nKept >= nTicket;
}
