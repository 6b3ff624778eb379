/*
 * Fills the tick chart page from the pane's settings and writes the choices back on save. LoadData
 * turns stored numbers into checked radios through CheckOne, and SaveData turns them back, with
 * the same fallbacks of chart 3 and scale 4. SaveData runs UpdateData first, which brings the
 * percentage into m_nPercent through DoDataExchange; a failure there ends the save before anything
 * is stored.
 */
#include "modesettings/TickChartPage.h"

#include "modesettings/LineWidthCombo.h"

#include "base/DialogDrawUtil.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"

#include <iterator>

namespace {

constexpr UINT kTemplate = 302;
constexpr int kChartRadios[] = {1161, 1162, 1163, 1177, 1178, 1179};
constexpr int kScaleRadios[] = {1164, 1165, 1166, 1167, 1174};
constexpr int kScaleValues[] = {1, 2, 3, 4, 5};
constexpr int kPercentBand = 1167;
constexpr int kPercent = 1121;
constexpr int kLabelFirst = 1168;
constexpr int kLabelSecond = 1169;
constexpr int kColorFirst = 1170;
constexpr int kColorSecond = 1171;
constexpr int kLineWidth = 1242;
constexpr int kVolume = 1181;
constexpr int kShowInd = 1183;
constexpr int kBenchmark = 1184;
constexpr int kMOPrice = 1185;
constexpr int kAlertPrice = 1186;
constexpr int kAvgLine = 1191;
constexpr int kOddPriceDif = 1192;
constexpr int kOddPrice = 1193;
constexpr int kGapAnchor = 1143;
// What sits below the hidden market-order box and moves up into its place.
constexpr int kMovedUp[] = {1143, 1142, 1181, 1144, 1172, 1173, 1182, 1183};
constexpr int kSeparators[] = {1141, 1142};
constexpr int kMinPercent = 1;
constexpr int kMaxPercent = 100;

} // namespace

BEGIN_MESSAGE_MAP(CTickChartPage, CTickSheetPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTickChartPage::CTickChartPage() : CTickSheetPage(kTemplate) {}

void CTickChartPage::DoDataExchange(CDataExchange* pDX)
{
    CTickSheetPage::DoDataExchange(pDX);
    DDX_SpinBox(pDX, kPercent, m_spinPercent, kMinPercent, kMaxPercent, 0, m_nPercent);
    // The combo is attached once; a later UpdateData runs this function again with the window
    // already in place.
    if (m_comboLineWidth.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kLineWidth, m_comboLineWidth);
    // The range check of 1 to 100 applies only under the percentage band, so a number left in the
    // edit can't hold up a save under another scale.
    if (IsChecked(kPercentBand))
        DDV_MinMaxSpinBox(pDX, kPercent, m_spinPercent, kMinPercent, kMaxPercent, 0, m_nPercent);
}

BOOL CTickChartPage::OnInitDialog()
{
    CTickSheetPage::OnInitDialog();
    // OnPaint draws these two lines itself, by the same IDs, so the controls stay hidden.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    LoadData();
    return TRUE;
}

// Sets all nCount buttons, so the earlier choice is cleared too. nChecked counts from 0, and an
// index outside the array leaves none checked.
void CTickChartPage::CheckOne(const int* pIDs, int nCount, int nChecked)
{
    for (int i = 0; i < nCount; ++i)
        SetCheck(pIDs[i], i == nChecked);
}

void CTickChartPage::LoadOddLot(int nID, BOOL bOn)
{
    CString strSymbol;
    // Without a symbol, or without odd-lot trading for it, the box is hidden and cleared whatever
    // bOn says, and SaveData then stores it as off.
    const BOOL bOdd = GetTickModeData()->GetSymbolID(&strSymbol) && SymbolHasOddTradeTime(strSymbol);
    ShowItem(nID, bOdd);
    SetCheck(nID, bOdd && bOn);
}

void CTickChartPage::LoadData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return;
    const int nChart = pData->GetChart();
    // A stored kind outside 1 to 6 shows as kind 3: 5 checks index 4, radio 1178, while 0 or 9
    // checks index 2, radio 1163.
    CheckOne(kChartRadios, 6, nChart >= 1 && nChart <= 6 ? nChart - 1 : 2);
    const int nScale = pData->GetYScale();
    // Likewise 1 to 5 map to indexes 0 to 4, and anything else falls to index 3, the percentage
    // band.
    CheckOne(kScaleRadios, 5, nScale >= 1 && nScale <= 5 ? nScale - 1 : 3);
    SetCheck(kLabelFirst, pData->GetYLabel() == 1);
    SetCheck(kLabelSecond, pData->GetYLabel() != 1);
    SetCheck(kColorFirst, pData->GetLineColor() == 1);
    SetCheck(kColorSecond, pData->GetLineColor() != 1);
    m_nPercent = pData->GetPercent();
    m_spinPercent.SetValue(m_nPercent);
    LoadLineWidthCombo(m_comboLineWidth, pData->GetLineWidth());
    SetCheck(kBenchmark, pData->GetShowBenchmark());
    SetCheck(kShowInd, pData->GetShowInd());
    // Both boxes are cleared as well as hidden, so SaveData finds them unchecked.
    for (int nID : {kMOPrice, kAlertPrice}) {
        SetCheck(nID, FALSE);
        EnableItem(nID, FALSE);
        ShowItem(nID, FALSE);
    }
    SetCheck(kAvgLine, pData->GetShowAvgLine());
    const CRect rcAnchor = GetItemRect(kGapAnchor);
    const CRect rcHidden = GetItemRect(kMOPrice);
    // The gap is how far the anchor sits below the hidden box: with tops at 120 and 100, each item
    // moves up by 20. The anchor 1143 is moved as well, so a second LoadData measures 0 and moves
    // nothing.
    const int nGap = rcAnchor.IsRectNull() || rcHidden.IsRectNull() ? 0 : rcAnchor.top - rcHidden.top;
    for (int nID : kMovedUp) {
        CWnd* pItem = GetDlgItem(nID);
        if (pItem == NULL || nGap == 0)
            continue;
        const CRect rect = GetItemRect(nID);
        pItem->SetWindowPos(NULL, rect.left, rect.top - nGap, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pItem->Invalidate();
    }
    LoadOddLot(kOddPriceDif, pData->GetOddPriceDif());
    LoadOddLot(kOddPrice, pData->GetOddPrice());
    m_volume.Load(this, pData->GetVolume(), pData->GetVolumeScale());
}

BOOL CTickChartPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam != 0 && nID == kVolume && nCode == BN_CLICKED) {
        m_volume.Toggle(this);
        return TRUE;
    }
    // Typing a percentage chooses the percentage band.
    if (lParam != 0 && nID == kPercent && nCode == EN_SETFOCUS)
        CheckOne(kScaleRadios, 5, 3);
    return CTickSheetPage::OnCommand(wParam, lParam);
}

