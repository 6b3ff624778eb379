#include "app/CmdLineParser.h"

#include "app/muApp.h"

CCmdLineParser::CCmdLineParser() : m_nPos(0)
{
    CmuApp* pApp = GetMuApp();
    Parse(pApp != NULL ? pApp->GetCommandLineText() : CString(::GetCommandLine()));
}

CCmdLineParser::CCmdLineParser(LPCTSTR lpszCommandLine) : m_nPos(0)
{
    Parse(lpszCommandLine);
}

void CCmdLineParser::Parse(LPCTSTR lpszCommandLine)
{
    m_strCommandLine = lpszCommandLine != NULL ? lpszCommandLine : "";
    m_strCommandLine.Trim();
    m_strTokens = m_strCommandLine;
    m_nPos = 0;
    CString strFirst;
    NextToken(strFirst);
    strFirst.Trim(" \"");
    m_strProgramPath = strFirst;
    int nSlash = m_strProgramPath.ReverseFind('\\');
    if (nSlash < 0)
        nSlash = m_strProgramPath.ReverseFind('/');
    m_strAppName = m_strProgramPath.Mid(nSlash + 1);
}

BOOL CCmdLineParser::NextToken(CString& strToken)
{
    strToken.Empty();
    int nLength = m_strTokens.GetLength();
    while (m_nPos < nLength && m_strTokens[m_nPos] == ' ')
        ++m_nPos;
    if (m_nPos >= nLength)
        return FALSE;
    int nStart = m_nPos;
    while (m_nPos < nLength && m_strTokens[m_nPos] != ' ')
        ++m_nPos;
    strToken = m_strTokens.Mid(nStart, m_nPos - nStart);
    return TRUE;
}

BOOL CCmdLineParser::GetFirst(CString& strName, CString& strValue)
{
    m_strTokens = m_strCommandLine;
    m_nPos = 0;
    CString strProgram;
    NextToken(strProgram);
    return GetNext(strName, strValue);
}

BOOL CCmdLineParser::GetNext(CString& strName, CString& strValue)
{
    strName.Empty();
    strValue.Empty();
    CString strToken;
    if (!NextToken(strToken))
        return FALSE;
    if (strToken[0] == '/' || strToken[0] == '-') {
        strName = strToken.Mid(1);
        NextToken(strValue);
    } else {
        strValue = strToken;
    }
    return TRUE;
}
