#include "modesettings/BarModeSheet.h"

IMPLEMENT_DYNAMIC(CBarModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "5B0E5D1C-2A7F-4C1E-9B1D-0D3A1F6B2C02";
const int kShowTitleCheck = 1001;

} // namespace

CBarModePage::CBarModePage() : CModePropertyPage(BAR_MODE_PAGE) {}

CBarModeData* CBarModePage::GetBarModeData() const
{
    auto* pSheet = dynamic_cast<CBarModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetBarModeData() : NULL;
}

BOOL CBarModePage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    return TRUE;
}

void CBarModePage::LoadData()
{
    if (CBarModeData* pData = GetBarModeData())
        SetCheck(kShowTitleCheck, pData->GetShowTitle());
}

BOOL CBarModePage::SaveData()
{
    if (CBarModeData* pData = GetBarModeData())
        pData->SetShowTitle(IsChecked(kShowTitleCheck));
    return TRUE;
}

CBarModeSheet::CBarModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CBarModeData::MODE)
{
    ShowDefaultButtons(FALSE);
    AddPage(&m_page);
}
