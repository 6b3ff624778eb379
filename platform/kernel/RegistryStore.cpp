/*
 * Keeps registry keys and values in two SQLite tables, addressed by folded full path, and answers
 * repeated reads from a cache. Reads run Refresh first, which empties the cache when another
 * connection has committed. Writes run from Begin to Commit or Rollback and look the key up again
 * inside the transaction. A key handle is a path with a serial, so a key deleted and made again at
 * the same path can be told from the old one. Helpers such as FindLocked, ReadValue and Touch
 * expect m_lock to be held, since a std::mutex cannot be taken twice by one thread.
 */
#include "platform/kernel/RegistryStore.h"

#include "platform/kernel/Error.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A key's path is its full folded path, parent is that path without its last component (empty for
// a top-level key) and name is the spelling it was created with. No foreign key ties vals to keys,
// so whoever deletes a key must delete its values too. Every statement can be run again on an
// existing store.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS keys("
    " path TEXT PRIMARY KEY, parent TEXT NOT NULL, name TEXT NOT NULL, written INTEGER NOT NULL,"
    " serial INTEGER NOT NULL"
    ") WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS keys_parent ON keys(parent, path);"
    "CREATE TABLE IF NOT EXISTS vals("
    " key TEXT NOT NULL, folded TEXT NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL,"
    " data BLOB NOT NULL, PRIMARY KEY(key, folded)"
    ") WITHOUT ROWID;";

// A key with more values has each read on its own.
const size_t kMostValuesLoaded = 256;

// Another process holding the database waits us this long before a call fails.
const int kBusyTimeoutMs = 10000;

// 100-nanosecond ticks since 1601, as FILETIME counts.
ULONGLONG NowFileTime()
{
    auto since1970 = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Microseconds times 10 give 100-nanosecond ticks, and the constant is the span from 1601 to
    // 1970 in those ticks. One second after the start of 1970 is 1000000 microseconds, so 10000000
    // ticks, and gives 116444736010000000.
    return static_cast<ULONGLONG>(since1970.count()) * 10 + 116444736000000000ULL;
}

LONG ErrorOf(int rc)
{
    // The low byte is the primary result code; extended codes keep their detail above it.
    // SQLITE_READONLY_DBMOVED is 1032, and 1032 & 0xff is 8, SQLITE_READONLY. A busy database
    // falls to the default.
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return ERROR_ACCESS_DENIED;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ERROR_BADDB;
    case SQLITE_FULL:
        return ERROR_DISK_FULL;
    default:
        return ERROR_CANTWRITE;
    }
}

std::string Join(const std::string& key, const std::string& component)
{
    // The root is the empty path, so its children get no leading backslash: "" and "software" give
    // "software", then "app" gives "software\app".
    return key.empty() ? component : key + "\\" + component;
}

// Everything below KEY: paths from "key\" up to "key]", ']' following '\'.
// Below the root: every path, since no UTF-8 or Big5 text starts with 0xFF.
std::string SubtreeLow(const std::string& key)
{
    return key.empty() ? std::string() : key + "\\";
}
std::string SubtreeHigh(const std::string& key)
{
    // For "a" the range runs from "a\" up to "a]": "a\b" is inside, while "a" itself and a sibling
    // such as "ab" are outside, so callers that want the key itself must name it separately.
    return key.empty() ? std::string("\xff") : key + "]";
}

} // namespace

// The store's statements by their text (each call site's literal), kept
// prepared between calls. One still in use, by a call within a call, is not
// handed out twice: that use prepares its own.
class CRegistryStatements {
public:
    explicit CRegistryStatements(sqlite3* db) : m_db(db) {}
    ~CRegistryStatements()
    {
        for (const Entry& entry : m_entries)
            sqlite3_finalize(entry.stmt);
    }
    CRegistryStatements(const CRegistryStatements&) = delete;
    CRegistryStatements& operator=(const CRegistryStatements&) = delete;

    // Entries are matched by the address of the SQL text, not by its characters, so callers must
    // pass string literals, which also outlive the entry.
    sqlite3_stmt* Take(const char* sql, int* rc)
    {
        for (Entry& entry : m_entries) {
            if (entry.sql == sql && !entry.busy) {
                entry.busy = true;
                *rc = SQLITE_OK;
                return entry.stmt;
            }
        }
        sqlite3_stmt* stmt = nullptr;
        *rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        // When the kept statement of this text is busy, the new one is left out of the list, and
        // Give, not finding it there, finalises it.
        if (*rc == SQLITE_OK && stmt != nullptr && !Holds(sql))
            m_entries.push_back({sql, stmt, true});
        return stmt;
    }

