#include "modesettings/NewsModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CNewsModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "0C61C97E-AFA5-45a1-81C1-86AAB17840AC";

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CNewsModeSheet, CNewsModeData>();

} // namespace

CNewsModeSheet::CNewsModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CNewsModeData::MODE)
{
    AddPage(&m_display);
    AddPage(&m_filter);
}

BOOL CNewsModeSheet::EditSettings(CWnd* pParent, CNewsModeData& copy)
{
    CNewsModeSheet sheet(pParent);
    return EditCopy(sheet, copy);
}

BOOL CNewsModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    CreatePageMnemonics({"(&G)", "(&R)"});
    return TRUE;
}

CNewsModeData* CNewsModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CNewsModeData*>(pItem->GetModeData(CNewsModeData::MODE)) : NULL;
}

void CNewsModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CNewsModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data.CopyFrom(pDefaults);
    m_data.Validate();
    ReloadShownPages();
}

BOOL CNewsModeSheet::OnSaveAsDefault()
{
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CNewsModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    pDefaults->CopyFrom(&m_data);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
