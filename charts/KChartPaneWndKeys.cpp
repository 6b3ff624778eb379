/*
 * Turns keys, typed codes and tool bar IDs into command objects that run on the pane.
 * ExecuteCommandText finds a typed code in m_spCodeMap and gets its command from MakeCodeCommand.
 * A key is sorted by keyboard type and then by whether a drawing tool is active, in which case
 * RelayKeyToTool offers it to the tool. OnKeyDownScheme1 serves both keyboard type 1 and OnHotKey,
 * and its result says whether the key was used.
 */
#include "charts/KChartPaneWnd.h"

#include "base/SysParam.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/AddSubChartCommand.h"
#include "charts/settings/ChooseChartTypeCommand.h"
#include "charts/settings/ChooseFreqCommand.h"
#include "charts/settings/EditAreaIndicatorCommand.h"
#include "charts/settings/EditAreaParamsCommand.h"
#include "charts/settings/MaximizeAreaCommand.h"
#include "charts/settings/NullCommand.h"
#include "charts/settings/PostFrameCommand.h"
#include "charts/settings/PostIndicatorListCommand.h"
#include "charts/settings/PostPaneCommand.h"
#include "charts/settings/RemoveSubChartCommand.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/settings/ShowAreasCommand.h"
#include "charts/settings/SymbolStepCommand.h"
#include "charts/settings/ToggleAdjustedCommand.h"
#include "charts/settings/ToggleCoordCommand.h"
#include "charts/settings/ToggleGridCommand.h"
#include "charts/settings/ToggleHighLowCommand.h"
#include "charts/settings/ToggleIndicatorMarkCommand.h"
#include "charts/settings/ToggleMAMarkCommand.h"
#include "charts/settings/TogglePeriodMarkCommand.h"
#include "charts/settings/TogglePriceAxisCommand.h"
#include "charts/settings/ToggleToolCommand.h"
#include "charts/tools/ToolMgr.h"

#include <array>

// Keys and typed codes run the chart commands. The keys of drawing tools
// stay with the pane framework.

namespace {

constexpr UINT kFirstAreasCommand = 9242;
constexpr UINT kLastAreasCommand = 9250;
constexpr UINT kCoordCommand = 9251;
constexpr UINT kAdjustedCommand = 9252;

// The main window's commands of indexes 9 to 28, in index order.
constexpr std::array<UINT, 20> kFrameCommands = {6231, 6232, 6243, 6233, 6234, 6235, 6236, 6237, 6238, 6239, 6240,
    6241, 6242, 6244, 6245, 6246, 6247, 6248, 6249, 6250};

} // namespace

std::shared_ptr<CKChartCommand> CKChartPaneWnd::MakeCodeCommand(UINT nIndex, int nKeyBoardType)
{
    // The table starts at index 9, so index 12 gives element 3, which is 6233. The position in the
    // table is what ties a code to its command: an entry put in the middle would shift all later
    // ones and make the table reach index 29, which the switch handles.
    if (nIndex >= 9 && nIndex < 9 + kFrameCommands.size())
        return std::make_shared<CPostFrameCommand>(kFrameCommands[nIndex - 9]);
    switch (nIndex) {
    case 0:
        return std::make_shared<CChooseFreqCommand>();
    case 1:
        return std::make_shared<CChooseChartTypeCommand>();
    case 2:
        return std::make_shared<CEditAreaIndicatorCommand>();
    case 3:
        return std::make_shared<CEditAreaParamsCommand>();
    case 4:
        return std::make_shared<CAddSubChartCommand>();
    case 5:
        return std::make_shared<CRemoveSubChartCommand>();
    case 6:
        return std::make_shared<CToggleGridCommand>();
    case 7:
        return std::make_shared<CToggleHighLowCommand>();
    case 8:
        return std::make_shared<CToggleToolCommand>();
    case 29:
        // Indexes 29 and 30 have a command only under keyboard type 1. Under another type they end
        // in the null command.
        if (nKeyBoardType == 1)
            return std::make_shared<CToggleIndicatorMarkCommand>();
        break;
    case 30:
        if (nKeyBoardType == 1)
            return std::make_shared<CPostIndicatorListCommand>();
        break;
    default:
        break;
    }
    // An unknown index still gives an object, so ExecuteCommandText can call Execute without
    // testing the pointer.
    return std::make_shared<CNullCommand>();
}