    void Give(const char* sql, sqlite3_stmt* stmt)
    {
        for (Entry& entry : m_entries) {
            if (entry.sql == sql && entry.stmt == stmt) {
                // A SELECT left after its first row still holds its read transaction open; the
                // reset ends it. Clearing the bindings frees the copies SQLite made of the bound
                // text and blobs.
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                entry.busy = false;
                return;
            }
        }
        sqlite3_finalize(stmt);
    }

private:
    struct Entry {
        const char* sql;
        sqlite3_stmt* stmt;
        bool busy;
    };

    bool Holds(const char* sql) const
    {
        for (const Entry& entry : m_entries)
            if (entry.sql == sql)
                return true;
        return false;
    }

    sqlite3* m_db;
    std::vector<Entry> m_entries;
};

namespace {

// One run of one statement: bind the parameters in the order of their question marks, step, read
// the columns, then ask Result(). Column reads must come before the destructor, which resets or
// finalises the statement.
class CStatement {
public:
    // One use, finalised at the end.
    CStatement(sqlite3* db, const char* sql) : m_rc(sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr)) {}
    // The store's kept statement of SQL, given back at the end.
    CStatement(CRegistryStatements& statements, const char* sql)
        : m_statements(&statements), m_sql(sql), m_stmt(statements.Take(sql, &m_rc))
    {
    }
    ~CStatement()
    {
        if (m_statements != nullptr && m_stmt != nullptr)
            m_statements->Give(m_sql, m_stmt);
        else
            sqlite3_finalize(m_stmt);
    }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    CStatement& Bind(const std::string& text)
    {
        // SQLITE_TRANSIENT has SQLite copy the bytes at once. Callers bind temporaries such as
        // Fold(name), which are gone by the time Step runs.
        Check(sqlite3_bind_text(m_stmt, ++m_index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    CStatement& BindBlob(const std::string& bytes)
    {
        // An empty std::string still has a non-null data pointer, so it is bound as a zero-length
        // blob and not as NULL, which the data column would refuse.
        Check(sqlite3_bind_blob(m_stmt, ++m_index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }
    CStatement& Bind(sqlite3_int64 value)
    {
        Check(sqlite3_bind_int64(m_stmt, ++m_index, value));
        return *this;
    }
    // True with a row, false when done; failures end in Result().
    bool Step()
    {
        // A failed bind stops the statement from running at all, so a write never goes through
        // with a parameter missing. A false return therefore means either no more rows or a
        // failure, and Result() tells which.
        if (m_rc != SQLITE_OK && m_rc != SQLITE_ROW)
            return false;
        int rc = sqlite3_step(m_stmt);
        m_rc = (rc == SQLITE_DONE) ? SQLITE_OK : rc;
        return rc == SQLITE_ROW;
    }
    LONG Result() const { return (m_rc == SQLITE_OK || m_rc == SQLITE_ROW) ? ERROR_SUCCESS : ErrorOf(m_rc); }
    std::string Text(int column) const
    {
        // The bytes are taken with their length, so NULs inside binary data survive. SQLite
        // returns a null pointer for a zero-length blob, which becomes an empty string.
        const void* bytes = sqlite3_column_blob(m_stmt, column);
        int size = sqlite3_column_bytes(m_stmt, column);
        return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
    }
    sqlite3_int64 Int(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    void Check(int rc)
    {
        // The first failure is kept; a later bind that succeeds does not hide it.
        if (m_rc == SQLITE_OK && rc != SQLITE_OK)
            m_rc = rc;
    }

    CRegistryStatements* m_statements = nullptr;
    const char* m_sql = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
    int m_index = 0;
};

bool IsDamage(int rc)
{
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// A file cut short opens and reads its first page well; only a check of
// every page finds what is missing.
int CheckPages(sqlite3* db)
{
    CStatement check(db, "PRAGMA quick_check");
    // The check yields a single row "ok" for a sound file and otherwise rows that describe
    // problems. When no row comes, only a damage code counts as corruption; a locked or unreadable
    // file ends as SQLITE_CANTOPEN, so Open does not set it aside.
    if (check.Step())
        return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    return check.Result() == ERROR_BADDB ? SQLITE_CORRUPT : SQLITE_CANTOPEN;
}

// A check on a read-only connection, which leaves the journal files of a
// damaged store as they were, for whoever looks into it.
int CheckFile(const std::string& file)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = CheckPages(db);
    }
    // The handle is closed even after a failed open, since SQLite usually hands one out in that
    // case too. CheckPages has finalised its statement by now, as a close would otherwise be
    // refused.
    sqlite3_close(db);
    return rc;
}

// Two processes setting up one new store at once: the one that holds its
// read lock while the other holds its own is told busy at once, without the
// busy handler (waiting could never end), so its setup is tried again.
int ExecSetup(sqlite3* db, const char* sql)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    while ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    }
    return rc;
}

// The database set up for writing, or for reading only; null with the cause in *rc.
sqlite3* OpenDatabase(const std::string& file, bool writable, bool mayCreate, int* rc)
{
    sqlite3* db = nullptr;
    int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    *rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (*rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // WAL keeps readers of other processes going while one writes;
        // NORMAL is crash-safe with WAL (a crash loses at most the last commit).
        const char* setup = mayCreate ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                      : "PRAGMA synchronous=FULL;";
        if (writable)
            *rc = ExecSetup(db, setup);
        if (*rc == SQLITE_OK && writable)
            *rc = ExecSetup(db, kSchema);
    }
    if (*rc != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
    }
    return db;
}

// The user's own store is readable by the user only; SQLite gives its
// journal files the mode of the database.
void MakePrivate(const std::string& file)
{
    // O_EXCL makes this succeed just for a file that was not there, so a new store has mode 0600
    // before SQLite writes anything into it. SQLite takes the empty file as a new database.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string name = file + suffix;
        struct stat st;
        // For an existing store, the group and other bits are cleared on files this user owns:
        // 0644 & 0700 gives 0600. Journal files that do not exist fail the stat and are passed
        // over.
        if (::stat(name.c_str(), &st) == 0 && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
            ::chmod(name.c_str(), st.st_mode & 0700);
    }
}

// Renames a damaged store and its journal files to "<file>.<local time>.bad",
// kept for the user or support; empty when it cannot be moved.
std::string MoveAside(const std::string& file)
{
    char stamp[32];
    time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof(stamp), "%Y%m%d%H%M%S", &local);
    std::string aside = file + "." + stamp + ".bad";
    // The database goes first: if it cannot be moved, its journal files stay beside it and the set
    // remains together.
    if (std::rename(file.c_str(), aside.c_str()) != 0)
        return std::string();
    // SQLite finds journal files by the database's name, so ones left behind would be taken as
    // belonging to the fresh store. A missing one just makes its rename fail, which is ignored.
    for (const char* suffix : {"-wal", "-shm"})
        std::rename((file + suffix).c_str(), (aside + suffix).c_str());
    return aside;
}

} // namespace

// Tries in turn a writable connection, a read-only one for a file that was already there, and an
// empty database in memory. A damaged file is set aside when the store may be created; if it
// stays, neither file connection is tried. Null comes back only when even the memory database
// cannot be opened.
std::shared_ptr<CRegistryStore> CRegistryStore::Open(const std::string& file, bool mayCreate)
{
    bool exists = ::access(file.c_str(), F_OK) == 0;
    int rc = exists ? CheckFile(file) : SQLITE_OK;
    std::string aside;
    if (IsDamage(rc) && mayCreate) {
        aside = MoveAside(file);
        if (!aside.empty()) {
            std::fprintf(stderr, "CRegistryStore::Open: damaged %s set aside as %s; a fresh store starts\n",
                         file.c_str(), aside.c_str());
            exists = false;
            rc = SQLITE_OK;
        }
    }
    // Asked again because a successful move has reset rc, so a store that was replaced does not
    // count as damaged.
    bool damaged = IsDamage(rc);
    if (damaged)
        std::fprintf(stderr, "CRegistryStore::Open: %s is damaged and stays; its calls fail\n", file.c_str());
    if (mayCreate)
        MakePrivate(file);
    sqlite3* db = nullptr;
    bool readOnly = true;
    // Without mayCreate the file must exist and be writable, because OpenDatabase's writable flags
    // would create a missing one.
    if (!damaged && (mayCreate || (exists && ::access(file.c_str(), W_OK) == 0))) {
        db = OpenDatabase(file, true, mayCreate, &rc);
        readOnly = db == nullptr;
    }
    if (db == nullptr && exists && !damaged)
        db = OpenDatabase(file, false, mayCreate, &rc);
    if (db == nullptr) {
        // Nothing to read: an empty hive that refuses writes.
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        // The tables are needed even here, so that queries find no rows instead of failing.
        // readOnly is still true, which makes Begin refuse writes.
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    std::shared_ptr<CRegistryStore> store(new CRegistryStore(file, db, readOnly));
    store->m_setAside = aside;
    store->m_damaged = damaged;
    return store;
}

CRegistryStore::CRegistryStore(const std::string& file, sqlite3* db, bool readOnly)
    : m_file(file), m_db(db), m_statements(std::make_unique<CRegistryStatements>(db)), m_readOnly(readOnly)
{
}

CRegistryStore::~CRegistryStore()
{
    // A database with statements still prepared does not close.
    m_statements.reset();
    sqlite3_close(m_db);
}

std::string CRegistryStore::Fold(const std::string& text)
{
    std::string out = text;
    for (char& ch : out) {
        // Only the bytes A to Z change, whatever the locale, and the length stays the same:
        // "Software\App" becomes "software\app".
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

// data_version changes when another connection commits to the file, but not for this connection's
// own commits; Begin clears the cache for those. If the version cannot be read, now is -1 and the
// cache is emptied, so doubt costs a query and not a stale answer.
void CRegistryStore::Refresh()
{
    CStatement version(*m_statements, "PRAGMA data_version");
    LONGLONG now = version.Step() ? version.Int(0) : -1;
    if (now < 0 || now != m_dataVersion)
        m_cache.Clear();
    m_dataVersion = now;
}

// Autocommit is off inside a transaction. Nothing read there may enter the cache, since a rollback
// would leave it holding rows that were never committed, and look-ups there go to the database.
bool CRegistryStore::Caching() const
{
    return sqlite3_get_autocommit(m_db) != 0;
}

bool CRegistryStore::LoadValues(const std::string& key)
{
    CStatement query(*m_statements, "SELECT folded, type, data FROM vals WHERE key = ? LIMIT ?");
    // One row beyond the limit is asked for: 257 rows show that the key has too many values, while
    // 256 or fewer are known to be all of them.
    query.Bind(key).Bind(static_cast<sqlite3_int64>(kMostValuesLoaded + 1));
    std::vector<std::pair<std::string, CRegistryCache::Value>> values;
    while (query.Step()) {
        CRegistryCache::Value value;
        value.exists = true;
        value.type = static_cast<DWORD>(query.Int(1));
        value.data = query.Text(2);
        values.emplace_back(query.Text(0), std::move(value));
    }
    // A partial list must not be stored, as PutValues would turn each absent name into a missing
    // value.
    if (query.Result() != ERROR_SUCCESS || values.size() > kMostValuesLoaded)
        return false;
    m_cache.PutValues(key, std::move(values));
    return true;
}

// Looks up a full folded path and fills in the serial. The root has no row in keys: it exists at
// all times, with serial 0.
bool CRegistryStore::FindLocked(const std::string& path, Key* key)
{
    key->path = path;
    key->serial = 0;
    if (path.empty())
        return true;
    const bool caching = Caching();
    bool exists = false;
    if (caching && m_cache.FindKey(path, &exists, &key->serial))
        return exists;
    CStatement query(*m_statements, "SELECT serial FROM keys WHERE path = ?");
    query.Bind(path);
    exists = query.Step();
    if (exists)
        key->serial = query.Int(0);
    // A missing key is remembered as well as a found one, but the outcome of a failed query is
    // not.
    if (caching && query.Result() == ERROR_SUCCESS)
        m_cache.PutKey(path, exists, key->serial);
    return exists;
}

bool CRegistryStore::Find(const std::string& path, Key* key)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    return FindLocked(path, key);
}

bool CRegistryStore::KeyExistsLocked(const Key& key)
{
    Key found;
    // The path alone is not enough: after a delete and a new create it exists again, but with
    // another random serial, and handles to the old key count as deleted.
    return FindLocked(key.path, &found) && found.serial == key.serial;
}

bool CRegistryStore::KeyExists(const Key& key)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    return KeyExistsLocked(key);
}

// PATH is the full folded path of the wanted key, not one relative to PARENT, which is passed to
// check that the caller's handle is still live.
LONG CRegistryStore::OpenKey(const Key& parent, const std::string& path, Key* key)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    if (!KeyExistsLocked(parent))
        return ERROR_KEY_DELETED;
    return FindLocked(path, key) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG CRegistryStore::Begin()
{
    if (m_readOnly)
        return ERROR_ACCESS_DENIED;
    // IMMEDIATE takes the write lock now, so waiting for another process happens here, and what is
    // checked inside the transaction stays true until the commit.
    int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return ErrorOf(rc);
    // What this write changes is looked up afresh after it.
    m_cache.Clear();
    return ERROR_SUCCESS;
}

LONG CRegistryStore::Commit()
{
    int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail and
        // keep the cache switched off.
        Rollback();
        return ErrorOf(rc);
    }
    return ERROR_SUCCESS;
}

void CRegistryStore::Rollback()
{
    // SQLite rolls back by itself on some errors, such as a full disk; autocommit is then on again
    // and there is nothing left to undo.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

LONG CRegistryStore::Touch(const std::string& key)
{
    // The root has no row, so no write time to set.
    if (key.empty())
        return ERROR_SUCCESS;
    CStatement update(*m_statements, "UPDATE keys SET written = ? WHERE path = ?");
    update.Bind(static_cast<sqlite3_int64>(NowFileTime())).Bind(key);
    update.Step();
    return update.Result();
}

// Creates each missing key along the path in one transaction, so a failure leaves none of them
// behind. For "Software" and "App" under the root it inserts "software", then "software\app";
// *created tells about the last one only. With no components it opens the key itself.
LONG CRegistryStore::CreateKey(const Key& key, const std::vector<std::string>& components, Key* made, bool* created)
{
    std::lock_guard<std::mutex> hold(m_lock);
    *created = false;
    *made = key;
    if (m_readOnly) {
        Refresh();
        return KeyExistsLocked(key) ? ERROR_ACCESS_DENIED : ERROR_KEY_DELETED;
    }
    LONG error = Begin();
    if (error != ERROR_SUCCESS)
        return error;
    if (!KeyExistsLocked(key)) {
        Rollback();
        return ERROR_KEY_DELETED;
    }
    std::string path = key.path;
    bool madeLast = false;
    for (const std::string& component : components) {
        std::string parent = path;
        path = Join(path, Fold(component));
        // An existing key is left as it is, with its serial and first spelling; a new one gets a
        // random serial.
        CStatement insert(*m_statements, "INSERT OR IGNORE INTO keys(path, parent, name, written, serial)"
                                " VALUES(?, ?, ?, ?, random())");
        insert.Bind(path).Bind(parent).Bind(component).Bind(static_cast<sqlite3_int64>(NowFileTime()));
        insert.Step();
        error = insert.Result();
        // Read before Touch, whose own UPDATE would replace the count. 0 means the key was already
        // there.
        madeLast = sqlite3_changes(m_db) > 0;
        if (error == ERROR_SUCCESS && madeLast)
            error = Touch(parent);
        if (error != ERROR_SUCCESS) {
            Rollback();
            return error;
        }
    }
    Key last;
    // The serial is read before the commit, while no other process can delete and remake the key.
    FindLocked(path, &last);
    error = Commit();
    if (error == ERROR_SUCCESS) {
        *made = last;
        *created = madeLast;
    }
    return error;
}

LONG CRegistryStore::DeleteKey(const std::string& path, bool recursive, bool keep)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (path.empty() && !keep)
        return ERROR_ACCESS_DENIED;
    // This first look spares a missing key the write lock and keeps the cache. It is repeated
    // after Begin because another process may delete the key in between.
    Refresh();
    Key key;
    if (!FindLocked(path, &key))
        return ERROR_FILE_NOT_FOUND;
    LONG error = Begin();
    if (error != ERROR_SUCCESS)
        return error;
    if (!FindLocked(path, &key)) {
        Rollback();
        return ERROR_FILE_NOT_FOUND;
    }
    if (!recursive) {
        CStatement children(*m_statements, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
        children.Bind(path);
        if (children.Step()) {
            Rollback();
            return ERROR_ACCESS_DENIED;
        }
    }
    // The key's own values go too, even when the key is kept. Values left behind would turn up
    // again if a key were later created at the same path.
    CStatement values(*m_statements, "DELETE FROM vals WHERE (key >= ? AND key < ?) OR key = ?");
    values.Bind(SubtreeLow(path)).Bind(SubtreeHigh(path)).Bind(path);
    values.Step();
    // The last parameter is 1 to keep the key, which makes the second condition false and leaves
    // just the keys below it to be deleted.
    CStatement keys(*m_statements, "DELETE FROM keys WHERE (path >= ? AND path < ?) OR (path = ? AND ? = 0)");
    keys.Bind(SubtreeLow(path)).Bind(SubtreeHigh(path)).Bind(path).Bind(sqlite3_int64(keep ? 1 : 0));
    keys.Step();
    error = values.Result() != ERROR_SUCCESS ? values.Result() : keys.Result();
    if (error == ERROR_SUCCESS) {
        size_t slash = path.rfind('\\');
        // The write time changes on the key whose contents changed: the kept key itself, or else
        // the parent. "a\b" gives "a", and "a" gives the root, which Touch passes over.
        error = Touch(keep ? path : (slash == std::string::npos ? std::string() : path.substr(0, slash)));
    }
    if (error != ERROR_SUCCESS) {
        Rollback();
        return error;
    }
    return Commit();
}

LONG CRegistryStore::SetValue(const Key& key, const std::string& name, DWORD type, const std::string& data)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_readOnly) {
        Refresh();
        return KeyExistsLocked(key) ? ERROR_ACCESS_DENIED : ERROR_KEY_DELETED;
    }
    // Each write is a commit the file is synced for: a value set to what it
    // holds, as a start saves its settings unchanged, is left as it stands.
    Refresh();
    CRegistryCache::Value held;
    if (ReadValue(key, Fold(name), &held) == ERROR_SUCCESS && held.exists && held.type == type && held.data == data)
        return ERROR_SUCCESS;
    LONG error = Begin();
    if (error != ERROR_SUCCESS)
        return error;
    if (!KeyExistsLocked(key)) {
        Rollback();
        return ERROR_KEY_DELETED;
    }
    // A value renamed only in case keeps its first spelling, as Windows does.
    CStatement insert(*m_statements,
                      "INSERT INTO vals(key, folded, name, type, data) VALUES(?, ?, ?, ?, ?)"
                      " ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    insert.Bind(key.path).Bind(Fold(name)).Bind(name).Bind(static_cast<sqlite3_int64>(type)).BindBlob(data);
    insert.Step();
    error = insert.Result();
    if (error == ERROR_SUCCESS)
        error = Touch(key.path);
    if (error != ERROR_SUCCESS) {
        Rollback();
        return error;
    }
    return Commit();
}

LONG CRegistryStore::GetValue(const Key& key, const std::string& name, DWORD* type, std::string* data)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    CRegistryCache::Value found;
    const LONG error = ReadValue(key, Fold(name), &found);
    if (error != ERROR_SUCCESS)
        return error;
    if (found.exists) {
        *type = found.type;
        *data = std::move(found.data);
        return ERROR_SUCCESS;
    }
    // With no such value, the key is checked to tell a missing name from a deleted key.
    return KeyExistsLocked(key) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

LONG CRegistryStore::ReadValue(const Key& key, const std::string& folded, CRegistryCache::Value* value)
{
    const bool caching = Caching();
    const CRegistryCache::Value* known = caching ? m_cache.FindValue(key.path, folded) : nullptr;
    // A successful load makes the second FindValue certain to answer, with the value or as
    // missing. The query below thus serves transactions, keys with over 256 values and failed
    // loads.
    if (known == nullptr && caching && LoadValues(key.path))
        known = m_cache.FindValue(key.path, folded);
    if (known != nullptr) {
        *value = *known;
        return ERROR_SUCCESS;
    }
    CStatement query(*m_statements, "SELECT type, data FROM vals WHERE key = ? AND folded = ?");
    query.Bind(key.path).Bind(folded);
    value->exists = query.Step();
    if (value->exists) {
        value->type = static_cast<DWORD>(query.Int(0));
        value->data = query.Text(1);
    }
    if (query.Result() != ERROR_SUCCESS)
        return query.Result();
    if (caching)
        m_cache.PutValue(key.path, folded, *value);
    return ERROR_SUCCESS;
}

LONG CRegistryStore::DeleteValue(const Key& key, const std::string& name)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_readOnly) {
        Refresh();
        return KeyExistsLocked(key) ? ERROR_ACCESS_DENIED : ERROR_KEY_DELETED;
    }
    LONG error = Begin();
    if (error != ERROR_SUCCESS)
        return error;
    if (!KeyExistsLocked(key)) {
        Rollback();
        return ERROR_KEY_DELETED;
    }
    CStatement erase(*m_statements, "DELETE FROM vals WHERE key = ? AND folded = ?");
    erase.Bind(key.path).Bind(Fold(name));
    erase.Step();
    error = erase.Result();
    // No row deleted means there was no such value; the error leads to the rollback below, and the
    // key's write time stays.
    if (error == ERROR_SUCCESS && sqlite3_changes(m_db) == 0)
        error = ERROR_FILE_NOT_FOUND;
    if (error == ERROR_SUCCESS)
        error = Touch(key.path);
    if (error != ERROR_SUCCESS) {
        Rollback();
        return error;
    }
    return Commit();
}

