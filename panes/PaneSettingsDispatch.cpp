/*
 * Runs the settings commands of a pane frame: each one copies the shown tab's settings, lets a
 * sheet, a dialog or a column count change the copy, and passes it to the active pane window.
 * Sheets are found in two static maps, one by command and one by mode, which have to be filled
 * through the Register methods before a command can open anything.
 */
#include "panes/PaneSettingsDispatch.h"

#include "base/ModalGuard.h"
#include "panes/ColumnTitleDlg.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"

#include <map>
#include <memory>

namespace {

// The map is built on the first call, so a source that registers its sheet during static
// initialisation finds it ready whatever the order of the sources.
std::map<UINT, CPaneSettingsSheet>& Sheets()
{
    static std::map<UINT, CPaneSettingsSheet> sheets;
    return sheets;
}

std::map<int, PaneModeSheetEdit>& ModeSheets()
{
    static std::map<int, PaneModeSheetEdit> sheets;
    return sheets;
}

const CPaneSettingsSheet* FindSheet(UINT nCommand)
{
    const auto it = Sheets().find(nCommand);
    return it != Sheets().end() ? &it->second : NULL;
}

// A new object of the settings' own class holding their values.
std::unique_ptr<CModeData> CopyOf(CModeData* pData)
{
    CObject* pObject = pData->GetRuntimeClass()->CreateObject();
    std::unique_ptr<CModeData> pCopy(dynamic_cast<CModeData*>(pObject));
    if (pCopy == nullptr) {
        // The failed cast left the unique_ptr empty, so the object has to be deleted by hand.
        delete pObject;
        return nullptr;
    }
    pCopy->CopyFrom(pData);
    return pCopy;
}

} // namespace

void CPaneSettingsDispatch::OnModeSettings(UINT nID)
{
    if (m_pFrame == NULL)
        return;
    // The single commands are tested before the range of sheet commands. SendMessage returns only
    // after the frame has handled the forwarded command.
    if (nID == PANE_FORWARD_SETTINGS_COMMAND)
        m_pFrame->SendMessage(WM_COMMAND, PANE_SETTINGS_FORWARD_TARGET, 0);
    else if (nID == PANE_MODE_SETTINGS_LAST)
        m_pFrame->SendMessage(WM_COMMAND, PANE_SYSTEM_PAGE_MENU_COMMAND, 0);
    else if (nID == PANE_COLUMN_TITLE_COMMAND)
        OnColumnTitle();
    else if (nID >= PANE_KCHART_PANELS_COMMAND && nID <= PANE_SIGNAL_SETTINGS_COMMAND)
        OnSettingsSheet(nID);
}

BOOL CPaneSettingsDispatch::RegisterSheet(UINT nCommand, const CPaneSettingsSheet& sheet)
{
    // Both functions are required, so the callers use them without a NULL test.
    if (nCommand < PANE_KCHART_PANELS_COMMAND || nCommand > PANE_SIGNAL_SETTINGS_COMMAND || sheet.pfnCanEdit == NULL
        || sheet.pfnEdit == NULL)
        return FALSE;
    Sheets()[nCommand] = sheet;
    return TRUE;
}

BOOL CPaneSettingsDispatch::GetSheet(UINT nCommand, CPaneSettingsSheet* pSheet)
{
    const CPaneSettingsSheet* pFound = FindSheet(nCommand);
    if (pFound == NULL || pSheet == NULL)
        return FALSE;
    *pSheet = *pFound;
    return TRUE;
}

BOOL CPaneSettingsDispatch::CanEditInSheet(UINT nCommand, CModeData* pData)
{
    const CPaneSettingsSheet* pSheet = FindSheet(nCommand);
    return pSheet != NULL && pData != NULL && pSheet->pfnCanEdit(pData, nCommand);
}

BOOL CPaneSettingsDispatch::RegisterModeSheet(int nMode, PaneModeSheetEdit pfnEdit)
{
    if (pfnEdit == NULL)
        return FALSE;
    ModeSheets()[nMode] = pfnEdit;
    return TRUE;
}

BOOL CPaneSettingsDispatch::EditModeSettings(int nMode, CWnd* pParent, CModeData& copy, const CModeSheetRun& run)
{
    // A find, so that asking for a mode without a sheet does not enter a NULL function for it.
    const auto it = ModeSheets().find(nMode);
    return it != ModeSheets().end() && it->second(pParent, copy, run);
}

void CPaneSettingsDispatch::OnSettingsSheet(UINT nID)
{
    const CPaneSettingsSheet* pSheet = FindSheet(nID);
    if (pSheet == NULL)
        return;
    // The guard lives to the end of the method and so covers both the sheet and the handing over.
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(m_pFrame))
        return;
    std::unique_ptr<CModeData> pCopy = CopyActiveSettings();
    // The order matters: the sheet is asked about the copy first, runs only if it has something to
    // show, and the pane is touched only when the run gives TRUE. Otherwise the copy is dropped
    // and the tab stays as it was.
    if (pCopy != nullptr && pSheet->pfnCanEdit(pCopy.get(), nID) && pSheet->pfnEdit(m_pFrame, pCopy.get(), nID))
        ApplyToPane(pCopy.get());
}

void CPaneSettingsDispatch::OnColumnTitle()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(m_pFrame))
        return;
    std::unique_ptr<CModeData> pCopy = CopyActiveSettings();
    if (pCopy == nullptr)
        return;
    CColumnTitleDlg dlg(m_pFrame, pCopy.get());
    // Cancel hands the copy over too: a set edited in the title manager
    // meanwhile shows its new fields.
    if (dlg.DoModal() == 0)
        return;
    pCopy->CopyFrom(dlg.GetSettings());
    ApplyToPane(pCopy.get());
}

void CPaneSettingsDispatch::OnColumnCount(UINT nID)
{
    if (m_pFrame == NULL || nID < PANE_COLUMN_COUNT_FIRST || nID > PANE_COLUMN_COUNT_LAST)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(m_pFrame))
        return;
    std::unique_ptr<CModeData> pCopy = CopyActiveSettings();
    // Counts start at 1, so the first command of the range gives one tile across and the fifth
    // gives five. If the settings refuse the count, the pane is left alone.
    if (pCopy != nullptr && pCopy->SetColumnCount(static_cast<int>(nID - PANE_COLUMN_COUNT_FIRST) + 1))
        ApplyToPane(pCopy.get());
}

// Uses m_pFrame untested: the public command methods return early when it is NULL. A frame without
// an active item, or a tab without settings for its mode, gives NULL.
std::unique_ptr<CModeData> CPaneSettingsDispatch::CopyActiveSettings()
{
    CPaneItem* pItem = m_pFrame->GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    return pData != NULL ? CopyOf(pData) : nullptr;
}

void CPaneSettingsDispatch::ApplyToPane(CModeData* pCopy)
{
    // Without an active pane window the changes are dropped. The caller still owns pCopy and
    // deletes it when its command ends.
    if (CPaneWnd* pWnd = m_pFrame->GetActivePaneWnd())
        pWnd->ApplyModeData(pCopy);
}
