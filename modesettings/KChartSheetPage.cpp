/*
 * Gives the pages access to the settings copy of the sheet around them and ties check 1195 to the
 * page's ShowPan entry in it: LoadPageCheck reads the entry, a click writes it at once.
 */
#include "modesettings/KChartSheetPage.h"

#include "modesettings/KChartModeSheet.h"

namespace {

constexpr int kPageCheck = 1195;

} // namespace

CKChartModeData* CKChartSheetPage::GetKChartModeData() const
{
    // A page placed in another kind of sheet gets NULL, which callers must test.
    auto* pSheet = dynamic_cast<CKChartModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetKChartModeData() : NULL;
}

void CKChartSheetPage::LoadPageCheck()
{
    if (const CKChartModeData* pData = GetKChartModeData())
        SetCheck(kPageCheck, pData->GetShowPan(m_nShowPan));
}

BOOL CKChartSheetPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData != NULL && lParam != 0 && LOWORD(wParam) == kPageCheck && HIWORD(wParam) == BN_CLICKED)
        pData->SetShowPan(m_nShowPan, IsChecked(kPageCheck));
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL CKChartSheetPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    if (GetKChartModeData() != NULL)
        LoadData();
    return TRUE;
}
