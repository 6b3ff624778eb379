#include "modesettings/KChartIndicatorPage.h"

#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"

namespace {

constexpr UINT kTemplate = 321;
constexpr int kFirstShown = 1181;
constexpr int kSlots = 6;

} // namespace

CKChartIndicatorPage::CKChartIndicatorPage() : CKChartSheetPage(kTemplate, 3) {}

void CKChartIndicatorPage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    for (int s = 0; s < kSlots; ++s)
        SetCheck(kFirstShown + s, pData->IsSubChartShown(pData->GetFreq(), s));
    LoadPageCheck();
}

BOOL CKChartIndicatorPage::SaveData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return TRUE;
    for (int s = 0; s < kSlots; ++s) {
        if (SubChartParam* pSlot = pData->LookupSubChartParam(pData->GetFreq(), s))
            pSlot->SetShown(IsChecked(kFirstShown + s));
    }
    return TRUE;
}
