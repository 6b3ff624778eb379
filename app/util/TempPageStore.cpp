#include "app/util/TempPageStore.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"

CTempPageStore& CTempPageStore::Instance()
{
    static CTempPageStore s_store;
    return s_store;
}

CString CTempPageStore::GetDbPath() const
{
    CmuApp* pApp = GetMuApp();
    CString strName;
    strName.Format("%s%s.db", "MuTempFileSQLite", pApp != NULL ? (LPCTSTR)pApp->GetLangCode() : "TW");
    return GetAppPaths()->GetConfigFolder() + "\\" + strName;
}

BOOL CTempPageStore::DbExists() const
{
    CFileFind finder;
    return finder.FindFile(GetDbPath());
}

BOOL CTempPageStore::DeleteDb()
{
    CString strPath = GetDbPath();
    DWORD dwAttributes = ::GetFileAttributes(strPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        ::SetFileAttributes(strPath, dwAttributes & ~FILE_ATTRIBUTE_READONLY);
    return ::DeleteFile(strPath);
}
