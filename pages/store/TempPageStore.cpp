#include "pages/store/TempPageStore.h"

#include "base/AppContext.h"
#include "base/AppPaths.h"
#include "pages/store/CppSQLite3Exception.h"

#include <cerrno>
#include <cstdlib>
#include <signal.h>
#include <vector>

namespace {

const char kDbPrefix[] = "MuTempFileSQLite";

// The process id a store's name ends with, 0 for a name without one (a
// store of the time all runs shared one).
unsigned long RunOf(const CString& strName)
{
    const CString strStem = strName.Left(strName.GetLength() - 3);
    const int nDot = strStem.ReverseFind('.');
    const CString strRun = nDot < 0 ? CString() : strStem.Mid(nDot + 1);
    if (strRun.IsEmpty() || strRun.SpanIncluding("0123456789") != strRun || strRun.GetLength() > 9)
        return 0;
    return std::strtoul(strRun, nullptr, 10);
}

bool IsRunning(unsigned long nRun)
{
    if (nRun == 0 || nRun == ::GetCurrentProcessId())
        return false;
    return kill(static_cast<pid_t>(nRun), 0) == 0 || errno != ESRCH;
}

} // namespace

CTempPageStore::CTempPageStore()
    : m_pStore(std::make_shared<CSqlCloth>())
    , m_bOpened(FALSE)
    , m_bTableReady(FALSE)
    , m_bNeedsReopen(FALSE)
{
}

CTempPageStore& CTempPageStore::Instance()
{
    static CTempPageStore s_store;
    return s_store;
}

CString CTempPageStore::GetDbName() const
{
    IAppContext* pApp = GetAppContext();
    CString strName;
    strName.Format("%s%s.%lu.db", kDbPrefix, pApp != NULL ? (LPCTSTR)pApp->GetLangCode() : "TW",
        static_cast<unsigned long>(::GetCurrentProcessId()));
    return strName;
}

void CTempPageStore::DeleteEndedRunsDbs()
{
    DeleteDb();
    const CString strFolder = GetAppPaths()->GetConfigFolder();
    std::vector<CString> ended;
    CFileFind finder;
    for (BOOL bMore = finder.FindFile(strFolder + "\\" + kDbPrefix + "*.db"); bMore;) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory() && !IsRunning(RunOf(finder.GetFileName())))
            ended.push_back(finder.GetFilePath());
    }
    finder.Close();
    for (const CString& strPath : ended) {
        ClearReadOnly(strPath);
        ::DeleteFile(strPath);
    }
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
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        ::SetFileAttributes(strPath, dwAttributes & ~FILE_ATTRIBUTE_READONLY);
}

BOOL CTempPageStore::OpenDb()
{
    if (!m_pStore)
        return FALSE;
    ClearReadOnly(GetDbPath());
    // Deleted at every start, so nothing in it needs to outlive a crash.
    return m_pStore->Open(GetAppPaths()->GetConfigFolder(), GetDbName()) && m_pStore->SetScratch();
}

BOOL CTempPageStore::CreateTable()
{
    return m_pStore && m_pStore->CreateTable();
}

BOOL CTempPageStore::OpenStore()
{
    m_bOpened = OpenDb();
    m_bTableReady = CreateTable();
    return m_bOpened && m_bTableReady;
}

BOOL CTempPageStore::CloseDb()
{
    BOOL bClosed = FALSE;
    if (m_pStore) {
        try {
            bClosed = m_pStore->Close();
        } catch (const CppSQLite3Exception&) {
            bClosed = FALSE;
        }
    }
    m_bNeedsReopen = bClosed;
    return bClosed;
}

BOOL CTempPageStore::DeleteDb()
{
    if (!m_pStore)
        return FALSE;
    CloseDb();
    if (m_pStore->IsOpen())
        return FALSE;
    m_bOpened = FALSE;
    m_bTableReady = FALSE;
    CString strPath = GetDbPath();
    ClearReadOnly(strPath);
    return ::DeleteFile(strPath) || ::GetFileAttributes(strPath) == INVALID_FILE_ATTRIBUTES;
}

BOOL CTempPageStore::EnsureReady()
{
    if (m_bNeedsReopen || !m_bOpened || !m_bTableReady)
        m_bNeedsReopen = !OpenStore();
    return !m_bNeedsReopen && m_bOpened && m_bTableReady;
}

BOOL CTempPageStore::LoadFile(const CString& strName, CMemFile* pFile, CString& strErr)
{
    return EnsureReady() && m_pStore->LoadFile(strName, pFile, strErr);
}

BOOL CTempPageStore::InsertFile(const CString& strName, CMemFile* pFile, CString& strErr)
{
    return EnsureReady() && m_pStore->InsertFile(strName, pFile, strErr);
}

BOOL CTempPageStore::UpdateFile(const CString& strName, CMemFile* pFile, CString& strErr)
{
    return EnsureReady() && m_pStore->UpdateFile(strName, pFile, strErr);
}

BOOL CTempPageStore::DeleteFile(LPCSTR pszName, CString& strErr)
{
    return EnsureReady() && m_pStore->DeleteFile(pszName, strErr);
}
