// The temporary store of page files: one SQLite file in the configuration
// folder, deleted at every start. The store opens itself on first use and
// again whenever the last opening failed or the database was closed.
#pragma once

#include "platform/afx.h"

#include "pages/store/SqlCloth.h"

#include <memory>

class CTempPageStore {
public:
    static CTempPageStore& Instance();

    // Config folder plus "MuTempFileSQLite" and the language code, ".db".
    CString GetDbPath() const;
    BOOL DbExists() const;
    // Closes the store first; FALSE when the file stays.
    BOOL DeleteDb();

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
