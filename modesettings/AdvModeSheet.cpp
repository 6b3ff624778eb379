#include "modesettings/AdvModeSheet.h"

#include "app/MucMgr.h"

IMPLEMENT_DYNAMIC(CAdvModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "7C41A0E2-93B5-4D7A-A6C8-1E2F3B4C5D52";
const int kIDCombo = 1001;
const int kShowTitleCheck = 1002;
const int kOverlapCheck = 1003;
const int kIndexChartCheck = 1004;
const UINT kFirstIDName = 44005;
const int kIDCount = 12;

} // namespace

CAdvModePage::CAdvModePage() : CModePropertyPage(ADV_MODE_PAGE) {}

CAdvModeData* CAdvModePage::GetAdvModeData() const
{
    auto* pSheet = dynamic_cast<CAdvModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetAdvModeData() : NULL;
}

BOOL CAdvModePage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_comboID.SubclassDlgItem(kIDCombo, this);
    for (int i = 0; i < kIDCount; ++i)
        m_comboID.AddString(LoadResString(kFirstIDName + static_cast<UINT>(i)));
    LoadData();
    return TRUE;
}

void CAdvModePage::LoadData()
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL)
        return;
    m_comboID.SetCurSel(pData->GetAdvID() - 1);
    SetCheck(kShowTitleCheck, pData->GetShowTitle());
    SetCheck(kOverlapCheck, pData->GetOverlap());
    SetCheck(kIndexChartCheck, pData->GetType() == 2);
}

BOOL CAdvModePage::SaveData()
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL)
        return TRUE;
    if (m_comboID.GetCurSel() >= 0)
        pData->SetAdvID(m_comboID.GetCurSel() + 1);
    pData->SetShowTitle(IsChecked(kShowTitleCheck));
    pData->SetOverlap(IsChecked(kOverlapCheck));
    pData->SetType(IsChecked(kIndexChartCheck) != 0 ? 2 : 1);
    return TRUE;
}

CAdvModeSheet::CAdvModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CAdvModeData::MODE)
{
    ShowDefaultButtons(FALSE);
    AddPage(&m_page);
}
