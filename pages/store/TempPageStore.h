// The temporary store of page files: one SQLite file of this run in the
// configuration folder. Two terminals may share the folder, so each run
// names its own by its process id, and a start deletes only those of runs
// that ended. The store opens itself on first use and again whenever the
// last opening failed or the database was closed.
#pragma once

#include "platform/afx.h"

#include "pages/store/SqlCloth.h"

#include <memory>

class CTempPageStore {
public:
    static CTempPageStore& Instance();

    // Config folder plus "MuTempFileSQLite", the language code, "." and the
    // process id, ".db".
    CString GetDbPath() const;
    BOOL DbExists() const;
    // Closes the store first; FALSE when the file stays.
    BOOL DeleteDb();
    // Deletes this run's store and those, of any language, of the runs no
    // longer running (a crash leaves its own); a running terminal's stays.
    void DeleteEndedRunsDbs();

    // FALSE, strErr untouched, while the database cannot be opened; else the
    // blob store's result and its error text.
    BOOL LoadFile(const CString& strName, CMemFile* pFile, CString& strErr);
    BOOL InsertFile(const CString& strName, CMemFile* pFile, CString& strErr);
    BOOL UpdateFile(const CString& strName, CMemFile* pFile, CString& strErr);
    BOOL DeleteFile(LPCSTR pszName, CString& strErr);

    // Opening and closing: OpenStore is OpenDb and CreateTable.
    BOOL OpenStore();
    BOOL OpenDb();
    BOOL CreateTable();
    BOOL CloseDb();

    BOOL IsOpened() const { return m_bOpened; }
    BOOL IsTableReady() const { return m_bTableReady; }
    BOOL NeedsReopening() const { return m_bNeedsReopen; }

private:
    CTempPageStore();

    CString GetDbName() const;
    static void ClearReadOnly(const CString& strPath);
    BOOL EnsureReady();

    std::shared_ptr<CSqlCloth> m_pStore;
    BOOL m_bOpened;
    BOOL m_bTableReady;
    BOOL m_bNeedsReopen;
};
