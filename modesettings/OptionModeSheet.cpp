#include "modesettings/OptionModeSheet.h"

#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(COptionModeSheet, CModePropertySheet)

namespace {

BOOL CanEditInSheet(CModeData* pData, UINT)
{
    return dynamic_cast<COptionModeData*>(pData) != NULL;
}

// The pane frame's 7107: the copy comes back however the sheet ends.
BOOL EditInSheet(CWnd* pParent, CModeData* pCopy, UINT)
{
    auto* pOption = dynamic_cast<COptionModeData*>(pCopy);
    if (pOption == NULL)
        return FALSE;
    COptionModeSheet sheet(pParent);
    sheet.ShowDefaultButtons(FALSE);
    sheet.GetModeData()->CopyFrom(pOption);
    if (sheet.DoModal() == 0)
        return FALSE;
    pOption->CopyFrom(sheet.GetModeData());
    return TRUE;
}

const BOOL s_bRegistered =
    CPaneSettingsDispatch::RegisterSheet(PANE_OPTION_SETTINGS_COMMAND, {CanEditInSheet, EditInSheet});

} // namespace

COptionModeSheet::COptionModeSheet(CWnd* pParent) : CModePropertySheet(CString(), pParent, COptionModeData::MODE)
{
    AddPage(&m_pageDisplay);
}
