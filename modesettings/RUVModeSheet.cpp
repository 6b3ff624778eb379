#include "modesettings/RUVModeSheet.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "panes/PaneItem.h"

IMPLEMENT_DYNAMIC(RUVModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "D1BFAC37-51B6-4d57-A79A-69FC5EF07F99";
constexpr UINT kFirstMnemonic = 1115;
const char* const kMnemonics[] = {"(&G)", "(&Q)"};

} // namespace

BEGIN_MESSAGE_MAP(RUVModeSheet, CModePropertySheet)
    ON_COMMAND_RANGE(kFirstMnemonic, kFirstMnemonic + 1, OnPageMnemonic)
END_MESSAGE_MAP()

RUVModeSheet::RUVModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, RUVModeData::MODE)
{
    AddPage(&m_pageDisplay);
    AddPage(&m_pageField);
}

RUVModeData* RUVModeSheet::GetModeData(const CModePropertyPage* pPage)
{
    auto* pSheet = pPage != NULL ? dynamic_cast<RUVModeSheet*>(pPage->GetSheet()) : NULL;
    return pSheet != NULL ? &pSheet->m_ModeData : NULL;
}

BOOL RUVModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    for (size_t n = 0; n < m_btnMnemonic.size(); ++n)
        m_btnMnemonic[n].Create(kMnemonics[n], WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
            kFirstMnemonic + static_cast<UINT>(n));
    return TRUE;
}

void RUVModeSheet::OnPageMnemonic(UINT nID)
{
    SetActivePage(static_cast<int>(nID - kFirstMnemonic));
}

RUVModeData* RUVModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<RUVModeData*>(pItem->GetModeData(RUVModeData::MODE)) : NULL;
}

void RUVModeSheet::OnRestoreDefaults()
{
    RUVModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_ModeData = *pDefaults;
    m_ModeData.Validate();
    ReloadShownPages();
}

BOOL RUVModeSheet::OnSaveAsDefault()
{
    RUVModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    *pDefaults = m_ModeData;
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
