#include "outside/muUI/SettingsTransfer.h"

#include "outside/muSSFile/muSSFile.h"
#include "platform/kernel/AppPaths.h"

#include <cstring>
#include <vector>

namespace {
const char kSection[] = "Settings";
const char kCount[] = "Count";
const char kFilter[] = "dsl Files (*.dsl)|*.dsl||";
// What stays with the installation it was made for.
const char* const kKept[] = {
    "Secrets.dat", "LogKey.bin", "tsKOR.keys", "RequestCheck.key", "MUSUsers.dat", "ZKTradeUsers.dat"};

CString FolderOr(LPCTSTR lpszFolder)
{
    if (lpszFolder != NULL && *lpszFolder != '\0')
        return lpszFolder;
    return ZulWritableRootWindows() + "\\User";
}

CString Indexed(LPCTSTR lpszKey, int nIndex)
{
    CString strName;
    strName.Format("%s_%d", lpszKey, nIndex);
    return strName;
}

void Collect(const CString& strFolder, const CString& strRelative, CStringArray& arrFiles)
{
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        CString strName = strRelative.IsEmpty() ? finder.GetFileName() : strRelative + "\\" + finder.GetFileName();
        if (finder.IsDirectory())
            Collect(finder.GetFilePath(), strName, arrFiles);
        else if (IsTransferableSettingsFile(strName))
            arrFiles.Add(strName);
    }
}

BOOL ReadWholeFile(const CString& strPath, std::vector<BYTE>& data)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    data.resize(static_cast<size_t>(file.GetLength()));
    UINT nRead = data.empty() ? 0 : file.Read(data.data(), static_cast<UINT>(data.size()));
    data.resize(nRead);
    return TRUE;
}

BOOL WriteEntry(ISSFile* pFile, const CString& strName, const void* pData, DWORD nSize)
{
    return pFile->Create(strName) && pFile->Write(strName, nSize != 0 ? pData : "", nSize);
}

BOOL PackFiles(const CString& strFolder, const CString& strTarget)
{
    CStringArray files;
    CollectSettingsFiles(strFolder, files);
    ISSFile* pFile = NULL;
    if (ssFileOpen(strTarget, kSection, 0, SSFILE_MODE_CREATE, &pFile) < 0)
        return FALSE;
    int nCount = static_cast<int>(files.GetSize());
    BOOL bWritten = WriteEntry(pFile, kCount, &nCount, sizeof(nCount));
    for (int i = 0; i < nCount && bWritten; ++i) {
        std::vector<BYTE> data;
        bWritten = ReadWholeFile(strFolder + "\\" + files[i], data)
            && WriteEntry(pFile, Indexed("Path", i), files[i].GetString(), static_cast<DWORD>(files[i].GetLength()))
            && WriteEntry(pFile, Indexed("Data", i), data.data(), static_cast<DWORD>(data.size()));
    }
    if (!bWritten) {
        pFile->Discard();
        return FALSE;
    }
    return pFile->Release();
}

BOOL ReadEntry(ISSFile* pFile, const CString& strName, std::vector<BYTE>& data)
{
    DWORD nSize = 0;
    if (!pFile->GetSize(strName, &nSize))
        return FALSE;
    data.resize(nSize);
    return nSize == 0 || pFile->Read(strName, data.data(), nSize, 0);
}
} // namespace

BOOL muWriteWholeFile(LPCTSTR lpszPath, const void* pData, DWORD nSize)
{
    CString strPath = lpszPath;
    int nSlash = strPath.ReverseFind('\\');
    if (nSlash > 0)
        ZulCreateFolderTree(strPath.Left(nSlash));
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    try {
        file.Write(pData, nSize);
        file.Close();
    } catch (CFileException* pException) {
        pException->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}


BOOL IsTransferableSettingsFile(const CString& strRelative)
{
    CString strPath = strRelative;
    strPath.Replace('/', '\\');
    if (strPath.IsEmpty() || strPath[0] == '\\' || strPath.Find(':') >= 0)
        return FALSE;
    int nStart = 0;
    CString strPart = strPath.Tokenize("\\", nStart);
    CString strLast;
    while (!strPart.IsEmpty()) {
        if (strPart == "..")
            return FALSE;
        strLast = strPart;
        strPart = strPath.Tokenize("\\", nStart);
    }
    for (const char* pszKept : kKept) {
        if (strLast.CompareNoCase(pszKept) == 0)
            return FALSE;
    }
    return !strLast.IsEmpty();
}

void CollectSettingsFiles(LPCTSTR lpszFolder, CStringArray& arrFiles)
{
    Collect(FolderOr(lpszFolder), CString(), arrFiles);
}

BOOL ShowExportFiles(CWnd* pOwner, LPCTSTR lpszFolder, LPCTSTR lpszFileName, LPCTSTR)
{
    CFileDialog dlg(FALSE, "dsl", lpszFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, pOwner);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return PackFiles(FolderOr(lpszFolder), dlg.GetPathName());
}

BOOL ShowImportDlg(CWnd* pOwner, CString& strSource, CString& strOther)
{
    CFileDialog dlg(TRUE, "dsl", NULL, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter, pOwner);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strSource = dlg.GetPathName();
    strOther.Empty();
    return TRUE;
}

BOOL ShowImportFiles(CWnd*, LPCTSTR lpszSource, LPCTSTR lpszFolder, LPCTSTR)
{
    ISSFile* pFile = NULL;
    if (lpszSource == NULL || ssFileOpen(lpszSource, kSection, 0, SSFILE_MODE_READ, &pFile) < 0)
        return FALSE;
    CString strFolder = FolderOr(lpszFolder);
    int nCount = 0;
    DWORD nSize = 0;
    BOOL bAll = pFile->GetSize(kCount, &nSize) && nSize == sizeof(nCount) && pFile->Read(kCount, &nCount, nSize, 0);
    for (int i = 0; bAll && i < nCount; ++i) {
        std::vector<BYTE> name;
        std::vector<BYTE> data;
        if (!ReadEntry(pFile, Indexed("Path", i), name) || !ReadEntry(pFile, Indexed("Data", i), data)) {
            bAll = FALSE;
            break;
        }
        if (name.empty() || memchr(name.data(), 0, name.size()) != NULL)
            continue;
        CString strName(reinterpret_cast<const char*>(name.data()), static_cast<int>(name.size()));
        if (IsTransferableSettingsFile(strName))
            bAll = muWriteWholeFile(strFolder + "\\" + strName, data.data(), static_cast<DWORD>(data.size())) && bAll;
    }
    pFile->Release();
    return bAll;
}
