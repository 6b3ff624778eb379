/*
 * Maps tick chart settings to radio groups, check boxes, a percentage spin and a line width combo.
 * ReadModeData fills the members, LoadData shows them, OnCommand and OnClicked update them as the
 * user works, and WriteModeData stores them. The percentage is the exception, as DoDataExchange
 * takes it from the spin. Radio groups are arrays of ids in which the position, counted from 1, is
 * the stored value, and CheckOne and FirstChecked translate between the two.
 */
#include "modesettings/pages/TickChartPage.h"

#include "modesettings/LineWidthCombo.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <iterator>

namespace wizpages {

namespace {

constexpr UINT kTemplate = 252;
// The order fixes the stored value, and the ids are not consecutive: chart kind 4 is radio 1173,
// and scale 5 is radio 1172. New radios belong at the end, with the counts passed to CheckOne and
// FirstChecked raised to match.
constexpr int kChartRadios[] = {1161, 1162, 1163, 1173, 1174, 1175};
constexpr int kScaleRadios[] = {1164, 1165, 1166, 1167, 1172};
constexpr int kLabelRadios[] = {1168, 1169};
constexpr int kColorRadios[] = {1170, 1171};
// This is the fourth entry of kScaleRadios, which is why the band appears as scale 4 in
// WriteModeData and as index 3 in OnCommand.
constexpr int kPercentBand = 1167;
constexpr int kPercent = 1121;
constexpr int kLineWidth = 1242;
constexpr int kBenchmark = 1184;
constexpr int kMOPrice = 1185;
constexpr int kAlertPrice = 1186;
constexpr int kAvgLine = 1190;
constexpr int kOddPriceDif = 1191;
constexpr int kOddPrice = 1192;
constexpr int kMinPercent = 1;
constexpr int kMaxPercent = 100;

} // namespace

BEGIN_MESSAGE_MAP(CTickChartPage, CTickWizardPage)
END_MESSAGE_MAP()

CTickChartPage::CTickChartPage() : CTickWizardPage(kTemplate, 3, FALSE) {}

void CTickChartPage::DoDataExchange(CDataExchange* pDX)
{
    CTickWizardPage::DoDataExchange(pDX);
    if (m_cbLineWidth.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kLineWidth, m_cbLineWidth);
    DDX_SpinBox(pDX, kPercent, m_spinPercent, kMinPercent, kMaxPercent, 0, m_nPercent);
    // The radio on screen is asked, not m_nYScale. With another scale chosen, a percentage outside
    // 1 to 100 does not hold up the exchange.
    if (IsChecked(kPercentBand))
        DDV_MinMaxSpinBox(pDX, kPercent, m_spinPercent, kMinPercent, kMaxPercent, 0, m_nPercent);
}

BOOL CTickChartPage::OnInitDialog()
{
    CTickWizardPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CTickChartPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nChart = pData->GetChart();
    m_nYScale = pData->GetYScale();
    m_nPercent = pData->GetPercent();
    m_nYLabel = pData->GetYLabel();
    m_nLineColor = pData->GetLineColor();
    m_nLineWidth = pData->GetLineWidth();
    m_bShowBenchmark = pData->GetShowBenchmark();
    m_bShowMOPrice = pData->GetShowMOPrice();
    m_bShowAlertPrice = pData->GetShowAlertPrice();
    m_bShowAvgLine = pData->GetShowAvgLine();
    m_bOddPriceDif = pData->GetOddPriceDif();
    m_bOddPrice = pData->GetOddPrice();
    return TRUE;
}

void CTickChartPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    // No window is needed, since the values come from members. ReadModeData must have run before,
    // though, or the initial values, such as chart 0, would be stored.
    if (pData == NULL)
        return;
    pData->SetChart(m_nChart);
    pData->SetYScale(m_nYScale);
    // With another scale the data keeps the percentage it already had.
    if (m_nYScale == 4)
        pData->SetPercent(m_nPercent);
    pData->SetYLabel(m_nYLabel);
    pData->SetLineColor(m_nLineColor);
    pData->SetShowBenchmark(m_bShowBenchmark != 0);
    pData->SetShowMOPrice(m_bShowMOPrice);
    pData->SetShowAlertPrice(m_bShowAlertPrice);
    pData->SetShowAvgLine(m_bShowAvgLine);
    pData->SetLineWidth(m_nLineWidth);
    pData->SetOddPriceDif(m_bOddPriceDif != 0);
    pData->SetOddPrice(m_bOddPrice != 0);
}

void CTickChartPage::CheckOne(const int* pIDs, int nCount, int nChecked)
{
    // nChecked counts from 0. The other radios are cleared explicitly, because checking one from
    // code does not clear the rest of its group.
    for (int i = 0; i < nCount; ++i)
        SetCheck(pIDs[i], i == nChecked);
}

