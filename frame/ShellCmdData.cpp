#include "frame/ShellCmdData.h"

#include "base/TextUtil.h"

namespace {
const int kShellGroup = 2;

struct KEYWORD {
    const char* pszWord;
    int nAction;
};
const KEYWORD kKeywords[] = {{"tick", 9}, {"k", 10}, {"baseinfo", 11}, {"industry", 12}};
} // namespace

BOOL ParseShellCommand(const CString& strText, CShellCmdData* pCmd)
{
    if (pCmd == NULL)
        return FALSE;
    CStringArray fields;
    SplitString(strText, fields, ',');
    if (fields.GetSize() <= 2)
        return FALSE;
    CString strKeyword = fields[1];
    strKeyword.MakeLower();
    for (const KEYWORD& keyword : kKeywords) {
        if (strKeyword != keyword.pszWord)
            continue;
        pCmd->m_nType = 1;
        pCmd->m_nGroup = kShellGroup;
        pCmd->m_nAction = keyword.nAction;
        pCmd->m_strParam = fields[2];
        return TRUE;
    }
    return FALSE;
}

CShellCmdData& GetPendingShellCmd()
{
    static CShellCmdData s_pending;
    return s_pending;
}

void SetPendingShellCmd(const CShellCmdData& cmd) { GetPendingShellCmd() = cmd; }

void ClearPendingShellCmd() { GetPendingShellCmd().Clear(); }
