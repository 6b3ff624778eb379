#include "modesettings/KChartTypePage.h"

#include "charts/settings/KChartModeData.h"

#include <array>

namespace {

constexpr UINT kTemplate = 319;
constexpr std::array<int, 7> kKindRadios = {{1164, 1166, 1168, 1169, 1170, 1171, 1172}};
constexpr int kLinear = 1165;
constexpr int kLogarithmic = 1167;

} // namespace

CKChartTypePage::CKChartTypePage() : CKChartSheetPage(kTemplate, 1) {}

int CKChartTypePage::KindRadio(int nKind)
{
    return nKind >= 0 && nKind < static_cast<int>(kKindRadios.size()) ? kKindRadios[static_cast<size_t>(nKind)]
                                                                     : kKindRadios[0];
}

void CKChartTypePage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    const int nRadio = KindRadio(pData->GetChartTypeOf(pData->GetFreq()));
    for (int nID : kKindRadios)
        SetCheck(nID, nID == nRadio);
    const BOOL bLog = pData->GetCurrentCoord() == 2;
    SetCheck(kLinear, !bLog);
    SetCheck(kLogarithmic, bLog);
    LoadPageCheck();
}

void CKChartTypePage::StoreChoices(int nClicked)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    // The kind changes only by its own radios: a kind shown in place of
    // another stays stored until then.
    for (size_t i = 0; i < kKindRadios.size(); ++i) {
        if (nClicked == kKindRadios[i] && IsChecked(kKindRadios[i]))
            pData->SetChartTypeAll(static_cast<int>(i));
    }
    if (IsChecked(kLinear))
        pData->SetCoordAll(1);
    else if (IsChecked(kLogarithmic))
        pData->SetCoordAll(2);
}

BOOL CKChartTypePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED)
        StoreChoices(LOWORD(wParam));
    return CKChartSheetPage::OnCommand(wParam, lParam);
}
