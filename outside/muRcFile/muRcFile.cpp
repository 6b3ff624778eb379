/*
 * Serves system files from an SQLite table in which a row holds the shipped bytes and, optionally,
 * the user's own. A call takes a snapshot of the folder and language under g_lock, opens its own
 * connection, picks one row by name or number, and reads or changes it. Loads by name prefer the
 * user's bytes; saves and resets touch RWData alone. Outcomes go through Fail and Succeed, which
 * keep the shared error text. muRCSetPath has to come before muRCFileInit, since it clears the
 * initialised state and init needs the folder.
 */
#include "outside/muRcFile/muRcFile.h"

#include "platform/core/File.h"
#include "platform/core/PathMap.h"
#include "platform/core/UIntArray.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// 64 MiB, 67,108,864 bytes. Besides bounding memory, the limit keeps a saved file's size within
// the UINT and int that the file and SQLite calls take.
const ULONGLONG kMaxFileSize = 64ull * 1024 * 1024;
// Counted in bytes by strlen: a name of 259 bytes passes, one of 260 is refused.
const int kMaxNameLength = 259;

// NOCASE on Name applies to the unique constraint as well as to lookups, so two names that differ
// only in ASCII letter case cannot both exist in one language. IF NOT EXISTS lets StoreRows run
// this on a store that already has its table.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS SysFile("
    " ID INTEGER NOT NULL, Lang TEXT NOT NULL DEFAULT '', Name TEXT NOT NULL COLLATE NOCASE,"
    " Flags INTEGER NOT NULL DEFAULT 0, SysData BLOB NOT NULL, RWData BLOB,"
    " PRIMARY KEY (ID, Lang), UNIQUE (Name, Lang))";

// The row of a name or number: the current language's first, then the neutral one.
const char* const kByName = "SELECT rowid FROM SysFile WHERE Name = ?1 AND Lang IN (?2, '') ORDER BY Lang DESC LIMIT 1";
// The empty text sorts below any language code, so DESC puts the language's row first. With "TW"
// set and rows 7/"TW" and 7/"", the first wins; with only 7/"" present, that one is found.
const char* const kById = "SELECT rowid FROM SysFile WHERE ID = ?1 AND Lang IN (?2, '') ORDER BY Lang DESC LIMIT 1";

// Guards the five globals below. It is not recursive, and CurrentSettings, Fail, Succeed and
// muRcGetLastError all take it, so none of them may be called while it is held.
std::mutex g_lock;
CString g_strFolder;
CString g_strLang;
BOOL g_bInit = FALSE;
CString g_strLastError;

// A copy of the configuration for one call, so that the database work runs without g_lock. Both
// paths are empty when no folder is set.
struct Settings {
    std::string dbPath;
    std::string containerPath;
    std::string lang;
};

Settings CurrentSettings()
{
    std::lock_guard<std::mutex> hold(g_lock);
    Settings s;
    if (!g_strFolder.IsEmpty()) {
        CString strName;
        strName.Format(MURC_DB_FORMAT, MURC_DB_PREFIX, (LPCTSTR)g_strLang);
        s.dbPath = ZulNativePath(g_strFolder + "\\" + strName);
        s.containerPath = ZulNativePath(g_strFolder + "\\" MURC_CONTAINER_FILENAME);
    }
    s.lang = g_strLang.GetString();
    return s;
}

// Records the text for muRcGetLastError and the code for GetLastError. It returns FALSE in every
// case, so that callers can write "return Fail(...)".
BOOL Fail(DWORD error, const CString& text)
{
    {
        std::lock_guard<std::mutex> hold(g_lock);
        g_strLastError = text;
    }
    SetLastError(error);
    return FALSE;
}

// Clears only the error text; the code from an earlier SetLastError stays as it was.
BOOL Succeed()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_strLastError.Empty();
    return TRUE;
}

