/*
 * Reads the login servers from a text file into a string array, one trimmed line each, without
 * splitting the lines.
 */
#include "servers/LoginServerConfig.h"

#include "platform/win32.h"

CLoginServerConfig::CLoginServerConfig() {}

CLoginServerConfig::~CLoginServerConfig() {}

void CLoginServerConfig::SetFolder(const CString& strFolder)
{
    m_strFile = strFolder + "\\Mus.cfg";
}

// One server a line: "address/path,name".
BOOL CLoginServerConfig::Load()
{
    // Emptied before the file is opened, so a failed load leaves no servers instead of the
    // previous list.
    m_servers.RemoveAll();
    CStdioFile file;
    if (m_strFile.IsEmpty() || !file.Open(m_strFile, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    CString strLine;
    while (file.ReadString(strLine)) {
        strLine.Trim();
        if (!strLine.IsEmpty())
            m_servers.Add(strLine);
    }
    return TRUE;
}
