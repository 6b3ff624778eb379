#include "servers/AppRecord.h"

#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "outside/MUSProxy/MUSProxy.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CAppRecord, CObject)

namespace {
const char kDefaultSetupName[] = "MuSetup.exe";

// Cut at whole characters so that the field keeps its terminator.
void CopyField(char* pField, size_t nSize, const CString& strText)
{
    CString strCut = Utf8LeftBytes(strText, static_cast<int>(nSize - 1));
    std::memset(pField, 0, nSize);
    std::memcpy(pField, strCut.GetString(), static_cast<size_t>(strCut.GetLength()));
}

CString FieldText(const char* pField, size_t nSize)
{
    return CString(pField, static_cast<int>(strnlen(pField, nSize)));
}

// The server's texts name a file of the Download folder, never a way out of it.
BOOL IsPlainNamePart(const CString& strPart)
{
    return !strPart.IsEmpty() && strPart.FindOneOf("/\\") < 0 && strPart.Find("..") < 0;
}
}

BOOL BuildPackagePath(const UpgradeInfo& header, CString& strPath)
{
    CString strSource = FieldText(header.szPath, sizeof header.szPath);
    const int nQuery = strSource.FindOneOf("?#");
    if (nQuery >= 0)
        strSource = strSource.Left(nQuery);
    const int nCut = std::max(strSource.ReverseFind('/'), strSource.ReverseFind('\\'));
    const CString strSetup = nCut >= 0 ? strSource.Mid(nCut + 1) : CString(kDefaultSetupName);
    const CString strAppID = FieldText(header.szAppID, sizeof header.szAppID);
    const CString strTag = FieldText(header.szTag, sizeof header.szTag);
    const CString strVersion = FieldText(header.szVersion, sizeof header.szVersion);
    for (const CString* pPart : {&strAppID, &strTag, &strVersion, &strSetup})
        if (!IsPlainNamePart(*pPart))
            return FALSE;
    CString strFolder = GetAppPath(NULL) + "\\Download";
    if (!IsDirectory(strFolder) && !::CreateDirectory(strFolder, NULL))
        return FALSE;
    strPath.Format("%s\\%s_%s_%s_%s", (LPCTSTR)strFolder, (LPCTSTR)strAppID, (LPCTSTR)strTag, (LPCTSTR)strVersion,
        (LPCTSTR)strSetup);
    return TRUE;
}

CAppRecord::CAppRecord() : m_nKey(0), m_nUpdate(1), m_bExists(FALSE), m_strHelpFile("KW2005.chm")
{
    m_header.Init();
}

CAppRecord::~CAppRecord()
{
    for (INT_PTR i = 0; i < m_history.GetSize(); ++i)
        delete static_cast<APPHISTORY*>(m_history[i]);
}

BOOL CAppRecord::Execute(CString strArgs)
{
    if (m_strExecutable.IsEmpty()) {
        CString strText;
        strText.Format("Error Command %s(%d)!", (LPCTSTR)m_strName, m_nKey);
        ShowTopMessageStr(strText, NULL, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return MUSWinExec(GetAppId(), m_strExecutable, strArgs);
}

// The application's help is the address the login service gives for it;
// without one it does nothing, and says so, so that the caller's program
// help runs instead of a click that shows nothing.
BOOL CAppRecord::ShowHelp()
{
    IAppContext* pApp = GetAppContext();
    char szAddress[1024] = {};
    if (pApp == NULL || !MUSGetUserInfo(LIF_HELP, szAddress, GetAppId(), sizeof(szAddress)) || szAddress[0] == '\0')
        return FALSE;
    pApp->WinHelp(0, 1);
    return TRUE;
}

void CAppRecord::SetPackageInfo(CString strVersion, CString strTag, CString strPath)
{
    CopyField(m_header.szAppID, sizeof m_header.szAppID, m_strAppID);
    CopyField(m_header.szVersion, sizeof m_header.szVersion, strVersion);
    CopyField(m_header.szTag, sizeof m_header.szTag, strTag);
    CopyField(m_header.szPath, sizeof m_header.szPath, strPath);
}

CString CAppRecord::GetPackagePath() const
{
    return FieldText(m_header.szPath, sizeof m_header.szPath);
}

void CAppRecord::RemovePackage()
{
    if (m_header.dwState == PACKAGE_STATE_SETUP) {
        ::DeleteFile(GetPackagePath());
    } else if (m_header.dwState == PACKAGE_STATE_COMPLETE) {
        CString strPath;
        if (BuildPackagePath(m_header, strPath))
            ::DeleteFile(strPath + ".qv!");
    }
    m_header.Init();
}