LONG CRegistryStore::EnumKey(const Key& key, DWORD index, std::string* name, ULONGLONG* lastWrite)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    // Siblings share their parent's path, so ordering by path orders them by folded name. Each
    // call counts from the start again, so deleting a key while enumerating shifts the later ones
    // down by one index.
    CStatement query(*m_statements, "SELECT name, written FROM keys WHERE parent = ? ORDER BY path LIMIT 1 OFFSET ?");
    query.Bind(key.path).Bind(static_cast<sqlite3_int64>(index));
    if (query.Step()) {
        *name = query.Text(0);
        *lastWrite = static_cast<ULONGLONG>(query.Int(1));
        return ERROR_SUCCESS;
    }
    if (query.Result() != ERROR_SUCCESS)
        return query.Result();
    // No row means the index is past the end, or that the key itself is gone.
    return KeyExistsLocked(key) ? ERROR_NO_MORE_ITEMS : ERROR_KEY_DELETED;
}

LONG CRegistryStore::EnumValue(const Key& key, DWORD index, std::string* name, DWORD* type,
                               std::string* data)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    CStatement query(*m_statements, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY folded LIMIT 1 OFFSET ?");
    query.Bind(key.path).Bind(static_cast<sqlite3_int64>(index));
    if (query.Step()) {
        *name = query.Text(0);
        *type = static_cast<DWORD>(query.Int(1));
        *data = query.Text(2);
        return ERROR_SUCCESS;
    }
    if (query.Result() != ERROR_SUCCESS)
        return query.Result();
    return KeyExistsLocked(key) ? ERROR_NO_MORE_ITEMS : ERROR_KEY_DELETED;
}

