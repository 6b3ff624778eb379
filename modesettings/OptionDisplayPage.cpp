#include "modesettings/OptionDisplayPage.h"

#include "modesettings/ModePropertySheet.h"
#include "panes/option/OptionModeData.h"

namespace {

constexpr UINT kTemplate = 310;
constexpr int kProductEdit = 1201;
constexpr int kShowArbitrage = 1182;

} // namespace

BEGIN_MESSAGE_MAP(COptionDisplayPage, CModePropertyPage)
    ON_BN_CLICKED(kShowArbitrage, OnShowArbitrage)
END_MESSAGE_MAP()

COptionDisplayPage::COptionDisplayPage() : CModePropertyPage(kTemplate) {}

COptionModeData* COptionDisplayPage::GetWorkingCopy()
{
    auto* pSheet = dynamic_cast<CModePropertySheet*>(GetSheet());
    return pSheet != NULL ? dynamic_cast<COptionModeData*>(pSheet->GetModeData()) : NULL;
}

void COptionDisplayPage::LoadData()
{
    COptionModeData* pData = GetWorkingCopy();
    CString strProduct;
    if (pData != NULL)
        pData->GetSymbolID(&strProduct);
    SetDlgItemText(kProductEdit, strProduct);
    SetCheck(kShowArbitrage, pData != NULL && pData->GetShowArbitrage() != 0);
    // The columns need both sides side by side.
    EnableItem(kShowArbitrage, pData != NULL && pData->GetShowType() == 1);
}

BOOL COptionDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    return TRUE;
}

void COptionDisplayPage::OnShowArbitrage()
{
    if (COptionModeData* pData = GetWorkingCopy())
        pData->SetShowArbitrage(IsDlgButtonChecked(kShowArbitrage) == BST_CHECKED ? 1 : 0);
}
