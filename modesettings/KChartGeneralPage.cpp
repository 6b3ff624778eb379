#include "modesettings/KChartGeneralPage.h"

#include "app/FrequencyIter.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muUtil/FrequencyUtility.h"

namespace {

constexpr UINT kTemplate = 318;
constexpr int kCycle = 1123;
constexpr int kLock = 1161;
constexpr int kFollow = 1162;
constexpr int kGrid = 1181;
constexpr int kRotate = 1182;
constexpr int kSymbolID = 1183;
constexpr int kHighLow = 1184;
constexpr int kInspect = 1185;
constexpr int kFrequency = 1242;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

CKChartGeneralPage::CKChartGeneralPage() : CKChartSheetPage(kTemplate, 0) {}

void CKChartGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartSheetPage::DoDataExchange(pDX);
    DDX_Control(pDX, kFrequency, m_comboFreq);
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
    const CKChartModeData* pData = GetKChartModeData();
    if (pData != NULL && pData->GetSymbolRotate())
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
}

void CKChartGeneralPage::FillFrequencies(int nFreq)
{
    m_comboFreq.ResetContent();
    // Type 1 is never offered: settings of type 1 show type 2.
    const int nShown = nFreq == 1 ? 2 : nFreq;
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        if (*it == 1)
            continue;
        const int nItem = m_comboFreq.AddString(CFrequencyUtility::GetDlgString(*it));
        m_comboFreq.SetItemData(nItem, static_cast<DWORD_PTR>(*it));
        if (*it == nShown)
            m_comboFreq.SetCurSel(nItem);
    }
}

void CKChartGeneralPage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    SetCheck(kSymbolID, pData->GetShowSymbolID());
    SetCheck(kRotate, pData->GetSymbolRotate());
    if (CWnd* pCycle = GetDlgItem(kCycle))
        pCycle->EnableWindow(pData->GetSymbolRotate() != 0);
    m_nCycle = pData->GetSymbolCycleTime();
    UpdateData(FALSE);
    SetCheck(kLock, pData->GetLockSymbol());
    SetCheck(kFollow, !pData->GetLockSymbol());
    FillFrequencies(pData->GetFreq());
    SetCheck(kGrid, pData->GetShowGrid());
    SetCheck(kHighLow, pData->GetShowHighLowPrice());
    SetCheck(kInspect, pData->GetFixedShowInspectWnd());
    LoadPageCheck();
}

void CKChartGeneralPage::StoreChoices()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    pData->SetLockSymbol(IsChecked(kLock));
    pData->SetShowGrid(IsChecked(kGrid));
    pData->SetSymbolRotate(IsChecked(kRotate));
    if (CWnd* pCycle = GetDlgItem(kCycle))
        pCycle->EnableWindow(IsChecked(kRotate));
    pData->SetShowSymbolID(IsChecked(kSymbolID));
    pData->SetShowHighLowPrice(IsChecked(kHighLow));
    pData->SetFixedShowInspectWnd(IsChecked(kInspect));
    const int nSel = m_comboFreq.GetSafeHwnd() != NULL ? m_comboFreq.GetCurSel() : CB_ERR;
    if (nSel != CB_ERR)
        pData->SetFreq(static_cast<int>(m_comboFreq.GetItemData(nSel)));
}

BOOL CKChartGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nCode = HIWORD(wParam);
    if (lParam != 0 && (nCode == BN_CLICKED || (nCode == CBN_SELCHANGE && LOWORD(wParam) == kFrequency)))
        StoreChoices();
    return CKChartSheetPage::OnCommand(wParam, lParam);
}

BOOL CKChartGeneralPage::SaveData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || !UpdateData(TRUE))
        return FALSE;
    if (pData->GetSymbolRotate())
        pData->SetSymbolCycleTime(m_nCycle);
    return TRUE;
}
