#include "modesettings/OptionModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(COptionModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "90509C04-73F6-4620-A16A-05F2FEE41C07";

BOOL CanEditInSheet(CModeData* pData, UINT)
{
    return dynamic_cast<COptionModeData*>(pData) != NULL;
}

// The pane frame's 7107: the copy comes back on OK only.
BOOL EditInSheet(CWnd* pParent, CModeData* pCopy, UINT)
{
    auto* pOption = dynamic_cast<COptionModeData*>(pCopy);
    if (pOption == NULL)
        return FALSE;
    COptionModeSheet sheet(pParent);
    sheet.ShowDefaultButtons(FALSE);
    sheet.GetModeData()->CopyFrom(pOption);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    pOption->CopyFrom(sheet.GetModeData());
    return TRUE;
}

const BOOL s_bRegistered =
    CPaneSettingsDispatch::RegisterSheet(PANE_OPTION_SETTINGS_COMMAND, {CanEditInSheet, EditInSheet});

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<COptionModeSheet, COptionModeData, &COptionModeSheet::GetOptionModeData>();

} // namespace

COptionModeSheet::COptionModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, COptionModeData::MODE)
{
    AddPage(&m_pageDisplay);
    AddPage(&m_pageField);
}

BOOL COptionModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    CreatePageMnemonics({"(&D)", "(&Q)"});
    return TRUE;
}

COptionModeData* COptionModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<COptionModeData*>(pItem->GetModeData(COptionModeData::MODE)) : NULL;
}

void COptionModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    COptionModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data = *pDefaults;
    m_data.Validate();
    ReloadShownPages();
}

BOOL COptionModeSheet::OnSaveAsDefault()
{
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    COptionModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    const COptionModeData copy(m_data);
    *pDefaults = copy;
    pDefaults->SetCallGridColWidths(CUIntArray());
    pDefaults->SetPutGridColWidths(CUIntArray());
    pDefaults->SetSpreadQuoteGridColWidths(CUIntArray());
    pDefaults->SetFirstCol(0);
    pDefaults->SetInitFlag(1);
    CString strScroll;
    strScroll.Format("%s,%d", static_cast<LPCTSTR>(pDefaults->GetActiveItem()), 0);
    pDefaults->SetScrollPosInfo(strScroll);
    return GetAppPaths()->SaveDefaultPaneItem();
}
