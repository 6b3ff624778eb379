/*
 * Joins the multi-chart page to the working copy m_data and moves whole settings objects between
 * that copy and the default pane item. Restoring copies the defaults in and reloads the page;
 * saving collects the page's values first and then copies them out.
 */
#include "modesettings/MultiChartModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CMultiChartModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "CD3C1079-3857-46b2-98AD-192CD19086D0";

// The initialiser is what matters: it registers the sheet with its data type and accessor during
// static initialisation.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CMultiChartModeSheet, CMultiChartModeData, &CMultiChartModeSheet::GetMultiChartModeData>();

} // namespace

CMultiChartModeSheet::CMultiChartModeSheet(CWnd* pParent)
    : CModePropertySheet(kInstance, pParent, CMultiChartModeData::MODE)
{
    AddPage(&m_page);
}

BOOL CMultiChartModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    return TRUE;
}

CMultiChartModeData* CMultiChartModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CMultiChartModeData*>(pItem->GetModeData(CMultiChartModeData::MODE)) : NULL;
}

void CMultiChartModeSheet::OnRestoreDefaults()
{
    CMultiChartModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_data = *pDefaults;
    // The copied defaults are validated before the page reads them into its controls.
    m_data.Validate();
    // A page that was never shown has no controls to fill; it loads from m_data when it is
    // created.
    if (m_page.IsInitialized())
        m_page.LoadData();
}

BOOL CMultiChartModeSheet::OnSaveAsDefault()
{
    CMultiChartModeData* pDefaults = GetDefaultSettings();
    // The pages are applied first because some values reach m_data only then; answering No
    // therefore keeps them in the working copy but leaves the defaults untouched.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    *pDefaults = m_data;
    // The flag is set on the defaults only, not on the working copy.
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
