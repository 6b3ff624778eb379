#include "modesettings/pages/KChartGeneralPage.h"

#include "base/FrequencyIter.h"
#include "base/SymbolInput.h"
#include "charts/settings/KChartModeData.h"
#include "modesettings/KChartGeneralControls.h"
#include "modesettings/LineWidthCombo.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

using namespace kchartgeneral;

namespace {

constexpr UINT kTemplate = 278;
constexpr int kLineWidth = 1243;

} // namespace

BEGIN_MESSAGE_MAP(CKChartGeneralPage, CKChartWizardPage)
END_MESSAGE_MAP()

CKChartGeneralPage::CKChartGeneralPage() : CKChartWizardPage(kTemplate, 1, TRUE), m_symbolEdit(kSymbolEdit)
{
    // A text still showing the title needs no look-up.
    m_symbolEdit.Attach(this, [this](const CString& strText) {
        return strText.CompareNoCase(m_strTitle) == 0 || LookupSymbol(strText);
    });
}

void CKChartGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartWizardPage::DoDataExchange(pDX);
    if (m_comboFreq.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kFrequency, m_comboFreq);
        DDX_Control(pDX, kLineWidth, m_comboLineWidth);
        DDX_Control(pDX, kSearch, m_btnSearch);
    }
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
    // The time is checked while the page's own box turns rotation on, as
    // that is what Finish writes.
    if (IsChecked(kRotate))
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
}

BOOL CKChartGeneralPage::OnInitDialog()
{
    CKChartWizardPage::OnInitDialog();
    InitSymbolSearchButton(this, m_toolTip, m_btnSearch);
    RefreshControls();
    return TRUE;
}

BOOL CKChartGeneralPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_bLock = pData->GetLockSymbol();
    m_bGrid = pData->GetShowGrid();
    m_bRotate = pData->GetSymbolRotate();
    m_bSymbolID = pData->GetShowSymbolID();
    m_nLineWidth = pData->GetLineWidth();
    m_nFreq = pData->GetFreq();
    m_nCycle = pData->GetSymbolCycleTime();
    m_bHighLow = pData->GetShowHighLowPrice();
    m_bInspect = pData->GetFixedShowInspectWnd() ? 1 : 0;
    return TRUE;
}

void CKChartGeneralPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetShowSymbolID(m_bSymbolID);
    pData->SetSymbolRotate(m_bRotate);
    if (m_spinCycle.GetSafeHwnd() != NULL)
        m_nCycle = m_spinCycle.GetValue();
    if (m_bRotate)
        pData->SetSymbolCycleTime(m_nCycle);
    pData->SetFreq(m_nFreq);
    pData->SetShowGrid(m_bGrid);
    pData->SetLineWidth(m_nLineWidth);
    pData->SetLockSymbol(m_bLock);
    pData->SetShowHighLowPrice(m_bHighLow);
    pData->SetFixedShowInspectWnd(m_bInspect);
}

void CKChartGeneralPage::LoadData()
{
    ShowSymbol();
    SetCheck(kRotate, m_bRotate);
    EnableItem(kCycle, m_bRotate);
    m_spinCycle.SetValue(m_nCycle);
    ShowWatchList();
    FillFrequencyCombo();
    SetCheck(kGrid, m_bGrid);
    LoadLineWidthCombo(m_comboLineWidth, m_nLineWidth);
    SetCheck(kLock, m_bLock);
    SetCheck(kFollow, !m_bLock);
    SetCheck(kHighLow, m_bHighLow);
    SetCheck(kInspect, m_bInspect);
    BuildStepTab();
}

void CKChartGeneralPage::ShowTitle(const CString& strTitle)
{
    m_strTitle = strTitle;
    SetDlgItemText(kSymbolEdit, m_strTitle);
}

