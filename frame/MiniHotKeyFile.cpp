#include "frame/MiniHotKeyFile.h"

CString GetMiniHotKeyFile(const CString& strUserSubFolder)
{
    if (strUserSubFolder.IsEmpty())
        return "\\User\\Data\\minimode.xml";
    CString strFile;
    strFile.Format("\\User\\%s\\Data\\minimode.xml", (LPCTSTR)strUserSubFolder);
    return strFile;
}
