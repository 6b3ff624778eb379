// Named byte contents in one SQLite table, tn_string_data (id, FileContent),
// stored in their text form. No key: an id may be stored twice. Failures
// are a FALSE result and an error text beginning "sqlcloth err : "; only
// Close lets an error of the SQLite layer through.
#pragma once

#include "platform/afx.h"

#include <memory>

class CppSQLite3Connection;

class CSqlCloth {
public:
    CSqlCloth();
    CSqlCloth(const CSqlCloth&) = delete;
    CSqlCloth& operator=(const CSqlCloth&) = delete;
    virtual ~CSqlCloth();

    BOOL Open(LPCTSTR pszFolder, LPCTSTR pszFile);
    // Throws CppSQLite3Exception when SQLite refuses; the database stays open.
    BOOL Close();
    BOOL CreateTable();
    // For a database nobody keeps past the run: no waiting on the disk at
    // each write. FALSE when nothing is open.
    BOOL SetScratch();
    BOOL IsOpen() const { return m_pConnection != nullptr; }

    // Empties, fills and rewinds pFile with the first non-empty content whose
    // trimmed id is pszID.
    BOOL LoadFile(LPCTSTR pszID, CFile* pFile, CString& strErr);
    BOOL InsertFile(LPCTSTR pszID, CMemFile* pFile, CString& strErr);
    BOOL UpdateFile(LPCTSTR pszID, CMemFile* pFile, CString& strErr);
    BOOL SaveFile(LPCTSTR pszID, CMemFile* pFile, CString& strErr);
    BOOL FileExists(LPCTSTR pszID);
    BOOL DeleteFile(LPCTSTR pszID, CString& strErr);

private:
    // nIdParam: which of the statement's two parameters is the id.
    BOOL WriteFile(LPCTSTR pszSQL, int nIdParam, LPCTSTR pszID, CMemFile* pFile, CString& strErr);
    static CString StatementText(LPCTSTR pszSQL, int nIdParam, LPCTSTR pszID);
    static CString CommandFailed(LPCTSTR pszSQL, int nIdParam, LPCTSTR pszID);

    std::unique_ptr<CppSQLite3Connection> m_pConnection;
};

// The page store's name for it.
using CSqlBlobStore = CSqlCloth;