bool Exists(const std::string& path)
{
    // A directory or other special file of that name does not count as a store, and neither does
    // an empty path.
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ValidName(LPCTSTR lpszName)
{
    return lpszName != NULL && *lpszName != '\0' && std::strlen(lpszName) <= static_cast<size_t>(kMaxNameLength);
}

// Owns one prepared statement. When preparation fails m_stmt stays NULL, the bind calls do nothing
// useful, and Step reports SQLITE_ERROR, so callers may bind first and test just the result of
// Step.
class CStatement {
public:
    CStatement(sqlite3* db, const char* sql)
    {
        if (db != NULL && sqlite3_prepare_v2(db, sql, -1, &m_stmt, NULL) != SQLITE_OK)
            m_stmt = NULL;
    }
    ~CStatement() { sqlite3_finalize(m_stmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    bool IsValid() const { return m_stmt != NULL; }
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is what allows callers to pass
    // temporary strings that are gone before Step runs.
    void Bind(int index, const std::string& text) { sqlite3_bind_text(m_stmt, index, text.c_str(), -1, SQLITE_TRANSIENT); }
    void Bind(int index, sqlite3_int64 value) { sqlite3_bind_int64(m_stmt, index, value); }
    void BindBlob(int index, const std::vector<BYTE>& data)
    {
        // A null pointer would bind SQL NULL, which means "no user copy" in RWData and breaks NOT
        // NULL in SysData. Empty data therefore passes a non-null pointer with size 0 and is
        // stored as a zero-length blob.
        sqlite3_bind_blob(m_stmt, index, data.empty() ? "" : static_cast<const void*>(data.data()),
                          static_cast<int>(data.size()), SQLITE_TRANSIENT);
    }
    void BindNull(int index) { sqlite3_bind_null(m_stmt, index); }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return m_stmt == NULL ? SQLITE_ERROR : sqlite3_step(m_stmt); }
    // Both calls are needed between rows: resetting makes the statement runnable again, but the
    // old parameter values stay until they are cleared.
    void Reset() { sqlite3_reset(m_stmt); sqlite3_clear_bindings(m_stmt); }

    sqlite3_int64 Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    bool IsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    std::string Text(int column) const
    {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        return text == NULL ? std::string() : std::string(reinterpret_cast<const char*>(text));
    }
    std::vector<BYTE> Blob(int column) const
    {
        // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both come
        // back as an empty vector. Callers that must tell them apart ask IsNull.
        const BYTE* data = static_cast<const BYTE*>(sqlite3_column_blob(m_stmt, column));
        int size = sqlite3_column_bytes(m_stmt, column);
        return data == NULL ? std::vector<BYTE>() : std::vector<BYTE>(data, data + size);
    }

private:
    sqlite3_stmt* m_stmt = NULL;
};

// Owns one connection. sqlite3_close refuses while statements are still alive, so a CStatement has
// to be declared after its CDatabase and thus be destroyed before it.
class CDatabase {
public:
    ~CDatabase() { sqlite3_close(m_db); }

    BOOL Open(const std::string& path, int flags)
    {
        if (path.empty())
            return Fail(ERROR_FILE_NOT_FOUND, "no data folder is set");
        // SQLite may hand back a handle even when opening fails; it stays in m_db for the error
        // text and is closed by the destructor.
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, NULL) != SQLITE_OK)
            return Fail(ERROR_FILE_NOT_FOUND, CString("cannot open ") + path.c_str());
        // Another connection's lock is waited for up to 5000 milliseconds before a statement fails
        // as busy.
        sqlite3_busy_timeout(m_db, 5000);
        return TRUE;
    }
    // The store exists only once written: reading a missing one is "not there".
    BOOL OpenForRead(const std::string& path)
    {
        if (!Exists(path))
            return Fail(ERROR_FILE_NOT_FOUND, "the system-file store has not been made yet");
        return Open(path, SQLITE_OPEN_READONLY);
    }
    BOOL Exec(const char* sql)
    {
        return sqlite3_exec(m_db, sql, NULL, NULL, NULL) == SQLITE_OK;
    }
    CString Error() const { return CString("database: ") + sqlite3_errmsg(m_db); }
    sqlite3* Handle() const { return m_db; }

private:
    sqlite3* m_db = NULL;
};

