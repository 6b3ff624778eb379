#include "modesettings/OptionDisplayPage.h"

#include "modesettings/ModePropertySheet.h"
#include "panes/ModeData.h"

namespace {

constexpr UINT kTemplate = 310;
constexpr int kProductEdit = 1201;

} // namespace

COptionDisplayPage::COptionDisplayPage() : CModePropertyPage(kTemplate) {}

void COptionDisplayPage::LoadData()
{
    auto* pSheet = dynamic_cast<CModePropertySheet*>(GetSheet());
    CModeData* pData = pSheet != NULL ? pSheet->GetModeData() : NULL;
    CString strProduct;
    if (pData != NULL)
        pData->GetSymbolID(&strProduct);
    SetDlgItemText(kProductEdit, strProduct);
}

BOOL COptionDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    return TRUE;
}
