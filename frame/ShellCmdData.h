// A shell command handed over by a second start, and the one command that
// waits for the login.
#pragma once

#include "platform/afx.h"

class CShellCmdData {
public:
    void Clear()
    {
        m_nType = 0;
        m_nGroup = 0;
        m_nAction = 0;
        m_strParam.Empty();
    }

    // 1 a command to run, 0 none.
    int m_nType = 0;
    int m_nGroup = 0;
    int m_nAction = 0;
    CString m_strParam;
};

// The argument text split at commas, empty fields dropped: field 1 is the
// keyword ("tick", "k", "baseinfo", "industry", any case), field 2 the
// symbol; field 0 is the caller's and is ignored. FALSE for anything else.
BOOL ParseShellCommand(const CString& strText, CShellCmdData* pCmd);

// Process-wide; a newer command replaces an older one.
void SetPendingShellCmd(const CShellCmdData& cmd);
CShellCmdData& GetPendingShellCmd();
void ClearPendingShellCmd();
