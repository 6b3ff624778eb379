/*
 * Edits the address a user pane shows and its scroll bar switch. Settings are read into two
 * members, shown by LoadData, and written back by StoreData through WriteModeData. The switch is
 * kept current by its click handler, while the address is fetched from the edit box only at
 * writing.
 */
#include "modesettings/pages/UserPaneLinkPage.h"

#include "html/user/UserPaneModeData.h"
#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 287;
constexpr int kMode = 13;
constexpr int kLink = 1121;
constexpr int kShowScroll = 1181;

} // namespace

BEGIN_MESSAGE_MAP(CUserPaneLinkPage, CWizardSettingsPage)
    ON_BN_CLICKED(kShowScroll, OnShowScroll)
END_MESSAGE_MAP()

CUserPaneLinkPage::CUserPaneLinkPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

BOOL CUserPaneLinkPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

void CUserPaneLinkPage::LoadData()
{
    SetDlgItemText(kLink, m_strLinkAddr);
    SetCheck(kShowScroll, m_bShowScroll);
    BuildStepTab();
}

void CUserPaneLinkPage::StoreData()
{
    // A missing copy is harmless here: the cast in WriteModeData turns NULL into NULL and it
    // returns.
    WriteModeData(CWizardPropertySheet::GetPageModeData<CUserPaneModeData>(this, kMode));
}

BOOL CUserPaneLinkPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CUserPaneModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_strLinkAddr = pData->GetLinkAddr();
    m_bShowScroll = pData->GetShowScroll();
    return TRUE;
}

void CUserPaneLinkPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CUserPaneModeData*>(pModeData);
    if (pData == NULL)
        return;
    // Without a window the address read earlier is written back unchanged.
    if (GetSafeHwnd() != NULL)
        GetDlgItemText(kLink, m_strLinkAddr);
    pData->SetLinkAddr(m_strLinkAddr);
    pData->SetShowScroll(m_bShowScroll);
}

void CUserPaneLinkPage::OnShowScroll()
{
    m_bShowScroll = IsChecked(kShowScroll);
}

} // namespace wizpages
