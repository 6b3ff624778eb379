#include "modesettings/KChartOverlayPage.h"

#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"

namespace {

constexpr UINT kTemplate = 320;
constexpr int kFirstPeriod = 1121;
constexpr int kFirstMACheck = 1181;
constexpr int kAlligator = 1187;
constexpr int kMAChannel = 1188;
constexpr int kBBand = 1189;
constexpr int kSAR = 1190;
constexpr int kCDP = 1191;
constexpr int kMinPeriod = 1;
constexpr int kMaxPeriod = 720;
constexpr std::array<int, 6> kDefaultPeriods = {{5, 10, 20, 30, 60, 240}};

} // namespace

CKChartOverlayPage::CKChartOverlayPage() : CKChartSheetPage(kTemplate, 2) {}

void CKChartOverlayPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartSheetPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) {
        const auto n = static_cast<size_t>(i);
        DDX_SpinBox(pDX, kFirstPeriod + i, m_spinMA[n], kMinPeriod, kMaxPeriod, 0, m_nMA[n]);
        DDV_MinMaxSpinBox(pDX, kFirstPeriod + i, m_spinMA[n], kMinPeriod, kMaxPeriod, 0, m_nMA[n]);
    }
}

void CKChartOverlayPage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    const MainChartParam* pMain = pData != NULL ? pData->LookupMainChartParam(pData->GetFreq()) : NULL;
    if (pMain == NULL)
        return;
    for (int i = 0; i < 6; ++i) {
        const int nPeriod = pMain->GetMAPeriod(i);
        // A stored period outside the limits shows the average's default.
        m_nMA[static_cast<size_t>(i)]
            = nPeriod >= kMinPeriod && nPeriod <= kMaxPeriod ? nPeriod : kDefaultPeriods[static_cast<size_t>(i)];
        SetCheck(kFirstMACheck + i, pMain->IsMAShown(i));
    }
    UpdateData(FALSE);
    SetCheck(kAlligator, pMain->IsAlligatorOn());
    SetCheck(kMAChannel, pMain->IsMAChannelOn());
    SetCheck(kBBand, pMain->IsBBandOn());
    SetCheck(kSAR, pMain->IsSAROn());
    SetCheck(kCDP, pMain->IsCDPOn());
    LoadPageCheck();
}

BOOL CKChartOverlayPage::SaveData()
{
    CKChartModeData* pData = GetKChartModeData();
    MainChartParam* pMain = pData != NULL ? pData->LookupMainChartParam(pData->GetFreq()) : NULL;
    if (pMain == NULL)
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    for (int i = 0; i < 6; ++i) {
        pMain->SetMAPeriod(i, m_nMA[static_cast<size_t>(i)]);
        pMain->SetMAShown(i, IsChecked(kFirstMACheck + i));
    }
    pMain->SetAlligatorOn(IsChecked(kAlligator));
    pMain->SetMAChannelOn(IsChecked(kMAChannel));
    pMain->SetBBandOn(IsChecked(kBBand));
    pMain->SetSAROn(IsChecked(kSAR));
    pMain->SetCDPOn(IsChecked(kCDP));
    return TRUE;
}
