#include "charts/KChartPaneWnd.h"

#include "app/util/SysParam.h"
#include "charts/settings/NullCommand.h"
#include "charts/settings/PostFrameCommand.h"
#include "charts/settings/PostPaneCommand.h"
#include "charts/settings/RemoveSubChartCommand.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/settings/ShowAreasCommand.h"
#include "charts/settings/ToggleAdjustedCommand.h"
#include "charts/settings/ToggleGridCommand.h"
#include "charts/settings/ToggleHighLowCommand.h"
#include "charts/settings/ToggleIndicatorMarkCommand.h"
#include "charts/settings/ToggleToolCommand.h"

#include <array>

// Typed codes run the command of their index; hot keys are left to the pane
// framework.

namespace {

constexpr UINT kIndicatorListCommand = 8995;
constexpr UINT kFirstAreasCommand = 9242;
constexpr UINT kLastAreasCommand = 9250;
constexpr UINT kAdjustedCommand = 9252;

// The main window's commands of indexes 9 to 28, in index order.
constexpr std::array<UINT, 20> kFrameCommands = {6231, 6232, 6243, 6233, 6234, 6235, 6236, 6237, 6238, 6239, 6240,
    6241, 6242, 6244, 6245, 6246, 6247, 6248, 6249, 6250};

} // namespace

std::shared_ptr<CKChartCommand> CKChartPaneWnd::MakeCodeCommand(UINT nIndex, int nKeyBoardType)
{
    if (nIndex >= 9 && nIndex < 9 + kFrameCommands.size())
        return std::make_shared<CPostFrameCommand>(kFrameCommands[nIndex - 9]);
    switch (nIndex) {
    case 5:
        return std::make_shared<CRemoveSubChartCommand>();
    case 6:
        return std::make_shared<CToggleGridCommand>();
    case 7:
        return std::make_shared<CToggleHighLowCommand>();
    case 8:
        return std::make_shared<CToggleToolCommand>();
    case 29:
        if (nKeyBoardType == 1)
            return std::make_shared<CToggleIndicatorMarkCommand>();
        break;
    case 30:
        if (nKeyBoardType == 1)
            return std::make_shared<CPostPaneCommand>(kIndicatorListCommand);
        break;
    default:
        break;
    }
    return std::make_shared<CNullCommand>();
}

BOOL CKChartPaneWnd::ExecuteCommandText(CString* pText)
{
    UINT nIndex = 0;
    if (pText == NULL || m_spCodeMap == nullptr || !m_spCodeMap->Lookup(*pText, &nIndex))
        return FALSE;
    CSysParam* pParam = GetSysParam();
    m_spCommand = MakeCodeCommand(nIndex, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    m_spCommand->Execute(this);
    return TRUE;
}

BOOL CKChartPaneWnd::OnHotKey(UINT, int*)
{
    return FALSE;
}

BOOL CKChartPaneWnd::OnToolCommand(UINT nID)
{
    if (nID >= kFirstAreasCommand && nID <= kLastAreasCommand) {
        CShowAreasCommand(static_cast<int>(nID - (kFirstAreasCommand - 1))).Execute(this);
        return TRUE;
    }
    if (nID == kAdjustedCommand) {
        CToggleAdjustedCommand().Execute(this);
        return TRUE;
    }
    return FALSE;
}
