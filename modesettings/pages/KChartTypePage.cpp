#include "modesettings/pages/KChartTypePage.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "charts/settings/KChartModeData.h"
#include "modesettings/KChartTypeControls.h"
#include "modesettings/OXBoxUnit.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <array>

namespace wizpages {

using namespace kcharttype;

namespace {

constexpr UINT kTemplate = 279;

} // namespace

BEGIN_MESSAGE_MAP(CKChartTypePage, CKChartWizardPage)
END_MESSAGE_MAP()

CKChartTypePage::CKChartTypePage() : CKChartWizardPage(kTemplate, 2, FALSE), m_compareEdit(kCompareEdit)
{
    m_compareEdit.Attach(this, [this](const CString& strText) {
        return strText.CompareNoCase(m_strTitle) == 0 || LookupCompareSymbol(strText);
    });
}

void CKChartTypePage::DoDataExchange(CDataExchange* pDX)
{
    CKChartWizardPage::DoDataExchange(pDX);
    if (m_comboUnit.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kBoxUnit, m_comboUnit);
        DDX_Control(pDX, kSearch, m_btnSearch);
    }
    // Each kind's values are checked only while the kind is chosen.
    DDX_SpinBox(pDX, kBoxSize, m_spinBox, -32767, 32767, 0, m_nBox);
    DDX_SpinBox(pDX, kReversal, m_spinReversal, 1, 10, 0, m_nReversal);
    DDX_SpinBox(pDX, kLines, m_spinLines, 1, 1000, 0, m_nLines);
    if (IsChecked(kOXRadio)) {
        DDV_MinMaxSpinBox(pDX, kBoxSize, m_spinBox, -32767, 32767, 0, m_nBox);
        DDV_MinMaxSpinBox(pDX, kReversal, m_spinReversal, 1, 10, 0, m_nReversal);
    }
    if (IsChecked(kTLBRadio))
        DDV_MinMaxSpinBox(pDX, kLines, m_spinLines, 1, 1000, 0, m_nLines);
}

BOOL CKChartTypePage::OnInitDialog()
{
    CKChartWizardPage::OnInitDialog();
    ShowItem(kHiddenLabel, FALSE);
    InitSymbolSearchButton(this, m_toolTip, m_btnSearch);
    RefreshControls();
    return TRUE;
}

BOOL CKChartTypePage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nChartType = pData->GetChartTypeOf(pData->GetFreq());
    m_nCoord = pData->GetCurrentCoord();
    int nUnit = 0;
    m_nUnit = pData->GetOXParam(0, &nUnit) ? nUnit : 0;
    return TRUE;
}

// The unit shown is the unit kept, so the size keeps its meaning on the
// next load.
void CKChartTypePage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return;
    if (m_nChartType >= 0 && m_nChartType < static_cast<int>(kKindRadios.size()))
        pData->SetChartTypeAll(m_nChartType);
    if (m_nCoord == 1 || m_nCoord == 2)
        pData->SetCoordAll(m_nCoord);
    const BOOL bShown = m_spinBox.GetSafeHwnd() != NULL;
    if (bShown && IsChecked(kOXRadio)) {
        pData->SetOXParamAll(0, m_nUnit);
        pData->SetOXParamAll(1, m_spinBox.GetValue());
        pData->SetOXParamAll(2, m_spinReversal.GetValue());
    }
    if (bShown)
        m_nLines = m_spinLines.GetValue();
    pData->SetTLBLineCountAll(m_nLines);
}

void CKChartTypePage::LoadData()
{
    ShowChartType();
    SetCheck(kLinear, m_nCoord != 2);
    SetCheck(kLogarithmic, m_nCoord == 2);
    m_comboUnit.ResetContent();
    for (UINT n = 0; n < 2; ++n)
        m_comboUnit.AddString(LoadResString(kFirstUnitText + n));
    ShowOXParams();
    ShowLineCount();
    ShowCompareSymbol();
    BuildStepTab();
}

void CKChartTypePage::ShowChartType()
{
    const int nRadio = m_nChartType >= 0 && m_nChartType < static_cast<int>(kKindRadios.size())
        ? kKindRadios[static_cast<size_t>(m_nChartType)]
        : kKindRadios[0];
    for (int nID : kKindRadios)
        SetCheck(nID, nID == nRadio);
}

void CKChartTypePage::ShowOXParams()
{
    CKChartModeData* pData = GetData();
    OXBoxRange range = {};
    if (!GetOXBoxRange(m_nUnit, range)) {
        m_nUnit = 0;
        GetOXBoxRange(m_nUnit, range);
    }
    ShowItem(kPercentLabel, range.bPercent);
    m_comboUnit.SetCurSel(m_nUnit);
    m_spinBox.SetRange(range.nMin, range.nMax);
    m_spinBox.SetDP(range.nDecimals);
    m_spinBox.SetUseInnerMinMax(TRUE);
    int nValue = 0;
    if (pData != NULL && pData->GetOXParam(1, &nValue))
        m_spinBox.SetValue(nValue);
    if (pData != NULL && pData->GetOXParam(2, &nValue))
        m_spinReversal.SetValue(nValue);
    m_nBox = m_spinBox.GetValue();
    m_nReversal = m_spinReversal.GetValue();
}