// FALSE means that the text is no known code and nothing ran. TRUE says only that a command object
// was executed, which may have been the null command.
BOOL CKChartPaneWnd::ExecuteCommandText(CString* pText)
{
    UINT nIndex = 0;
    if (pText == NULL || m_spCodeMap == nullptr || !m_spCodeMap->Lookup(*pText, &nIndex))
        return FALSE;
    CSysParam* pParam = GetSysParam();
    // Held in a member, the command object stays alive after this call until the next code
    // replaces it.
    m_spCommand = MakeCodeCommand(nIndex, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    m_spCommand->Execute(this);
    // The keys are the chart's again, so the next code typed replaces this one
    // in the symbol box instead of running on behind it.
    if (GetSafeHwnd() != NULL)
        SetFocus();
    return TRUE;
}

void CKChartPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CSysParam* pParam = GetSysParam();
    // Keyboard type 1 has a key scheme of its own and does not mix with the one below. The base
    // class gets just the keys that scheme leaves unused.
    if (pParam != NULL && pParam->GetKeyBoardType() == 1) {
        if (!OnKeyDownScheme1(nChar, nRepCnt, nFlags))
            CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    CToolMgr* pMgr = GetToolMgrOf(this);
    // A drawing tool at work takes the keys of the pane: cursor moves, snaps,
    // Space and Enter, and Escape cancels the drawing under way.
    if (pMgr != NULL && pMgr->GetCurrentToolID() != 0 && m_pChartWnd != NULL) {
        if (nChar == VK_ESCAPE && m_pChartWnd->IsToolCapturing()) {
            m_pChartWnd->SendMessage(WM_CANCELMODE);
            return;
        }
        // The zoom message does not end the handling, so the tool is offered the key as well. A
        // key the tool refuses reaches the next test, which passes it to the base class because a
        // tool is still active.
        if (::GetKeyState(VK_CONTROL) < 0 && (nChar == VK_ADD || nChar == VK_SUBTRACT))
            PostMessage(WM_COMMAND, nChar == VK_ADD ? KCHART_ID_WIDEN : KCHART_ID_NARROW);
        if (RelayKeyToTool(nChar, nRepCnt, nFlags))
            return;
    }
    // The chart's own keys below need proof that no tool is active. Without a tool manager there
    // is none, so the base class takes the key.
    if (pMgr == NULL || pMgr->GetCurrentToolID() != 0) {
        CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (::GetKeyState(VK_CONTROL) < 0 && (nChar == VK_LEFT || nChar == VK_RIGHT)) {
        PostMessage(WM_COMMAND, nChar == VK_LEFT ? KCHART_ID_WIDEN : KCHART_ID_NARROW);
        return;
    }
    // Home does not return here, so the chart window's OnHotKey gets it too.
    if (nChar == VK_HOME)
        PostMessage(WM_COMMAND, KCHART_ID_ZOOM_RESET);
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnHotKey(nChar, nRepCnt, nFlags);
}

void CKChartPaneWnd::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CToolMgr* pMgr = GetToolMgrOf(this);
    // A system key message can also arrive with Alt up, when no window has the focus, so the state
    // of Alt is tested as well.
    if (nChar == VK_F5 && pMgr != NULL && pMgr->GetCurrentToolID() == 0 && ::GetAsyncKeyState(VK_MENU) < 0) {
        CToggleCoordCommand().Execute(this);
        return;
    }
    CPaneWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CKChartPaneWnd::OnKeyDownScheme1(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Tested before the tool manager, so Page Up and Page Down step the symbol even while a
    // drawing tool is active.
    if (nChar == VK_PRIOR || nChar == VK_NEXT) {
        CSymbolStepCommand(nChar == VK_PRIOR ? 6204 : 6205).Execute(this);
        return TRUE;
    }
    CToolMgr* pMgr = GetToolMgrOf(this);
    if (pMgr == NULL)
        return FALSE;
    if (pMgr->GetCurrentToolID() != 0) {
        BOOL bHandled = TRUE;
        if (nChar == VK_HOME && ::GetKeyState(VK_CONTROL) < 0)
            PostMessage(WM_COMMAND, KCHART_ID_ZOOM_RESET);
        else if (nChar == VK_ADD)
            PostMessage(WM_COMMAND, KCHART_ID_WIDEN);
        else if (nChar == VK_SUBTRACT)
            PostMessage(WM_COMMAND, KCHART_ID_NARROW);
        else if (nChar == VK_F2)
            CToggleToolCommand().Execute(this);
        else
            bHandled = FALSE;
        // The relay has to stay on the left of the operator. On the right it would be skipped
        // whenever bHandled is TRUE, and the tool would miss the keys that also ran a command
        // above.
        return RelayKeyToTool(nChar, nRepCnt, nFlags) || bHandled;
    }
    if (RunKeyCommand(nChar, ::GetKeyState(VK_CONTROL) < 0))
        return TRUE;
    return m_pChartWnd != NULL && m_pChartWnd->OnHotKey(nChar, nRepCnt, nFlags);
}

// Replaces some codes with 0x5B for chart type 0 before the tool sees them, the second group only
// while a tool is capturing or Ctrl is down. Both RelayKeyToTool and OnChar use it, so the same
// number may arrive as a virtual key or as a character, and a change here affects both.
UINT CKChartPaneWnd::RemapChartKey(UINT nChar)
{
    if (m_pChartWnd == NULL || m_pChartWnd->GetChartType() != 0)
        return nChar;
    switch (nChar) {
    case 0x21:
    case 0x22:
    case 0x27:
    case 0x5D:
        return 0x5B;
    case 0x41:
    case 0x51:
    case 0x61:
    case 0x71:
        return m_pChartWnd->IsToolCapturing() || ::GetKeyState(VK_CONTROL) < 0 ? 0x5B : nChar;
    default:
        return nChar;
    }
}

BOOL CKChartPaneWnd::RelayKeyToTool(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // VK_RIGHT has the code 0x27, which RemapChartKey would replace, so it goes around the
    // mapping. OnChar has no such exception.
    const UINT nKey = nChar == VK_RIGHT ? nChar : RemapChartKey(nChar);
    return m_pChartWnd != NULL && m_pChartWnd->RelayToolKeyMessage(WM_KEYDOWN, nKey, nRepCnt, nFlags);
}

void CKChartPaneWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The page is marked as modified when the key is released, so a key held down and repeating
    // marks it once.
    if (m_pChartWnd != NULL && m_pChartWnd->RelayToolKeyMessage(WM_KEYUP, nChar, nRepCnt, nFlags)) {
        SetPageModified(1);
        return;
    }
    CPaneWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CKChartPaneWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pChartWnd == NULL) {
        CPaneWnd::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (m_pChartWnd->RelayToolKeyMessage(WM_CHAR, RemapChartKey(nChar), nRepCnt, nFlags))
        return;
    CToolMgr* pMgr = GetToolMgrOf(this);
    // While a tool is active, a character it did not use ends here. The base class gets characters
    // only when a tool manager confirms that no tool is selected.
    if (pMgr != NULL && pMgr->GetCurrentToolID() == 0)
        CPaneWnd::OnChar(nChar, nRepCnt, nFlags);
}

// Ctrl only adds a first table, and a key not found there falls through to the plain one. Ctrl+F3
// therefore toggles the grid and F3 the indicator mark, while Ctrl+F7 adds a sub chart just as F7
// does. FALSE means that neither table has the key.
BOOL CKChartPaneWnd::RunKeyCommand(UINT nChar, BOOL bCtrl)
{
    std::shared_ptr<CKChartCommand> spCommand;
    if (bCtrl) {
        switch (nChar) {
        case VK_HOME: spCommand = std::make_shared<CPostPaneCommand>(KCHART_ID_ZOOM_RESET); break;
        case 'D': spCommand = std::make_shared<CTogglePeriodMarkCommand>(); break;
        case 'M': spCommand = std::make_shared<CToggleMAMarkCommand>(); break;
        case VK_F3: spCommand = std::make_shared<CToggleGridCommand>(); break;
        case VK_F4: spCommand = std::make_shared<CToggleHighLowCommand>(); break;
        case VK_F10: spCommand = std::make_shared<CTogglePriceAxisCommand>(); break;
        default: break;
        }
    }
    if (spCommand == nullptr) {
        switch (nChar) {
        case VK_MULTIPLY: spCommand = std::make_shared<CChooseFreqCommand>(); break;
        case VK_ADD: spCommand = std::make_shared<CPostPaneCommand>(KCHART_ID_WIDEN); break;
        case VK_SUBTRACT: spCommand = std::make_shared<CPostPaneCommand>(KCHART_ID_NARROW); break;
        case VK_F2: spCommand = std::make_shared<CToggleToolCommand>(); break;
        case VK_F3: spCommand = std::make_shared<CToggleIndicatorMarkCommand>(); break;
        case VK_F6: spCommand = std::make_shared<CPostIndicatorListCommand>(); break;
        case VK_F7: spCommand = std::make_shared<CAddSubChartCommand>(); break;
        case VK_F8: spCommand = std::make_shared<CEditAreaIndicatorCommand>(); break;
        case VK_F12: spCommand = std::make_shared<CEditAreaParamsCommand>(); break;
        case VK_F9: spCommand = std::make_shared<CMaximizeAreaCommand>(); break;
        default: return FALSE;
        }
    }
    spCommand->Execute(this);
    return TRUE;
}

BOOL CKChartPaneWnd::OnHotKey(UINT nChar, int* pHandled)
{
    // The flag is set before the key is looked at, so it does not tell whether the key did
    // anything. The return value does.
    if (pHandled != NULL)
        *pHandled = 1;
    // F5 is left out of the ranges. The filter also keeps Page Up and Page Down, which
    // OnKeyDownScheme1 would act on, from working as hot keys.
    const BOOL bScheme1Key = nChar == VK_MULTIPLY || nChar == VK_ADD || nChar == VK_SUBTRACT || (nChar >= VK_F2 && nChar <= VK_F4)
        || (nChar >= VK_F6 && nChar <= VK_F24);
    return bScheme1Key && OnKeyDownScheme1(nChar, 0, 0);
}

BOOL CKChartPaneWnd::OnToolCommand(UINT nID)
{
    if (nID >= kFirstAreasCommand && nID <= kLastAreasCommand) {
        // Maps the ID range to a number of 1 to 9: 9242 - 9241 = 1 and 9250 - 9241 = 9.
        CShowAreasCommand(static_cast<int>(nID - (kFirstAreasCommand - 1))).Execute(this);
        return TRUE;
    }
    if (nID == kCoordCommand) {
        CToggleCoordCommand().Execute(this);
        return TRUE;
    }
    if (nID == kAdjustedCommand) {
        CToggleAdjustedCommand().Execute(this);
        return TRUE;
    }
    return FALSE;
}
