// The temporary store of page files: one SQLite file in the configuration
// folder, deleted at every start. The store opens itself on first use and
// again whenever it is not ready.
#pragma once

#include "platform/afx.h"

#include "pages/store/SqlCloth.h"

class CTempPageStore {
public:
    static CTempPageStore& Instance();

    // Config folder plus "MuTempFileSQLite" and the language code, ".db".
    CString GetDbPath() const;
    BOOL DbExists() const;
    // Closes the store first; a store SQLite will not close keeps its file.
    BOOL DeleteDb();

    BOOL LoadFile(const CString& strName, CMemFile* pFile, CString& strErr);
    BOOL InsertFile(const CString& strName, CMemFile* pFile, CString& strErr);
    BOOL UpdateFile(const CString& strName, CMemFile* pFile, CString& strErr);
    BOOL DeleteFile(LPCSTR pszName, CString& strErr);

private:
    CTempPageStore() = default;

    CString GetDbName() const;
    static void ClearReadOnly(const CString& strPath);
    BOOL EnsureReady(CString& strErr);

    CSqlCloth m_store;
    BOOL m_bTableReady = FALSE;
};
