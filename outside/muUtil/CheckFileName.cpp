#include "outside/muUtil/CheckFileName.h"

#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/StrUtil.h"

namespace {
const char kBadChars[] = "\\/:*?\"<>|";
const char* const kDeviceNames[] = {"CON", "PRN", "AUX", "NUL"};
const char* const kNumberedDevices[] = {"COM", "LPT"};

BOOL IsDeviceName(CString strName)
{
    const int nDot = strName.Find('.');
    if (nDot >= 0)
        strName = strName.Left(nDot);
    strName.TrimRight();
    for (const char* pszDevice : kDeviceNames)
        if (strName.CompareNoCase(pszDevice) == 0)
            return TRUE;
    for (const char* pszDevice : kNumberedDevices)
        if (strName.GetLength() == 4 && strName.Left(3).CompareNoCase(pszDevice) == 0 && strName[3] >= '1'
            && strName[3] <= '9')
            return TRUE;
    return FALSE;
}

BOOL IsAcceptable(const CString& strName)
{
    if (strName.IsEmpty() || strName == "." || strName == "..")
        return FALSE;
    for (int i = 0; i < strName.GetLength(); ++i)
        if (static_cast<unsigned char>(strName[i]) < 0x20)
            return FALSE;
    const char chLast = strName[strName.GetLength() - 1];
    return strName.FindOneOf(kBadChars) < 0 && chLast != ' ' && chLast != '.' && !IsDeviceName(strName);
}
} // namespace

BOOL CCheckFileName::IsValidName(LPCTSTR lpszName, HWND hOwner, BOOL bReport)
{
    const CString strName = lpszName != NULL ? lpszName : "";
    if (IsAcceptable(strName))
        return TRUE;
    if (bReport) {
        CString strText;
        strText.Format(CStrUtil::LoadResourceString(MUUTIL_IDS_BADFILENAME), static_cast<LPCTSTR>(strName));
        muShowMessageStr(hOwner, strText, MB_OK | MB_ICONEXCLAMATION);
    }
    return FALSE;
}