BOOL CTickChartPage::SaveData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    // 3 stands both for radio 1163 and for no radio at all, so the loop can skip 1163.
    int nChart = 3;
    const int kChartValues[] = {1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < std::size(kChartRadios); ++i) {
        if (kChartRadios[i] != 1163 && IsChecked(kChartRadios[i]))
            nChart = kChartValues[i];
    }
    pData->SetChart(nChart);
    // Scale 4, the percentage band, is treated the same way.
    int nScale = 4;
    for (size_t i = 0; i < std::size(kScaleRadios); ++i) {
        if (kScaleRadios[i] != kPercentBand && IsChecked(kScaleRadios[i]))
            nScale = kScaleValues[i];
    }
    pData->SetYScale(nScale);
    pData->SetYLabel(IsChecked(kLabelFirst) ? 1 : 2);
    pData->SetLineColor(IsChecked(kColorFirst) ? 1 : 2);
    pData->SetVolumeScale(CTickVolumeControls::ScaleOf(this));
    // Under another scale the stored percentage stays as it was.
    if (IsChecked(kPercentBand))
        pData->SetPercent(m_nPercent);
    pData->SetShowBenchmark(IsChecked(kBenchmark));
    pData->SetVolume(CTickVolumeControls::VolumeOf(this));
    pData->SetShowInd(IsChecked(kShowInd));
    // A width combo without a choice keeps the stored width.
    if (m_comboLineWidth.GetCurSel() >= 0)
        pData->SetLineWidth(m_comboLineWidth.GetCurSel() + 1);
    pData->SetShowMOPrice(IsChecked(kMOPrice));
    pData->SetShowAlertPrice(IsChecked(kAlertPrice));
    pData->SetShowAvgLine(IsChecked(kAvgLine));
    pData->SetOddPriceDif(IsChecked(kOddPriceDif));
    pData->SetOddPrice(IsChecked(kOddPrice));
    return TRUE;
}

void CTickChartPage::OnPaint()
{
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
