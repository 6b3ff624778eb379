#include "modesettings/EffectModeSheet.h"

#include "app/MucMgr.h"
#include "outside/muUtil/FrequencyUtility.h"

IMPLEMENT_DYNAMIC(CEffectModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "3F7B2C19-6A4E-4D85-9B0C-7E1D2A3B4C16";
const int kFreqCombo = 1001;
const int kRangeCombo = 1002;
const int kDrawTitleCheck = 1003;
const int kDrawGridCheck = 1004;
const int kHidePriceCheck = 1005;
const int kLockSymbolCheck = 1006;
const int kRotateCheck = 1007;
const UINT kFirstRangeName = 60026;
const int kFreqCount = 3;
const int kRangeCount = 10;

} // namespace

CEffectModePage::CEffectModePage() : CModePropertyPage(EFFECT_MODE_PAGE) {}

CEffectModeData* CEffectModePage::GetEffectModeData() const
{
    auto* pSheet = dynamic_cast<CEffectModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetEffectModeData() : NULL;
}

BOOL CEffectModePage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_comboFreq.SubclassDlgItem(kFreqCombo, this);
    m_comboRange.SubclassDlgItem(kRangeCombo, this);
    for (int i = 0; i < kFreqCount; ++i)
        m_comboFreq.AddString(CFrequencyUtility::GetDlgString(FREQ_DAY + i));
    for (int i = 0; i < kRangeCount; ++i)
        m_comboRange.AddString(LoadResString(kFirstRangeName + static_cast<UINT>(i)));
    LoadData();
    return TRUE;
}

void CEffectModePage::LoadData()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return;
    m_comboFreq.SetCurSel(pData->GetFreqType() % kFreqCount);
    m_comboRange.SetCurSel(pData->GetRangeMode() == 0 ? pData->GetRangeType() : -1);
    SetCheck(kDrawTitleCheck, pData->GetDrawTitle());
    SetCheck(kDrawGridCheck, pData->GetDrawGrid());
    SetCheck(kHidePriceCheck, pData->GetHidePrice());
    SetCheck(kLockSymbolCheck, pData->GetLockSymbol());
    SetCheck(kRotateCheck, pData->GetRotate());
}

BOOL CEffectModePage::SaveData()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return TRUE;
    if (m_comboFreq.GetCurSel() >= 0)
        pData->SetFreqType(m_comboFreq.GetCurSel());
    if (m_comboRange.GetCurSel() >= 0) {
        pData->SetRangeMode(0);
        pData->SetRangeType(m_comboRange.GetCurSel());
    }
    pData->SetDrawTitle(IsChecked(kDrawTitleCheck));
    pData->SetDrawGrid(IsChecked(kDrawGridCheck));
    pData->SetHidePrice(IsChecked(kHidePriceCheck));
    pData->SetLockSymbol(IsChecked(kLockSymbolCheck));
    pData->SetRotate(IsChecked(kRotateCheck));
    return TRUE;
}

CEffectModeSheet::CEffectModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CEffectModeData::MODE)
{
    ShowDefaultButtons(FALSE);
    AddPage(&m_page);
}