void CKChartTypePage::ShowLineCount()
{
    CKChartModeData* pData = GetData();
    int nLines = m_nLines;
    if (pData != NULL)
        pData->GetTLBLineCount(&nLines);
    m_spinLines.SetRange(1, 1000);
    m_spinLines.SetUseInnerMinMax(TRUE);
    m_spinLines.SetValue(nLines);
    m_nLines = m_spinLines.GetValue();
}

void CKChartTypePage::ShowCompareSymbol()
{
    m_compareEdit.SetBusy(FALSE);
    CKChartModeData* pData = GetData();
    if (pData == NULL)
        return;
    CString strSymbol;
    pData->GetCompareSymbol(strSymbol);
    CString strChart;
    pData->GetSymbolID(&strChart);
    // None yet: the chart symbol's benchmark, else the watch list's first.
    if (strSymbol.IsEmpty() && g_pStockMgr != NULL
        && (strChart.IsEmpty() || !g_pStockMgr->GetBenchmarkSymbol(strChart, strSymbol) || strSymbol.IsEmpty()))
        g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
    CString strTitle;
    if (GetSymbolTitle(strSymbol, strTitle)) {
        m_strTitle = strTitle;
        SetDlgItemText(kCompareEdit, m_strTitle);
    }
}

BOOL CKChartTypePage::LookupCompareSymbol(const CString& strText)
{
    CKChartModeData* pData = GetData();
    CString strSymbol;
    CString strTitle;
    if (pData == NULL || !LookupSymbolAndTitle(this, strText, strSymbol, strTitle))
        return FALSE;
    m_strTitle = strTitle;
    SetDlgItemText(kCompareEdit, m_strTitle);
    pData->SetCompareSymbolAll(strSymbol);
    return TRUE;
}

// The first checked kind in the order the dialog lists them, the line break
// before the chart off; none checked keeps the kind.
void CKChartTypePage::ReadChartType()
{
    constexpr std::array<int, 7> kOrder = {{0, 1, 2, 3, 4, 6, 5}};
    for (int nKind : kOrder) {
        if (IsChecked(kKindRadios[static_cast<size_t>(nKind)])) {
            m_nChartType = nKind;
            return;
        }
    }
}

BOOL CKChartTypePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0)
        return CKChartWizardPage::OnCommand(wParam, lParam);
    if (nID == kCompareEdit && nCode == EN_KILLFOCUS) {
        if (!m_compareEdit.GetText().IsEmpty() || !IsChecked(kCompareRadio))
            m_compareEdit.OnKillFocus();
        else if (ResolvesOnFocusLoss(this, m_compareEdit.IsBusy()) && !LookupCompareSymbol(CString()))
            GetDlgItem(kCompareEdit)->SetFocus();
        return TRUE;
    }
    if (nID == kBoxUnit && nCode == CBN_SELCHANGE) {
        m_nUnit = m_comboUnit.GetCurSel();
        ShowOXParams();
        return TRUE;
    }
    if (nCode == BN_CLICKED) {
        if (nID == kSearch) {
            LookupCompareSymbol(CString());
            return TRUE;
        }
        if (std::find(kKindRadios.begin(), kKindRadios.end(), nID) != kKindRadios.end())
            ReadChartType();
        else if (nID == kLinear || nID == kLogarithmic)
            m_nCoord = IsChecked(kLinear) ? 1 : IsChecked(kLogarithmic) ? 2 : 1;
    }
    return CKChartWizardPage::OnCommand(wParam, lParam);
}

BOOL CKChartTypePage::PreTranslateMessage(MSG* pMsg)
{
    if (m_compareEdit.PreTranslate(pMsg, kSearch, [this] { LookupCompareSymbol(CString()); }))
        return TRUE;
    return CKChartWizardPage::PreTranslateMessage(pMsg);
}

// Finish by its mnemonic takes no focus: a typed symbol not yet looked up
// is looked up here rather than lost.
BOOL CKChartTypePage::SaveData()
{
    const CString strText = m_compareEdit.GetText();
    if (!strText.IsEmpty() && strText.CompareNoCase(m_strTitle) != 0 && !m_compareEdit.ResolveText())
        return FALSE;
    return CKChartWizardPage::SaveData();
}

// The comparison kind is not left without a symbol to compare with.
BOOL CKChartTypePage::OnKillActive()
{
    const CString strText = m_compareEdit.GetText();
    if (!strText.IsEmpty()) {
        if (!m_compareEdit.ResolveText())
            return FALSE;
    } else if (IsChecked(kCompareRadio)) {
        m_compareEdit.SetBusy(TRUE);
        const BOOL bFound = LookupCompareSymbol(CString());
        m_compareEdit.SetBusy(FALSE);
        if (!bFound) {
            GetDlgItem(kCompareEdit)->SetFocus();
            return FALSE;
        }
    }
    return CKChartWizardPage::OnKillActive();
}

} // namespace wizpages
