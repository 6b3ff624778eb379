#include "base/FileUtil.h"

#include "platform/core/PathMap.h"
#include "platform/mfc.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CString ModuleFolder(HINSTANCE hInstance)
{
    char szFile[MAX_PATH] = {};
    if (::GetModuleFileName(hInstance, szFile, MAX_PATH) == 0)
        return CString();
    CString strFile = szFile;
    int nSlash = strFile.ReverseFind('\\');
    return nSlash >= 0 ? strFile.Left(nSlash) : CString();
}

BOOL HasDriveLetter(const CString& strPath)
{
    return strPath.GetLength() >= 2 && strPath[1] == ':' && isalpha(static_cast<unsigned char>(strPath[0]));
}

BOOL IsRootedPath(const CString& strPath)
{
    return !strPath.IsEmpty() && (strPath[0] == '\\' || strPath[0] == '/');
}

}

CString GetAppPath(HINSTANCE hInstance)
{
    // The program folder of this system is the writable root, which the
    // platform keeps for the process (and forgets only with its folders); the
    // module's own folder only when there is none.
    CString strPath = ZulWritableRootWindows();
    if (strPath.IsEmpty())
        strPath = ModuleFolder(hInstance != NULL ? hInstance : AfxGetInstanceHandle());
    return strPath;
}

CString GetUserDataPath(HINSTANCE hInstance)
{
    return GetAppPath(hInstance) + "\\user\\data\\";
}

CString GetUserSoundPath(HINSTANCE hInstance)
{
    return GetAppPath(hInstance) + "\\User\\Sound\\";
}

BOOL IsDirectory(LPCTSTR lpszPath)
{
    DWORD dwAttr = ::GetFileAttributes(lpszPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL FileExists(LPCTSTR lpszPath)
{
    DWORD dwAttr = ::GetFileAttributes(lpszPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

BOOL HasExeExtension(LPCTSTR lpszPath)
{
    CString strPath = lpszPath != NULL ? lpszPath : "";
    return strPath.GetLength() >= 3 && strPath.Right(3).CompareNoCase("exe") == 0;
}

BOOL CanOpenForExecute(LPCTSTR lpszPath)
{
    CString strPath = lpszPath != NULL ? lpszPath : "";
    if (strPath.IsEmpty())
        return FALSE;
    // Absolute paths here start with a separator rather than a drive.
    if (!HasDriveLetter(strPath) && !IsRootedPath(strPath))
        strPath = GetAppPath(NULL) + "\\" + strPath;
    std::string native = ZulNativePath(strPath);
    struct stat st;
    if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(native.c_str(), R_OK) != 0)
        return FALSE;
    // No share modes here: a program that runs is told by the kernel
    // refusing to open its image for writing.
    int fd = open(native.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        close(fd);
        return TRUE;
    }
    return errno == ETXTBSY ? FALSE : TRUE;
}

void DeleteFilesInFolder(CString strFolder, CString strPattern)
{
    if (strFolder.IsEmpty() || strFolder[strFolder.GetLength() - 1] != '\\')
        strFolder += "\\";
    WIN32_FIND_DATA fd = {};
    HANDLE hFind = ::FindFirstFile(strFolder + strPattern, &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do {
        // "*.*" lists the folder entries too: they are no files to remove.
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        try {
            CFile::Remove(strFolder + fd.cFileName);
        } catch (CFileException* e) {
            e->Delete();
            break;
        }
    } while (::FindNextFile(hFind, &fd));
    ::FindClose(hFind);
}

CString MemFileText(CMemFile& file)
{
    CString strText;
    const UINT n = static_cast<UINT>(file.GetLength());
    if (n > 0) {
        file.SeekToBegin();
        file.Read(strText.GetBuffer(static_cast<int>(n)), n);
        strText.ReleaseBuffer(static_cast<int>(n));
    }
    return strText;
}
