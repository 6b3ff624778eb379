#include "pages/store/RcBlob.h"

#include "platform/res/ResourceUpdate.h"

#include <vector>

namespace {
BOOL IsEmptyName(LPCTSTR lpszName)
{
    return lpszName == NULL || *lpszName == '\0';
}

BOOL CALLBACK AddName(HMODULE, LPCTSTR, LPTSTR lpszName, LONG_PTR lParam)
{
    if (!IS_INTRESOURCE(lpszName) && *lpszName != '\0')
        reinterpret_cast<CMapStringToPtr*>(lParam)->SetAt(lpszName, NULL);
    return TRUE;
}
} // namespace

BOOL RcLoadModule(LPCTSTR lpszModule, HMODULE& hModule)
{
    if (IsEmptyName(lpszModule) || hModule != NULL)
        return FALSE;
    hModule = ::LoadLibrary(lpszModule);
    return hModule != NULL;
}

BOOL RcFreeModule(HMODULE hModule)
{
    return ::FreeLibrary(hModule);
}

BOOL RcEnumNames(HMODULE hModule, CMapStringToPtr& names)
{
    if (hModule == NULL)
        return FALSE;
    return ::EnumResourceNames(hModule, RT_RCDATA, AddName, reinterpret_cast<LONG_PTR>(&names));
}

BOOL RcReadToMemFile(HMODULE hModule, LPCTSTR lpszName, CMemFile& file)
{
    if (hModule == NULL || IsEmptyName(lpszName))
        return FALSE;
    HRSRC hRes = ::FindResource(hModule, lpszName, RT_RCDATA);
    if (hRes == NULL)
        return FALSE;
    const DWORD dwSize = ::SizeofResource(hModule, hRes);
    HGLOBAL hData = dwSize != 0 ? ::LoadResource(hModule, hRes) : NULL;
    void* pData = hData != NULL ? ::LockResource(hData) : NULL;
    if (pData == NULL)
        return FALSE;
    file.Attach(static_cast<BYTE*>(pData), dwSize, 0);
    return TRUE;
}

BOOL RcBeginUpdate(LPCTSTR lpszModule, HANDLE& hUpdate)
{
    if (IsEmptyName(lpszModule) || hUpdate != NULL)
        return FALSE;
    hUpdate = ::BeginUpdateResource(lpszModule, FALSE);
    return hUpdate != NULL;
}

BOOL RcWriteFromFile(HANDLE hUpdate, LPCTSTR lpszName, CFile& file)
{
    if (hUpdate == NULL || IsEmptyName(lpszName))
        return FALSE;
    std::vector<BYTE> bytes;
    try {
        file.SeekToBegin();
        const ULONGLONG nLength = file.GetLength();
        if (nLength > 0xFFFFFFFFu)
            return FALSE;
        bytes.resize(static_cast<size_t>(nLength));
        UINT nRead = 0;
        while (nRead < bytes.size()) {
            const UINT n = file.Read(bytes.data() + nRead, static_cast<UINT>(bytes.size()) - nRead);
            if (n == 0)
                return FALSE;
            nRead += n;
        }
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return ::UpdateResource(hUpdate, RT_RCDATA, lpszName, 0, bytes.empty() ? NULL : bytes.data(),
        static_cast<DWORD>(bytes.size()));
}

BOOL RcDeleteEntry(HANDLE hUpdate, LPCTSTR lpszName)
{
    if (hUpdate == NULL || IsEmptyName(lpszName))
        return FALSE;
    return ::UpdateResource(hUpdate, RT_RCDATA, lpszName, 0, NULL, 0);
}

BOOL RcEndUpdate(HANDLE hUpdate)
{
    if (hUpdate == NULL)
        return FALSE;
    return ::EndUpdateResource(hUpdate, FALSE);
}
