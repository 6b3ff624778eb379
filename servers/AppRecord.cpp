#include "servers/AppRecord.h"

#include "app/muApp.h"
#include "app/util/FileUtil.h"
#include "frame/FrameMgr.h"
#include "outside/MUSProxy/MUSProxy.h"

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
}

BOOL BuildPackagePath(const UpgradeInfo& header, CString& strPath)
{
    CString strFolder = GetAppPath(NULL) + "\\Download";
    if (!IsDirectory(strFolder) && !::CreateDirectory(strFolder, NULL))
        return FALSE;
    CString strSource = FieldText(header.szPath, sizeof header.szPath);
    int nCut = strSource.ReverseFind('/');
    if (nCut < 0)
        nCut = strSource.ReverseFind('\\');
    CString strSetup = nCut >= 0 ? strSource.Mid(nCut + 1) : CString(kDefaultSetupName);
    strPath.Format("%s\\%s_%s_%s_%s", (LPCTSTR)strFolder, (LPCTSTR)FieldText(header.szAppID, sizeof header.szAppID),
        (LPCTSTR)FieldText(header.szTag, sizeof header.szTag),
        (LPCTSTR)FieldText(header.szVersion, sizeof header.szVersion), (LPCTSTR)strSetup);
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
    return MUSWinExec(CmuApp::GetAppId(), m_strExecutable, strArgs);
}

BOOL CAppRecord::ShowHelp()
{
    CmuApp* pApp = GetMuApp();
    if (pApp != NULL)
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
