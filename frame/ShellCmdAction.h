// What a shell command does in a main window: its action callbacks by group
// and action id, built on first use and kept to the end of the process.
#pragma once

#include "platform/afx.h"

#include <functional>
#include <map>

class CMainFrame;
class CShellCmdData;

class CShellCmdAction {
public:
    static CShellCmdAction* Instance();
    // FALSE for an unknown group or action, and what the action returns.
    bool Run(CShellCmdData* pCmd, CMainFrame* pFrame);

private:
    using Action = std::function<bool(CShellCmdData*, CMainFrame*)>;

    CShellCmdAction();
    bool OpenTickPage(CShellCmdData* pCmd, CMainFrame* pFrame);
    bool OpenKLinePage(CShellCmdData* pCmd, CMainFrame* pFrame);
    bool OpenBaseInfoPage(CShellCmdData* pCmd, CMainFrame* pFrame);
    bool OpenIndustryPage(CShellCmdData* pCmd, CMainFrame* pFrame);

    std::map<int, std::map<int, Action>> m_groups;
};