LONG CRegistryStore::QueryInfo(const Key& key, KeyInfo* info)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Refresh();
    if (!KeyExistsLocked(key))
        return ERROR_KEY_DELETED;
    *info = KeyInfo();
    // length() counts characters in text but bytes in a blob, so the cast gives byte lengths: a
    // name of one two-byte UTF-8 character counts 2. coalesce turns the NULL that max() gives
    // without rows into 0.
    CStatement keys(*m_statements, "SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0) FROM keys WHERE parent = ?");
    keys.Bind(key.path);
    if (keys.Step()) {
        info->subKeys = static_cast<DWORD>(keys.Int(0));
        info->maxSubKeyLen = static_cast<DWORD>(keys.Int(1));
    }
    CStatement values(*m_statements,
                      "SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0),"
                      " coalesce(max(length(data)), 0) FROM vals WHERE key = ?");
    values.Bind(key.path);
    if (values.Step()) {
        info->values = static_cast<DWORD>(values.Int(0));
        info->maxValueNameLen = static_cast<DWORD>(values.Int(1));
        info->maxValueLen = static_cast<DWORD>(values.Int(2));
    }
    // The root has no row to read a time from, so its lastWrite stays as KeyInfo() set it.
    if (!key.path.empty()) {
        CStatement written(*m_statements, "SELECT written FROM keys WHERE path = ?");
        written.Bind(key.path);
        if (written.Step())
            info->lastWrite = static_cast<ULONGLONG>(written.Int(0));
    }
    return keys.Result() != ERROR_SUCCESS ? keys.Result() : values.Result();
}

LONG CRegistryStore::Flush()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_readOnly)
        return ERROR_SUCCESS;
    // Commits are already durable; folding the log into the file keeps it small.
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return ERROR_SUCCESS;
}