int CTickChartPage::FirstChecked(const int* pIDs, int nCount) const
{
    // With 1172 checked in the scale group the loop stops at i = 4 and returns 5. The fallback of
    // 1 means that 0 is never returned.
    for (int i = 0; i < nCount; ++i) {
        if (IsChecked(pIDs[i]))
            return i + 1;
    }
    return 1;
}

// Values out of range show as chart kind 3, scale 4, label and colour 2;
// the members keep them until a radio of the group is clicked.
void CTickChartPage::LoadData()
{
    // CheckOne wants an index, so kind 6 becomes 5. A stored 0 or 7 fails the range test and
    // checks index 2, radio 1163.
    CheckOne(kChartRadios, 6, m_nChart >= 1 && m_nChart <= 6 ? m_nChart - 1 : 2);
    CheckOne(kScaleRadios, 5, m_nYScale >= 1 && m_nYScale <= 5 ? m_nYScale - 1 : 3);
    m_spinPercent.SetValue(m_nPercent);
    CheckOne(kLabelRadios, 2, m_nYLabel == 1 ? 0 : 1);
    CheckOne(kColorRadios, 2, m_nLineColor == 1 ? 0 : 1);
    SetCheck(kBenchmark, m_bShowBenchmark);
    // The pane draws neither mark any more: both are stored off.
    m_bShowMOPrice = 0;
    m_bShowAlertPrice = 0;
    // The boxes are cleared, disabled and hidden, and OnClicked has no branch for them, so nothing
    // on the page can set the two flags again.
    for (int nID : {kMOPrice, kAlertPrice}) {
        SetCheck(nID, FALSE);
        EnableItem(nID, FALSE);
        ShowItem(nID, FALSE);
    }
    LoadLineWidthCombo(m_cbLineWidth, m_nLineWidth);
    BuildStepTab();
    SetCheck(kAvgLine, m_bShowAvgLine);
    SetCheck(kOddPriceDif, m_bOddPriceDif);
    SetCheck(kOddPrice, m_bOddPrice);
    ShowOddLotChecks();
}

// Hidden checks keep their values, and Finish stores them.
void CTickChartPage::ShowOddLotChecks()
{
    CTickModeData* pData = GetSheetModeData();
    CString strSymbol;
    // The order of the tests matters: GetSymbolID fills strSymbol before the symbol is looked up.
    // With no sheet data or no symbol, both checks are hidden.
    const BOOL bOdd = pData != NULL && pData->GetSymbolID(&strSymbol) && SymbolHasOddTradeTime(strSymbol);
    ShowItem(kOddPriceDif, bOdd);
    ShowItem(kOddPrice, bOdd);
}

BOOL CTickChartPage::OnClicked(int nID)
{
    // A click on any radio of a group reads the whole group again, so the member follows what is
    // checked and not the id that arrived. FALSE tells OnCommand that the id is not handled here.
    if (std::find(std::begin(kChartRadios), std::end(kChartRadios), nID) != std::end(kChartRadios))
        m_nChart = FirstChecked(kChartRadios, 6);
    else if (std::find(std::begin(kScaleRadios), std::end(kScaleRadios), nID) != std::end(kScaleRadios))
        m_nYScale = FirstChecked(kScaleRadios, 5);
    else if (nID == kLabelRadios[0] || nID == kLabelRadios[1])
        m_nYLabel = FirstChecked(kLabelRadios, 2);
    else if (nID == kColorRadios[0] || nID == kColorRadios[1])
        m_nLineColor = FirstChecked(kColorRadios, 2);
    else if (nID == kBenchmark)
        m_bShowBenchmark = IsChecked(nID);
    else if (nID == kAvgLine)
        m_bShowAvgLine = IsChecked(nID);
    else if (nID == kOddPriceDif)
        m_bOddPriceDif = IsChecked(nID);
    else if (nID == kOddPrice)
        m_bOddPrice = IsChecked(nID);
    else
        return FALSE;
    return TRUE;
}

BOOL CTickChartPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0)
        return CTickWizardPage::OnCommand(wParam, lParam);
    // Typing a percentage chooses the percentage band.
    if (nID == kPercent && nCode == EN_SETFOCUS) {
        // Focus alone is enough, before any key is pressed. Index 3 is checked and FirstChecked
        // then yields 4, so the next exchange enforces the percentage range.
        CheckOne(kScaleRadios, 5, 3);
        m_nYScale = FirstChecked(kScaleRadios, 5);
    } else if (nID == kLineWidth && nCode == CBN_SELCHANGE && m_cbLineWidth.GetCurSel() >= 0) {
        // Widths count from 1: the first item is width 1.
        m_nLineWidth = m_cbLineWidth.GetCurSel() + 1;
    } else if (nCode == BN_CLICKED && OnClicked(nID)) {
        return TRUE;
    }
    // The focus and line width branches also end here, so the base class still sees those
    // messages; only a click handled by OnClicked stops earlier.
    return CTickWizardPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