void CKChartGeneralPage::ShowSymbol()
{
    m_symbolEdit.SetBusy(FALSE);
    CKChartModeData* pData = GetData();
    CString strSymbol;
    // The watch list's first symbol stands in for none.
    if (pData != NULL && (!pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()) && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
    CString strTitle;
    if (GetSymbolTitle(strSymbol, strTitle))
        ShowTitle(strTitle);
    SetCheck(kSymbolID, m_bSymbolID);
}

void CKChartGeneralPage::ResetToDefaultSymbol()
{
    CKChartModeData* pData = GetData();
    CString strSymbol;
    if (pData == NULL || g_pStockMgr == NULL || !g_pStockMgr->GetListFirstSymbol(strSymbol, NULL))
        return;
    if (pData->CheckSymbol(strSymbol, FALSE, TRUE))
        pData->SyncCompareSymbol();
    CString strTitle;
    if (GetSymbolTitle(strSymbol, strTitle))
        ShowTitle(strTitle);
}

BOOL CKChartGeneralPage::LookupSymbol(const CString& strInput)
{
    CKChartModeData* pData = GetData();
    CString strSymbol;
    CString strTitle;
    if (pData == NULL || !LookupSymbolAndTitle(this, strInput, strSymbol, strTitle))
        return FALSE;
    ShowTitle(strTitle);
    // A symbol the chart refuses is shown but not stored.
    if (pData->CheckSymbol(strSymbol, FALSE, TRUE))
        pData->SyncCompareSymbol();
    return TRUE;
}

void CKChartGeneralPage::ShowWatchList()
{
    EnableItem(kListEdit, FALSE);
    CKChartModeData* pData = GetData();
    const CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    CString strName;
    if (pID != NULL && GetListShownName(pID->GetType(), pID->GetID(), FALSE, strName))
        SetDlgItemText(kListEdit, strName);
}

void CKChartGeneralPage::OnChooseWatchList()
{
    int nType = 0;
    CString strID;
    CString strName;
    if (ChooseModeList(this, GetData(), 0, nType, strID) && GetListShownName(nType, strID, FALSE, strName))
        SetDlgItemText(kListEdit, strName);
}

void CKChartGeneralPage::FillFrequencyCombo()
{
    m_comboFreq.ResetContent();
    // Type 1 is never offered: a chart of type 1 shows and saves type 2.
    if (m_nFreq == 1)
        m_nFreq = 2;
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        if (*it == 1)
            continue;
        const int nItem = m_comboFreq.AddString(CFrequencyUtility::GetDlgString(*it));
        m_comboFreq.SetItemData(nItem, static_cast<DWORD_PTR>(*it));
        if (*it == m_nFreq)
            m_comboFreq.SetCurSel(nItem);
    }
}

BOOL CKChartGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0)
        return CKChartWizardPage::OnCommand(wParam, lParam);
    if (nID == kSymbolEdit && nCode == EN_KILLFOCUS) {
        m_symbolEdit.OnKillFocus();
        return TRUE;
    }
    if (nCode == CBN_SELCHANGE) {
        if (nID == kFrequency && m_comboFreq.GetCurSel() != CB_ERR)
            m_nFreq = static_cast<int>(m_comboFreq.GetItemData(m_comboFreq.GetCurSel()));
        else if (nID == kLineWidth && m_comboLineWidth.GetCurSel() != CB_ERR)
            m_nLineWidth = m_comboLineWidth.GetCurSel() + 1;
    } else if (nCode == BN_CLICKED) {
        switch (nID) {
        case kSearch:
            LookupSymbol(CString());
            return TRUE;
        case kChooseList:
            OnChooseWatchList();
            return TRUE;
        case kLock:
        case kFollow:
            m_bLock = IsChecked(kLock);
            break;
        case kGrid:
            m_bGrid = IsChecked(kGrid);
            break;
        case kSymbolID:
            m_bSymbolID = IsChecked(kSymbolID);
            break;
        case kHighLow:
            m_bHighLow = IsChecked(kHighLow);
            break;
        case kInspect:
            m_bInspect = IsChecked(kInspect) ? 1 : 0;
            break;
        case kRotate:
            m_bRotate = IsChecked(kRotate);
            EnableItem(kCycle, m_bRotate);
            break;
        default:
            break;
        }
    }
    return CKChartWizardPage::OnCommand(wParam, lParam);
}

BOOL CKChartGeneralPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN && m_symbolEdit.PreTranslate(pMsg, kSearch, [this] { LookupSymbol(CString()); }))
        return TRUE;
    return CKChartWizardPage::PreTranslateMessage(pMsg);
}

void CKChartGeneralPage::OnCancel()
{
    m_symbolEdit.SetBusy(TRUE);
    CKChartWizardPage::OnCancel();
}

// Finish by its mnemonic takes no focus: a typed symbol not yet looked up
// is looked up here rather than lost; its outcome refuses nothing.
BOOL CKChartGeneralPage::SaveData()
{
    const CString strText = m_symbolEdit.GetText();
    if (!strText.IsEmpty() && strText.CompareNoCase(m_strTitle) != 0) {
        m_symbolEdit.SetBusy(TRUE);
        LookupSymbol(strText);
        m_symbolEdit.SetBusy(FALSE);
    }
    return CKChartWizardPage::SaveData();
}

// The look-up's outcome never keeps the user here.
BOOL CKChartGeneralPage::OnKillActive()
{
    if (CKChartModeData* pData = GetData())
        pData->SetFreq(m_nFreq);
    const CString strText = m_symbolEdit.GetText();
    if (strText.CompareNoCase(m_strTitle) == 0) {
        m_symbolEdit.SetBusy(FALSE);
    } else {
        m_symbolEdit.SetBusy(TRUE);
        if (strText.IsEmpty())
            ResetToDefaultSymbol();
        else
            LookupSymbol(strText);
    }
    return CKChartWizardPage::OnKillActive();
}

} // namespace wizpages
