#include "modesettings/SignalModeSheet.h"

#include "outside/muCommon/muCommon.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CSignalModeSheet, CModePropertySheet)

namespace {

// The pane frame's 7108, while the settings show the signal table.
BOOL CanEditInSheet(CModeData* pData, UINT)
{
    auto* pSignal = dynamic_cast<CSignalModeData*>(pData);
    return pSignal != NULL && pSignal->m_bShowDB != 0;
}

BOOL EditInSheet(CWnd* pParent, CModeData* pCopy, UINT)
{
    auto* pSignal = dynamic_cast<CSignalModeData*>(pCopy);
    if (pSignal == NULL)
        return FALSE;
    CSignalModeSheet sheet(pParent);
    sheet.ShowDefaultButtons(FALSE);
    sheet.GetModeData()->CopyFrom(pSignal);
    if (muDoModal(&sheet) != IDOK)
        return FALSE;
    pSignal->CopyFrom(sheet.GetModeData());
    return TRUE;
}

const BOOL s_bRegistered =
    CPaneSettingsDispatch::RegisterSheet(PANE_SIGNAL_SETTINGS_COMMAND, {CanEditInSheet, EditInSheet});

} // namespace

CSignalModeSheet::CSignalModeSheet(CWnd* pParent)
    : CModePropertySheet(CString(), pParent, CSignalModeData::MODE)
{
}

BOOL CSignalModeSheet::EditSettings(CWnd* pParent, CSignalModeData& copy)
{
    CSignalModeSheet sheet(pParent);
    sheet.m_data.CopyFrom(&copy);
    if (muDoModal(&sheet) != IDOK)
        return FALSE;
    copy.CopyFrom(&sheet.m_data);
    return TRUE;
}
