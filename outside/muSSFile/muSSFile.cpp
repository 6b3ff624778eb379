/*
 * Keeps named binary entries, grouped by section, in an SQLite file. ssFileOpen gives either a
 * read-only view or a writer that fills a temporary database beside the target inside one open
 * transaction. Release commits, closes and renames that database over the target, so the old file
 * stays whole until then and is replaced entirely, not merged; Discard throws it away. Either call
 * destroys the object, so exactly one of them must end its use.
 */
#include "outside/muSSFile/muSSFile.h"

#include "platform/core/PathMap.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Without a collation, sections and names are told apart by letter case. The default value gives
// an entry made by Create a size of 0 rather than NULL.
const char kSchema[] = "CREATE TABLE ss_entry (section TEXT NOT NULL, name TEXT NOT NULL, "
                       "value BLOB NOT NULL DEFAULT x'', PRIMARY KEY (section, name))";

// Owns one prepared statement for the length of a call. If preparation failed, Step returns
// SQLITE_ERROR, so the methods need no separate test after binding.
class CStatement {
public:
    CStatement(sqlite3* db, const char* pszSql)
    {
        if (sqlite3_prepare_v2(db, pszSql, -1, &m_stmt, NULL) != SQLITE_OK)
            m_stmt = NULL;
    }
    ~CStatement() { sqlite3_finalize(m_stmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    BOOL IsValid() const { return m_stmt != NULL; }
    void BindKey(const std::string& strSection, LPCTSTR lpszName)
    {
        sqlite3_bind_text(m_stmt, 1, strSection.c_str(), -1, SQLITE_TRANSIENT);
        // A NULL name is treated as the empty name, which keeps the NOT NULL column satisfied.
        sqlite3_bind_text(m_stmt, 2, lpszName != NULL ? lpszName : "", -1, SQLITE_TRANSIENT);
    }
    void BindBlob(int nIndex, const void* pData, DWORD nSize)
    {
        // With size 0 a non-null pointer is still passed, because a null one would bind NULL and
        // the value column refuses that.
        sqlite3_bind_blob(m_stmt, nIndex, nSize != 0 ? pData : "", static_cast<int>(nSize), SQLITE_TRANSIENT);
    }
    int Step() { return m_stmt != NULL ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    const void* Blob() const { return sqlite3_column_blob(m_stmt, 0); }
    DWORD BlobSize() const { return static_cast<DWORD>(sqlite3_column_bytes(m_stmt, 0)); }

private:
    sqlite3_stmt* m_stmt = NULL;
};

// One open file seen through one section. m_strTemp tells the two kinds apart: empty for a reader,
// the temporary file's path for a writer. The object owns m_db.
class CSSFile : public ISSFile {
public:
    CSSFile(sqlite3* db, const std::string& strSection, const std::string& strTemp, const std::string& strPath)
        : m_db(db), m_strSection(strSection), m_strTemp(strTemp), m_strPath(strPath)
    {
    }

    BOOL Exists(LPCTSTR lpszName) override
    {
        CStatement stmt(m_db, "SELECT 1 FROM ss_entry WHERE section = ?1 AND name = ?2");
        stmt.BindKey(m_strSection, lpszName);
        return stmt.Step() == SQLITE_ROW;
    }
    BOOL Create(LPCTSTR lpszName) override
    {
        // An existing entry keeps its value and the call still returns TRUE. On a reader the
        // statement fails, as its database is open read-only.
        CStatement stmt(m_db, "INSERT OR IGNORE INTO ss_entry (section, name) VALUES (?1, ?2)");
        stmt.BindKey(m_strSection, lpszName);
        return stmt.Step() == SQLITE_DONE;
    }
    BOOL GetSize(LPCTSTR lpszName, DWORD* pdwSize) override
    {
        CStatement stmt(m_db, "SELECT value FROM ss_entry WHERE section = ?1 AND name = ?2");
        stmt.BindKey(m_strSection, lpszName);
        if (pdwSize == NULL || stmt.Step() != SQLITE_ROW)
            return FALSE;
        *pdwSize = stmt.BlobSize();
        return TRUE;
    }
    BOOL Read(LPCTSTR lpszName, void* pBuffer, DWORD nSize, DWORD dwOffset) override
    {
        CStatement stmt(m_db, "SELECT value FROM ss_entry WHERE section = ?1 AND name = ?2");
        stmt.BindKey(m_strSection, lpszName);
        // A writer sees its own entries here before they are committed, since it reads through the
        // same connection.
        if (stmt.Step() != SQLITE_ROW)
            return FALSE;
        // The pointer belongs to the statement, so the bytes are copied out before stmt goes out
        // of scope.
        const void* pData = stmt.Blob();
        DWORD nHeld = stmt.BlobSize();
        // The offset is tested first so that the unsigned subtraction cannot wrap. With 10 bytes
        // held and offset 8, a size of 2 passes and 3 is refused; there are no partial reads.
        // Offset 10 with size 0 is allowed.
        if (dwOffset > nHeld || nSize > nHeld - dwOffset || (nSize != 0 && pBuffer == NULL))
            return FALSE;
        if (nSize != 0)
            memcpy(pBuffer, static_cast<const char*>(pData) + dwOffset, nSize);
        return TRUE;
    }
    BOOL Write(LPCTSTR lpszName, const void* pBuffer, DWORD nSize) override
    {
        if (m_strTemp.empty() || (nSize != 0 && pBuffer == NULL))
            return FALSE;
        // Replaces the entry's whole value, and creates the entry if Create was not called before.
        CStatement stmt(m_db, "INSERT OR REPLACE INTO ss_entry (section, name, value) VALUES (?1, ?2, ?3)");
        stmt.BindKey(m_strSection, lpszName);
        stmt.BindBlob(3, pBuffer, nSize);
        return stmt.Step() == SQLITE_DONE;
    }
    BOOL Release() override
    {
        // A reader has nothing to keep and returns TRUE; its connection is closed by the
        // destructor.
        BOOL bKept = TRUE;
        if (!m_strTemp.empty()) {
            bKept = sqlite3_exec(m_db, "COMMIT", NULL, NULL, NULL) == SQLITE_OK;
            // The close comes first in the expression so that it runs even when the commit failed.
            // It must precede the rename, so that the file is complete and no longer in use when
            // it takes the target's name.
            bKept = sqlite3_close(m_db) == SQLITE_OK && bKept;
            // Stops the destructor from closing the same handle again; closing NULL does nothing.
            m_db = NULL;
            // The temporary file lies in the target's own folder, so the rename stays within one
            // file system and swaps the file in a single step. If anything failed before, the
            // target is untouched.
            bKept = bKept && rename(m_strTemp.c_str(), m_strPath.c_str()) == 0;
            if (!bKept)
                unlink(m_strTemp.c_str());
        }
        delete this;
        return bKept;
    }
    void Discard() override
    {
        if (!m_strTemp.empty()) {
            // Closing with the transaction still open rolls it back.
            sqlite3_close(m_db);
            m_db = NULL;
            unlink(m_strTemp.c_str());
        }
        delete this;
    }

private:
    // Private, so that code holding a CSSFile ends it through Release or Discard.
    ~CSSFile() override { sqlite3_close(m_db); }

    sqlite3* m_db;
    std::string m_strSection;
    // Empty for a file opened to read.
    std::string m_strTemp;
    std::string m_strPath;
};

int OpenToRead(const std::string& strPath, const std::string& strSection, ISSFile** ppFile)
{
    sqlite3* db = NULL;
    if (sqlite3_open_v2(strPath.c_str(), &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) {
        // A failed open can still leave a handle, which has to be closed too.
        sqlite3_close(db);
        return -1;
    }
    // A file of another kind fails here, not at its first entry.
    if (!CStatement(db, "SELECT 1 FROM ss_entry LIMIT 0").IsValid()) {
        // The temporary statement is already finalized once the condition has been evaluated, so
        // nothing keeps the connection from closing.
        sqlite3_close(db);
        return -1;
    }
    *ppFile = new CSSFile(db, strSection, std::string(), strPath);
    return 0;
}

int CreateToWrite(const std::string& strPath, const std::string& strSection, ISSFile** ppFile)
{
    std::string strTemp = strPath + ".XXXXXX";
    // Replaces the six X characters in place with a unique ending and creates the file. SQLite
    // takes an empty file as a new database, so the open below needs no create flag.
    int fd = mkstemp(strTemp.data());
    if (fd < 0)
        return -1;
    close(fd);
    sqlite3* db = NULL;
    // The table is committed by itself; the transaction begun after it then holds all the entries
    // until Release.
    if (sqlite3_open_v2(strTemp.c_str(), &db, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK
        || sqlite3_exec(db, kSchema, NULL, NULL, NULL) != SQLITE_OK
        || sqlite3_exec(db, "BEGIN", NULL, NULL, NULL) != SQLITE_OK) {
        sqlite3_close(db);
        unlink(strTemp.c_str());
        return -1;
    }
    *ppFile = new CSSFile(db, strSection, strTemp, strPath);
    return 0;
}

} // namespace

// Returns 0 on success and -1 on failure. Reading never creates a file, so a missing path gives
// -1. A NULL section is the same as an empty one.
int ssFileOpen(LPCTSTR lpszPath, LPCTSTR lpszSection, int, int nMode, ISSFile** ppFile)
{
    // After this test the result is set to NULL before anything else can fail, so a caller never
    // sees a stale pointer.
    if (ppFile == NULL)
        return -1;
    *ppFile = NULL;
    if (lpszPath == NULL || *lpszPath == '\0')
        return -1;
    std::string strPath = ZulNativePath(lpszPath);
    std::string strSection = lpszSection != NULL ? lpszSection : "";
    switch (nMode) {
    case SSFILE_MODE_READ:
        return OpenToRead(strPath, strSection, ppFile);
    case SSFILE_MODE_CREATE:
        return CreateToWrite(strPath, strSection, ppFile);
    default:
        return -1;
    }
}