// The rowid of a file, 0 when there is none.
sqlite3_int64 FindRow(CDatabase& db, const char* sql, const Settings& s, const std::string& nameOrEmpty, int nID)
{
    // An empty nameOrEmpty means the search is by number, so sql must be kById then and kByName
    // otherwise; both take the language as their second parameter.
    CStatement find(db.Handle(), sql);
    if (nameOrEmpty.empty())
        find.Bind(1, static_cast<sqlite3_int64>(nID));
    else
        find.Bind(1, nameOrEmpty);
    find.Bind(2, s.lang);
    return find.Step() == SQLITE_ROW ? find.Int(0) : 0;
}

// Reads column "SysData" or "RWData" of a row into data; FALSE when NULL.
BOOL ReadData(CDatabase& db, sqlite3_int64 row, bool userCopy, std::vector<BYTE>& data)
{
    CStatement read(db.Handle(), userCopy ? "SELECT RWData FROM SysFile WHERE rowid = ?1"
                                          : "SELECT SysData FROM SysFile WHERE rowid = ?1");
    read.Bind(1, row);
    if (read.Step() != SQLITE_ROW)
        return Fail(ERROR_INVALID_DATA, db.Error());
    // A NULL column gets its own error code, ERROR_FILE_NOT_FOUND, because LoadByName relies on it
    // to tell "no user copy" from a failed read. A zero-length copy is not NULL and is returned as
    // empty data.
    if (read.IsNull(0))
        return Fail(ERROR_FILE_NOT_FOUND, "the user has no copy of this system file");
    data = read.Blob(0);
    return TRUE;
}

// Finds the row for the name, then picks the column: with userCopyOnly just the user's copy will
// do, otherwise the shipped version stands in for a missing one. Success may leave the text of the
// first attempt behind, so callers finish with Succeed.
BOOL LoadByName(LPCTSTR lpszName, bool userCopyOnly, std::vector<BYTE>& data)
{
    if (!ValidName(lpszName))
        return Fail(ERROR_INVALID_NAME, "bad system-file name");
    Settings s = CurrentSettings();
    CDatabase db;
    if (!db.OpenForRead(s.dbPath))
        return FALSE;
    sqlite3_int64 row = FindRow(db, kByName, s, lpszName, 0);
    if (row == 0)
        return Fail(ERROR_FILE_NOT_FOUND, CString("no system file named ") + lpszName);
    if (userCopyOnly)
        return ReadData(db, row, true, data);
    if (ReadData(db, row, true, data))
        return TRUE;
    // Only a missing copy falls back to the shipped version. A read error is passed on, so that
    // the user does not silently get shipped content in place of a copy that exists.
    return GetLastError() == ERROR_FILE_NOT_FOUND && ReadData(db, row, false, data);
}

CString AsText(const std::vector<BYTE>& data)
{
    CString text;
    if (!data.empty()) {
        LPTSTR buffer = text.GetBufferSetLength(static_cast<int>(data.size()));
        std::memcpy(buffer, data.data(), data.size());
        // The length is given explicitly so that a zero byte within the data does not cut the text
        // short.
        text.ReleaseBuffer(static_cast<int>(data.size()));
    }
    return text;
}

// Runs one statement that changes rows inside a transaction; FALSE, with
// nothing changed, when it touches no row and bNeedRow is set.
BOOL WriteRows(CDatabase& db, CStatement& change, bool bNeedRow, const CString& notFound)
{
    // IMMEDIATE takes the write lock at once, so a competing writer is met here, before any row
    // has changed.
    if (!change.IsValid() || !db.Exec("BEGIN IMMEDIATE"))
        return Fail(ERROR_WRITE_FAULT, db.Error());
    if (change.Step() != SQLITE_DONE) {
        // The message is copied before the rollback, since the next call on the connection
        // replaces it.
        CString error = db.Error();
        db.Exec("ROLLBACK");
        return Fail(ERROR_WRITE_FAULT, error);
    }
    // The count is of rows matched, not of values that differ: resetting a file without a user
    // copy still counts 1 and succeeds, while an unknown name counts 0.
    if (bNeedRow && sqlite3_changes(db.Handle()) == 0) {
        db.Exec("ROLLBACK");
        return Fail(ERROR_FILE_NOT_FOUND, notFound);
    }
    if (!db.Exec("COMMIT")) {
        CString error = db.Error();
        db.Exec("ROLLBACK");
        return Fail(ERROR_WRITE_FAULT, error);
    }
    return Succeed();
}

