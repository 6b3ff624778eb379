#include "html/user/UserHtmlSink.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "outside/MULog/MULog.h"

IMPLEMENT_DYNCREATE(CUserHtmlSink, CHtmlViewWnd)

namespace {

const CMULog s_log;

CString Lower(CString strText)
{
    strText.MakeLower();
    return strText;
}

// A file address's path in the program's own form, '/' and '\' alike.
CString FilePath(const CString& strUrl)
{
    CString strPath = strUrl.Mid(5);
    while (strPath.Left(1) == "/" && strPath.Mid(1, 1) == "/")
        strPath = strPath.Mid(1);
    strPath.Replace('\\', '/');
    return strPath;
}

} // namespace

BOOL CUserHtmlSink::IsAllowedAddress(const CString& strUrl, const CString& strProgramFolder)
{
    const CString strLower = Lower(strUrl);
    if (strLower == "about:blank" || strLower.Left(7) == "http://" || strLower.Left(8) == "https://")
        return TRUE;
    if (strLower.Left(5) != "file:" || strProgramFolder.IsEmpty())
        return FALSE;
    CString strPath = FilePath(strUrl);
    CString strFolder = strProgramFolder;
    strFolder.Replace('\\', '/');
    if (strFolder.Right(1) != "/")
        strFolder += "/";
    // A path that climbs out of the folder is outside it, whatever its start.
    return strPath.Find("/../") < 0 && strPath.Right(3) != "/.." && strPath.Left(strFolder.GetLength()) == strFolder;
}

CString CUserHtmlSink::CheckedAddress(const CString& strUrl)
{
    CAppPaths* pPaths = GetAppPaths();
    const CString strFolder = pPaths != NULL ? pPaths->GetRootFolder() : CString();
    if (IsAllowedAddress(strUrl, strFolder))
        return strUrl;
    s_log(MULOG_LEVEL_ERROR).Write("CUserHtmlSink: the address %s is not loaded", strUrl.GetString());
    return "about:blank";
}

void CUserHtmlSink::NavigateWithUserKey(const CString& strUrl)
{
    CString strAddress = CheckedAddress(strUrl);
    CString strHeaders;
    if (strAddress != "about:blank")
        GetUserKey(strAddress, strHeaders);
    m_strLastAddress = strAddress;
    m_strLastHeaders = strHeaders;
    NavigateWithHeaders(strAddress, strHeaders);
}
