/*
 * Completes the bar in code once the base class has loaded its controls. New controls go in at
 * position 0, so the one added last stands first, and ids or modes are therefore added in reverse.
 * Loading ends by fetching the trade module's page list and handing it to SetQuickModeButtons,
 * which can run again with another list because it first removes the popup and buttons of the
 * previous one.
 */
#include "frame/MatchReportToolBar.h"

#include "base/TextUtil.h"
#include "frame/MainFrame.h"

IMPLEMENT_SERIAL(CMatchReportToolBar, CMUToolBar, VERSIONABLE_SCHEMA | 18)

BEGIN_MESSAGE_MAP(CMatchReportToolBar, CMUToolBar)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

const int kQuickModePopup = 6290;
const int kFirstQuickMode = 6275;
const int kLastQuickMode = 6280;
const UINT kQuickModeStringBase = 6267;
const UINT kReportMenu = 14;

// The second line of a command's string, the whole string without one.
CString SecondLine(const CString& str)
{
    // "A\nB\nC" gives "B", and "A\n" gives an empty string.
    int nBreak = str.Find('\n');
    if (nBreak < 0)
        return str;
    CString strRest = str.Mid(nBreak + 1);
    int nNext = strRest.Find('\n');
    return nNext < 0 ? strRest : strRest.Left(nNext);
}

// Mode 14 has no quick button, whatever its string says.
BOOL HasQuickButton(UINT nMode, const CString& strText)
{
    // A mode without a string gets no button either. Mode 14 would be command 6267 + 14 = 6281,
    // beyond kLastQuickMode, where the removal loop does not look.
    return !strText.IsEmpty() && static_cast<int>(nMode) - 8 != 6;
}

} // namespace

BOOL CMatchReportToolBar::OnControlsLoaded()
{
    BOOL bResult = CMUToolBar::OnControlsLoaded();
    for (int nID = 5015; nID <= 5017; ++nID)
        RemoveControlByID(nID);
    for (int nID : {5013, 5014})
        if (CXTPControl* pControl = GetControls()->FindControl(xtpControlError, nID, FALSE, FALSE))
            pControl->SetFlags(pControl->GetFlags() | xtpFlagRightAlign | xtpFlagManualUpdate | xtpFlagNoMovable);
    // Each goes in before the last, so the bar reads 7121, 7122, 7123, 6105, 6106, 6107.
    for (int nID : {6107, 6106, 6105, 7123, 7122, 7121}) {
        CXTPControl* pButton = GetControls()->Add(xtpControlButton, nID, "", 0);
        pButton->SetStyle(xtpButtonIcon);
        pButton->SetBeginGroup(TRUE);
        pButton->SetTag(reinterpret_cast<DWORD_PTR>(this));
    }
    auto* pReports = static_cast<CXTPControlPopup*>(GetControls()->Add(xtpControlPopup, 6286, NULL, 0));
    pReports->SetStyle(xtpButtonCaption);
    pReports->SetTooltip("");
    CMenu menu;
    if (menu.LoadMenu(kReportMenu))
        pReports->SetCommandBar(menu.GetSubMenu(0) != NULL ? menu.GetSubMenu(0) : &menu);
    // Runs last so that the quick-mode controls land in front of those added above.
    ListTradeModulePages();
    return bResult;
}

void CMatchReportToolBar::ListTradeModulePages()
{
    CUIntArray arrPages;
    CStringArray arrCaptions;
    CMainFrame::GetTradeModulePages(CMainFrame::GetTradeMenuID(), arrPages, arrCaptions);
    SetQuickModeButtons(arrPages);
}

void CMatchReportToolBar::SetQuickModeButtons(const CUIntArray& arrModes)
{
    if (CXTPControl* pOld = GetControls()->FindControl(xtpControlError, kQuickModePopup, FALSE, FALSE))
        GetControls()->Remove(pOld);
    // Backwards, because removing by index shifts the controls behind it down by one.
    for (int i = GetControlCount() - 1; i >= 0; --i) {
        int nID = GetControl(i)->GetID();
        if (nID >= kFirstQuickMode && nID <= kLastQuickMode)
            GetControls()->Remove(i);
    }
    // For modes 8 and 9, button 6276 goes in first and 6275 then lands before it.
    for (INT_PTR i = arrModes.GetSize() - 1; i >= 0; --i) {
        UINT nMode = arrModes[i];
        if (!HasQuickButton(nMode, LoadResString(nMode + kQuickModeStringBase)))
            continue;
        CXTPControl* pButton = GetControls()->Add(xtpControlButton, static_cast<int>(nMode + kQuickModeStringBase), NULL, 0);
        pButton->SetTag(reinterpret_cast<DWORD_PTR>(this));
        pButton->SetStyle(xtpButtonCaption);
        pButton->SetTooltip(pButton->GetDescription());
    }
    // Added even for an empty list, then without a menu.
    auto* pPopup = static_cast<CXTPControlPopup*>(GetControls()->Add(xtpControlPopup, kQuickModePopup, NULL, 0));
    pPopup->SetStyle(xtpButtonCaption);
    pPopup->SetTooltip("");
    if (arrModes.GetSize() == 0)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    // Forwards this time, since AppendMenu adds at the end; the same test keeps menu and buttons
    // in step.
    for (INT_PTR i = 0; i < arrModes.GetSize(); ++i) {
        UINT nMode = arrModes[i];
        CString strText = LoadResString(nMode + kQuickModeStringBase);
        if (HasQuickButton(nMode, strText))
            menu.AppendMenu(MF_STRING, nMode + kQuickModeStringBase, SecondLine(strText));
    }
    pPopup->SetCommandBar(&menu);
}

// Does not call the base class, so its right-click handling never runs for this bar.
void CMatchReportToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
}