// Commits what ok says went well, else rolls it all back.
BOOL EndTransaction(CDatabase& db, bool ok)
{
    if (!ok || !db.Exec("COMMIT")) {
        CString error = db.Error();
        db.Exec("ROLLBACK");
        return Fail(ERROR_WRITE_FAULT, error);
    }
    return TRUE;
}

// One row held in memory between the container and the store. hasUserCopy keeps a NULL RWData
// distinct from an empty one, which userData alone cannot do.
struct ContainerRow {
    sqlite3_int64 id;
    std::string lang;
    std::string name;
    sqlite3_int64 flags;
    std::vector<BYTE> sysData;
    bool hasUserCopy;
    std::vector<BYTE> userData;
};

// Gathers the whole container before anything is written. On failure rows may already hold the
// earlier ones, so callers use it only after TRUE.
BOOL ReadContainer(const std::string& path, std::vector<ContainerRow>& rows)
{
    if (!Exists(path))
        return Fail(ERROR_FILE_NOT_FOUND, "no system-file container in the data folder");
    CDatabase container;
    if (!container.Open(path, SQLITE_OPEN_READONLY))
        return FALSE;
    CStatement read(container.Handle(), "SELECT ID, Lang, Name, Flags, SysData, RWData FROM SysFile");
    if (!read.IsValid())
        return Fail(ERROR_INVALID_DATA, "not a system-file container: " + container.Error());
    int rc;
    while ((rc = read.Step()) == SQLITE_ROW) {
        ContainerRow row{read.Int(0), read.Text(1), read.Text(2), read.Int(3), read.Blob(4), !read.IsNull(5), read.Blob(5)};
        // A single row with a number of 0 or less, a bad name or no shipped data refuses the whole
        // container.
        if (row.id <= 0 || !ValidName(row.name.c_str()) || read.IsNull(4))
            return Fail(ERROR_INVALID_DATA, "the system-file container holds a bad row");
        rows.push_back(std::move(row));
    }
    // The loop also ends on an error, so only SQLITE_DONE proves that the last row was reached.
    if (rc != SQLITE_DONE)
        return Fail(ERROR_INVALID_DATA, "the system-file container cannot be read: " + container.Error());
    return TRUE;
}

BOOL StoreRows(CDatabase& db, const std::vector<ContainerRow>& rows)
{
    // The table is created before the transaction begins, so a later rollback removes the rows but
    // not the table.
    if (!db.Exec(kSchema) || !db.Exec("BEGIN IMMEDIATE"))
        return Fail(ERROR_WRITE_FAULT, db.Error());
    // COALESCE keeps the store's user copy when the incoming one is NULL. The conflict clause
    // covers number and language only: a row whose name is already held by another number in that
    // language fails, and the whole batch is rolled back.
    CStatement upsert(db.Handle(),
                      "INSERT INTO SysFile(ID, Lang, Name, Flags, SysData, RWData) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
                      " ON CONFLICT(ID, Lang) DO UPDATE SET Name = excluded.Name, Flags = excluded.Flags,"
                      " SysData = excluded.SysData, RWData = COALESCE(excluded.RWData, RWData)");
    bool ok = upsert.IsValid();
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const ContainerRow& row = rows[i];
        upsert.Bind(1, row.id);
        upsert.Bind(2, row.lang);
        upsert.Bind(3, row.name);
        upsert.Bind(4, row.flags);
        upsert.BindBlob(5, row.sysData);
        if (row.hasUserCopy)
            upsert.BindBlob(6, row.userData);
        else
            upsert.BindNull(6);
        ok = upsert.Step() == SQLITE_DONE;
        upsert.Reset();
    }
    return EndTransaction(db, ok);
}

