/*
 * Splits a command line at spaces and hands it out as name and value pairs. Parse keeps the
 * trimmed line and takes the program path from its first token; GetFirst rewinds and skips that
 * token, and GetNext goes on from the shared position. The static log helper works apart from this
 * state.
 */
#include "app/CmdLineParser.h"

#include "app/muApp.h"

namespace {

// "/launchUdra" or "-launchUdra", also inside the quotes of a one-argument form.
bool IsLaunchCommandName(std::string token)
{
    while (!token.empty() && token.front() == '"')
        token.erase(0, 1);
    while (!token.empty() && token.back() == '"')
        token.pop_back();
    // The size test refuses a lone "/" or "-"; the name is compared without regard to case.
    return token.size() > 1 && (token[0] == '/' || token[0] == '-')
        && CString(token.c_str() + 1).CompareNoCase("launchUdra") == 0;
}

}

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
    // With neither kind of slash nSlash stays -1, and Mid(0) below takes the whole path as the
    // name.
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

// Restarts the reading, so it may be called again at any time; it has to come before GetNext,
// which would otherwise give the program itself no special place.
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
        // The next token is taken whatever it looks like: "/a /b" gives name "a" and value "/b". A
        // name at the end of the line has an empty value and still returns TRUE.
        NextToken(strValue);
    } else {
        strValue = strToken;
    }
    return TRUE;
}

std::vector<CString> CCmdLineParser::LoggableArguments(const std::vector<std::string>& arguments)
{
    std::vector<CString> loggable;
    bool bMaskNext = false;
    for (const std::string& argument : arguments) {
        CString strShown;
        size_t nPos = 0;
        do {
            size_t nEnd = argument.find(' ', nPos);
            if (nEnd == std::string::npos)
                nEnd = argument.size();
            std::string token = argument.substr(nPos, nEnd - nPos);
            if (!token.empty()) {
                if (bMaskNext)
                    token = "********";
                // The flag outlives the argument, so a value in the next one is masked too.
                // "/launchUdra x y" becomes "/launchUdra ******** y": a masked token never starts
                // another mask.
                bMaskNext = !bMaskNext && IsLaunchCommandName(token);
            }
            strShown += token.c_str();
            if (nEnd < argument.size())
                strShown += ' ';
            nPos = nEnd + 1;
        } while (nPos <= argument.size());
        loggable.push_back(strShown);
    }
    return loggable;
}
