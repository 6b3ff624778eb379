// The command-line reader of the launch commands and the maintenance
// commands: pairs of a "/name" or "-name" token and the token after it.
#pragma once

#include "platform/mfc.h"

#include <string>
#include <vector>

class CCmdLineParser : public CCommandLineInfo {
public:
    // The application's command line, else the process's.
    CCmdLineParser();
    explicit CCmdLineParser(LPCTSTR lpszCommandLine);

    void Parse(LPCTSTR lpszCommandLine);
    BOOL GetFirst(CString& strName, CString& strValue);
    BOOL GetNext(CString& strName, CString& strValue);

    const CString& GetCommandLine() const { return m_strCommandLine; }
    const CString& GetProgramPath() const { return m_strProgramPath; }
    const CString& GetAppName() const { return m_strAppName; }

    // The arguments as a log may show them: the value of a launch command is
    // masked, whether it is the next argument or follows the name in the same one.
    static std::vector<CString> LoggableArguments(const std::vector<std::string>& arguments);

private:
    BOOL NextToken(CString& strToken);

    CString m_strCommandLine;
    CString m_strAppName;
    CString m_strProgramPath;
    CString m_strTokens;
    int m_nPos;
};