// The program's template rows the store lacks, by number or by name, join
// it; rows already there, and the user's copies in them, stay as they are.
BOOL AddMissingTemplateRows(const std::string& dbPath)
{
    const std::string templatePath = ZulFindInstallFile(MURC_TEMPLATE_FILENAME);
    std::vector<ContainerRow> rows;
    // An absent or unreadable template ends the work before the store is opened.
    if (templatePath.empty() || !ReadContainer(templatePath, rows))
        return FALSE;
    CDatabase db;
    if (!db.Open(dbPath, SQLITE_OPEN_READWRITE) || !db.Exec("BEGIN IMMEDIATE"))
        return Fail(ERROR_WRITE_FAULT, db.Error());
    // OR IGNORE skips a row that clashes on either unique key, so a template row 5/"TW" is passed
    // over when the store has that number in "TW" under another name. RWData is set to NULL
    // whatever the template holds.
    CStatement insert(db.Handle(), "INSERT OR IGNORE INTO SysFile(ID, Lang, Name, Flags, SysData, RWData)"
                                   " VALUES(?1, ?2, ?3, ?4, ?5, NULL)");
    bool ok = insert.IsValid();
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        insert.Bind(1, rows[i].id);
        insert.Bind(2, rows[i].lang);
        insert.Bind(3, rows[i].name);
        insert.Bind(4, rows[i].flags);
        insert.BindBlob(5, rows[i].sysData);
        ok = insert.Step() == SQLITE_DONE;
        insert.Reset();
    }
    return EndTransaction(db, ok);
}

} // namespace

void muRCSetPath(LPCTSTR lpszDataFolder)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_strFolder = lpszDataFolder == NULL ? "" : lpszDataFolder;
    // Trailing separators go because CurrentSettings adds its own between folder and file name.
    g_strFolder.TrimRight("\\/");
    // The new folder's store has not been checked yet, so muRcIsLoadFromRC answers FALSE until the
    // next init.
    g_bInit = FALSE;
}

// A missing database is not a failure: init succeeds and muRcIsLoadFromRC stays FALSE until the
// file appears. The state is set only at the end, so a failed init leaves the store uninitialised.
BOOL muRCFileInit(LPCTSTR lpszLangCode)
{
    {
        std::lock_guard<std::mutex> hold(g_lock);
        g_strLang = lpszLangCode == NULL ? "" : lpszLangCode;
        // The code goes into the database's file name and is compared with Lang by exact case, so
        // "tw" must become "TW" to find its rows.
        g_strLang.MakeUpper();
        g_bInit = FALSE;
    }
    Settings s = CurrentSettings();
    if (s.dbPath.empty())
        return Fail(ERROR_PATH_NOT_FOUND, "no data folder is set");
    if (Exists(s.dbPath)) {
        CDatabase db;
        if (!db.Open(s.dbPath, SQLITE_OPEN_READONLY))
            return FALSE;
        // Opening alone does not prove the file is a store. Counting reads the table, so a foreign
        // file or one without SysFile fails here. The block closes this read-only connection
        // before the template rows are written.
        CStatement probe(db.Handle(), "SELECT count(*) FROM SysFile");
        if (probe.Step() != SQLITE_ROW)
            return Fail(ERROR_INVALID_DATA, "the system-file store is damaged: " + db.Error());
    }
    // A store that cannot take the new rows still serves the ones it has.
    if (Exists(s.dbPath))
        AddMissingTemplateRows(s.dbPath);
    std::lock_guard<std::mutex> hold(g_lock);
    g_bInit = TRUE;
    // Also wipes the text that a failed template update may have left, as init itself has
    // succeeded.
    g_strLastError.Empty();
    return TRUE;
}

BOOL muRcIsLoadFromRC()
{
    // Taken before the lock, because CurrentSettings locks the same mutex and would deadlock if
    // called under it.
    Settings s = CurrentSettings();
    std::lock_guard<std::mutex> hold(g_lock);
    return g_bInit && Exists(s.dbPath);
}

