/*
 * Passes page file operations to one SQLite store shared through Instance. Each operation first
 * goes through EnsureReady, which opens the database and creates its table when needed; if that
 * fails, strErr is set and the operation is not tried. DeleteDb closes the store and drops the
 * ready flag, so the next operation opens it anew.
 */
#include "app/util/TempPageStore.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "pages/store/CppSQLite3Exception.h"

CTempPageStore& CTempPageStore::Instance()
{
    static CTempPageStore s_store;
    return s_store;
}

CString CTempPageStore::GetDbName() const
{
    CmuApp* pApp = GetMuApp();
    CString strName;
    // Without an application object the code is TW, giving MuTempFileSQLiteTW.db.
    strName.Format("%s%s.db", "MuTempFileSQLite", pApp != NULL ? (LPCTSTR)pApp->GetLangCode() : "TW");
    return strName;
}

CString CTempPageStore::GetDbPath() const
{
    return GetAppPaths()->GetConfigFolder() + "\\" + GetDbName();
}

BOOL CTempPageStore::DbExists() const
{
    CFileFind finder;
    return finder.FindFile(GetDbPath());
}

void CTempPageStore::ClearReadOnly(const CString& strPath)
{
    DWORD dwAttributes = ::GetFileAttributes(strPath);
    // Only the read-only bit is taken off; the other attributes stay.
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        ::SetFileAttributes(strPath, dwAttributes & ~FILE_ATTRIBUTE_READONLY);
}

BOOL CTempPageStore::DeleteDb()
{
    try {
        // If closing throws, the ready flag and the file are left as they are.
        m_store.Close();
    } catch (const CppSQLite3Exception&) {
        return FALSE;
    }
    m_bTableReady = FALSE;
    CString strPath = GetDbPath();
    ClearReadOnly(strPath);
    return ::DeleteFile(strPath);
}

BOOL CTempPageStore::EnsureReady(CString& strErr)
{
    if (m_store.IsOpen() && m_bTableReady)
        return TRUE;
    CString strPath = GetDbPath();
    ClearReadOnly(strPath);
    // The table is created only after a successful open. A failure of either leaves the flag
    // FALSE, so the next call tries both again.
    m_bTableReady = m_store.Open(GetAppPaths()->GetConfigFolder(), GetDbName()) && m_store.CreateTable();
    if (!m_bTableReady)
        strErr.Format("sqlcloth err : cannot open %s", static_cast<LPCTSTR>(strPath));
    return m_bTableReady;
}

BOOL CTempPageStore::LoadFile(const CString& strName, CMemFile* pFile, CString& strErr)
{
    return EnsureReady(strErr) && m_store.LoadFile(strName, pFile, strErr);
}

BOOL CTempPageStore::InsertFile(const CString& strName, CMemFile* pFile, CString& strErr)
{
    return EnsureReady(strErr) && m_store.InsertFile(strName, pFile, strErr);
}

BOOL CTempPageStore::UpdateFile(const CString& strName, CMemFile* pFile, CString& strErr)
{
    return EnsureReady(strErr) && m_store.UpdateFile(strName, pFile, strErr);
}

BOOL CTempPageStore::DeleteFile(LPCSTR pszName, CString& strErr)
{
    return EnsureReady(strErr) && m_store.DeleteFile(pszName, strErr);
}