BOOL muCopyDllInfoToDB()
{
    Settings s = CurrentSettings();
    if (s.dbPath.empty())
        return Fail(ERROR_PATH_NOT_FOUND, "no data folder is set");
    std::vector<ContainerRow> rows;
    if (!ReadContainer(s.containerPath, rows))
        return FALSE;
    // Must be asked before Open, which creates the file. It limits the clean-up below to a
    // database made by this call; an existing one is kept even when the copy fails.
    bool created = !Exists(s.dbPath);
    BOOL ok;
    {
        // The inner block closes the connection before the file may be unlinked.
        CDatabase db;
        ok = db.Open(s.dbPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && StoreRows(db, rows);
    }
    // A database left half made would stop the next login from migrating again.
    if (!ok && created)
        ::unlink(s.dbPath.c_str());
    return ok ? Succeed() : FALSE;
}

BOOL muRcMapIDToFileName(int nID, CString& strName)
{
    strName.Empty();
    Settings s = CurrentSettings();
    CDatabase db;
    if (!db.OpenForRead(s.dbPath))
        return FALSE;
    // Uses the same order as kById, so the name belongs to the row that muRcLoadSysFile would read
    // for this number.
    CStatement find(db.Handle(), "SELECT Name FROM SysFile WHERE ID = ?1 AND Lang IN (?2, '') ORDER BY Lang DESC LIMIT 1");
    find.Bind(1, static_cast<sqlite3_int64>(nID));
    find.Bind(2, s.lang);
    if (find.Step() != SQLITE_ROW)
        return Fail(ERROR_FILE_NOT_FOUND, "no system file of that number");
    strName = find.Text(0).c_str();
    return Succeed();
}

BOOL muRcGetRWFileArr(CUIntArray& arrIDs)
{
    arrIDs.RemoveAll();
    Settings s = CurrentSettings();
    CDatabase db;
    if (!db.OpenForRead(s.dbPath))
        return FALSE;
    // DISTINCT is needed because a number may have both a language row and a neutral one; 7/"TW"
    // and 7/"" give a single 7. The flag is tested as a bit, so Flags 3 matches and Flags 2 does
    // not.
    CStatement list(db.Handle(),
                    "SELECT DISTINCT ID FROM SysFile WHERE (Flags & ?1) <> 0 AND Lang IN (?2, '') ORDER BY ID");
    list.Bind(1, static_cast<sqlite3_int64>(MURC_FLAG_READWRITE));
    list.Bind(2, s.lang);
    int rc;
    while ((rc = list.Step()) == SQLITE_ROW)
        arrIDs.Add(static_cast<UINT>(list.Int(0)));
    // After a failure partway, arrIDs still holds the numbers read up to then.
    if (rc != SQLITE_DONE)
        return Fail(ERROR_INVALID_DATA, db.Error());
    return Succeed();
}

BOOL muRcLoadFile(LPCTSTR lpszName, CFile& file)
{
    std::vector<BYTE> data;
    // The data is fully read before the caller's file is touched, so a failed lookup leaves that
    // file unchanged.
    if (!LoadByName(lpszName, false, data))
        return FALSE;
    try {
        if (!data.empty())
            file.Write(data.data(), static_cast<UINT>(data.size()));
    } catch (CException* e) {
        // The exception arrives by pointer and has to be released by whoever catches it.
        e->Delete();
        return Fail(ERROR_WRITE_FAULT, "the system file cannot be written to the caller's file");
    }
    return Succeed();
}

BOOL muRcLoadSysFile(int nID, CString& strText)
{
    strText.Empty();
    Settings s = CurrentSettings();
    CDatabase db;
    if (!db.OpenForRead(s.dbPath))
        return FALSE;
    sqlite3_int64 row = FindRow(db, kById, s, std::string(), nID);
    if (row == 0)
        return Fail(ERROR_FILE_NOT_FOUND, "no system file of that number");
    std::vector<BYTE> data;
    // Reads the shipped column even when the user has a copy, unlike muRcLoadFile.
    if (!ReadData(db, row, false, data))
        return FALSE;
    strText = AsText(data);
    return Succeed();
}

BOOL muRcLoadRWFile(LPCTSTR lpszName, CString& strText)
{
    strText.Empty();
    std::vector<BYTE> data;
    if (!LoadByName(lpszName, true, data))
        return FALSE;
    strText = AsText(data);
    return Succeed();
}

// Reads the caller's file into memory first and opens the store only if that worked, then replaces
// RWData of the row found by name. It never adds a row, so an unknown name fails.
BOOL muRcSaveSysFile(LPCTSTR lpszName, CFile& file, CString& strError)
{
    std::vector<BYTE> data;
    BOOL ok = FALSE;
    if (!ValidName(lpszName)) {
        Fail(ERROR_INVALID_NAME, "bad system-file name");
    } else {
        try {
            ULONGLONG length = file.GetLength();
            if (length > kMaxFileSize) {
                Fail(ERROR_INVALID_DATA, "the system file is too large");
            } else {
                data.resize(static_cast<size_t>(length));
                // The whole file is stored wherever its position was, and the position is left
                // moved.
                file.SeekToBegin();
                UINT read = data.empty() ? 0 : file.Read(data.data(), static_cast<UINT>(data.size()));
                data.resize(read);
                ok = TRUE;
            }
        } catch (CException* e) {
            e->Delete();
            Fail(ERROR_READ_FAULT, "the system file cannot be read from the caller's file");
        }
    }
    if (ok) {
        Settings s = CurrentSettings();
        CDatabase rw;
        // Checked separately so that a missing store gets its own message rather than a general
        // opening error.
        if (!Exists(s.dbPath))
            ok = Fail(ERROR_FILE_NOT_FOUND, "the system-file store has not been made yet");
        else
            ok = rw.Open(s.dbPath, SQLITE_OPEN_READWRITE);
        if (ok) {
            CStatement save(rw.Handle(), "UPDATE SysFile SET RWData = ?1 WHERE rowid = "
                                         "(SELECT rowid FROM SysFile WHERE Name = ?2 AND Lang IN (?3, '') ORDER BY Lang DESC LIMIT 1)");
            // An empty file is saved as a zero-length copy, which still counts as the user's copy
            // and hides the shipped version.
            save.BindBlob(1, data);
            save.Bind(2, std::string(lpszName));
            save.Bind(3, s.lang);
            ok = WriteRows(rw, save, true, CString("no system file named ") + lpszName);
        }
    }
    // Fetched on every path; after a success it is empty, because WriteRows ends in Succeed.
    strError = muRcGetLastError();
    return ok;
}

BOOL muRcDoResetSysFileByName(const CString& strName)
{
    if (!ValidName(strName))
        return Fail(ERROR_INVALID_NAME, "bad system-file name");
    Settings s = CurrentSettings();
    if (!Exists(s.dbPath))
        return Fail(ERROR_FILE_NOT_FOUND, "the system-file store has not been made yet");
    CDatabase db;
    if (!db.Open(s.dbPath, SQLITE_OPEN_READWRITE))
        return FALSE;
    // Resets only the row a lookup would choose: where a name has both a "TW" row and a neutral
    // one, the neutral row's copy stays.
    CStatement reset(db.Handle(), "UPDATE SysFile SET RWData = NULL WHERE rowid = "
                                  "(SELECT rowid FROM SysFile WHERE Name = ?1 AND Lang IN (?2, '') ORDER BY Lang DESC LIMIT 1)");
    reset.Bind(1, std::string(strName.GetString()));
    reset.Bind(2, s.lang);
    return WriteRows(db, reset, true, CString("no system file named ") + strName);
}

BOOL muRcDoResetSysFileAll()
{
    Settings s = CurrentSettings();
    if (!Exists(s.dbPath))
        return Fail(ERROR_FILE_NOT_FOUND, "the system-file store has not been made yet");
    CDatabase db;
    if (!db.Open(s.dbPath, SQLITE_OPEN_READWRITE))
        return FALSE;
    // Covers the rows of every language in this database. No row is required, so an empty table
    // also succeeds.
    CStatement reset(db.Handle(), "UPDATE SysFile SET RWData = NULL");
    return WriteRows(db, reset, false, CString());
}

CString muRcGetLastError()
{
    // Returns a copy made under the lock and does not clear the text, so it can be read
    // repeatedly.
    std::lock_guard<std::mutex> hold(g_lock);
    return g_strLastError;
}
