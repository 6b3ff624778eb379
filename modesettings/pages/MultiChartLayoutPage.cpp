/*
 * Edits the multi-chart's grid, paging interval, marked symbol, line width and fonts. Values reach
 * the members in two ways: OnChoice takes check boxes and combos as they change, while the spin
 * boxes are read in the data exchange and again in WriteModeData. The marked symbol is kept by
 * m_mark, which sees commands and keyboard messages before the base page does. SaveData only
 * checks the input; StoreData writes it into the settings of mode 12.
 */
#include "modesettings/pages/MultiChartLayoutPage.h"

#include "base/DialogDrawUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/LineWidthCombo.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/multichart/MultiChartModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 286;
constexpr int kMode = 12;
constexpr int kSearch = 1102;
constexpr int kCycle = 1122;
constexpr int kRows = 1123;
constexpr int kCols = 1124;
constexpr int kMarkEdit = 1125;
constexpr int kMark = 1182;
constexpr int kVolChart = 1183;
constexpr int kCycleMode = 1185;
constexpr int kLineWidth = 1242;
constexpr int kTextFace = 1243;
constexpr int kDigitFace = 1244;
constexpr int kFontSize = 1245;
constexpr int kEtchedLine = 1146;
constexpr UINT kSearchBitmap = 55;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

BEGIN_MESSAGE_MAP(CMultiChartLayoutPage, CWizardSettingsPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CMultiChartLayoutPage::CMultiChartLayoutPage() : CWizardSettingsPage(kTemplate, 2, FALSE), m_mark(kMarkEdit, kSearch)
{
    // The mark input works on this page's controls, so it is given the page before any message can
    // arrive.
    m_mark.Attach(this);
}

void CMultiChartLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The controls are attached in the first exchange only; the spin box values below are
    // exchanged every time.
    if (m_cbFontSize.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kFontSize, m_cbFontSize);
        DDX_Control(pDX, kSearch, m_btnSearch);
        DDX_Control(pDX, kLineWidth, m_cbLineWidth);
        DDX_Control(pDX, kTextFace, m_cbTextFace);
        DDX_Control(pDX, kDigitFace, m_cbDigitFace);
    }
    // Each DDV call directly follows the DDX call of its control, as MFC needs in order to put the
    // focus on the field that failed.
    DDX_SpinBox(pDX, kRows, m_spinRows, 1, CMultiChartModeData::MAX_GRID, 0, m_nRows);
    DDV_MinMaxSpinBox(pDX, kRows, m_spinRows, 1, CMultiChartModeData::MAX_GRID, 0, m_nRows);
    DDX_SpinBox(pDX, kCols, m_spinCols, 1, CMultiChartModeData::MAX_GRID, 0, m_nCols);
    DDV_MinMaxSpinBox(pDX, kCols, m_spinCols, 1, CMultiChartModeData::MAX_GRID, 0, m_nCols);
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    // With paging off the interval's box is disabled and the user could not correct it, so its
    // range check is skipped.
    if (m_bCycleMode)
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
}

BOOL CMultiChartLayoutPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    ShowItem(kEtchedLine, FALSE);
    m_btnSearch.SetBitmap(kSearchBitmap, 16, 16, 2, RGB(192, 192, 192));
    m_btnSearch.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    RefreshControls();
    return TRUE;
}

void CMultiChartLayoutPage::LoadData()
{
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    ChooseFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFontFace, m_strDigitFontFace);
    SetCheck(kCycleMode, m_bCycleMode);
    // The limits 3 and 180 go in before the value, so the box already knows its range when the
    // value arrives.
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_spinCycle.SetValue(m_nCycleTime);
    EnableItem(kCycle, m_bCycleMode);
    for (CMUSpinBox* pSpin : {&m_spinRows, &m_spinCols}) {
        pSpin->SetRange(1, CMultiChartModeData::MAX_GRID);
        pSpin->SetUseInnerMinMax(TRUE);
    }
    m_spinRows.SetValue(m_nRows);
    m_spinCols.SetValue(m_nCols);
    SetCheck(kMark, m_bMark);
    // The symbol is shown even while marking is off, so that switching it on finds the symbol in
    // place.
    m_mark.Show(m_strMarkSymbol);
    SetCheck(kVolChart, m_bVolChart);
    BuildStepTab();
    LoadLineWidthCombo(m_cbLineWidth, m_nLineWidth);
}

BOOL CMultiChartLayoutPage::SaveData()
{
    // The exchange runs first, and if it fails the mark input is not asked. Whether marking is on
    // is passed along, as m_bMark decides if a symbol is called for.
    return UpdateData(TRUE) && m_mark.Validate(m_bMark);
}

void CMultiChartLayoutPage::StoreData()
{
    // WriteModeData checks the class again and returns on NULL, so the result needs no test here.
    WriteModeData(CWizardPropertySheet::GetPageModeData<CMultiChartModeData>(this, kMode));
}

BOOL CMultiChartLayoutPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CMultiChartModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_strMarkSymbol = pData->GetMarkID();
    m_bCycleMode = pData->GetCycleMode();
    m_nCycleTime = pData->GetCycleTime();
    m_nRows = pData->GetRow();
    m_nCols = pData->GetCol();
    m_nLineWidth = pData->GetLineWidth();
    m_nFontSize = pData->GetFontSize();
    m_strTextFontFace = pData->GetTextFontFace();
    m_strDigitFontFace = pData->GetDigitFontFace();
    m_bMark = pData->GetMark();
    m_bVolChart = pData->GetVolChart();
    return TRUE;
}

// The interval only while paging, the mark's symbol only while marking.
void CMultiChartLayoutPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CMultiChartModeData*>(pModeData);
    if (pData == NULL)
        return;
    // A page of a property sheet gets its window only when it is first shown. Without one the
    // boxes cannot be read, and the values from ReadModeData are written back.
    if (m_spinRows.GetSafeHwnd() != NULL) {
        m_nRows = m_spinRows.GetValue();
        m_nCols = m_spinCols.GetValue();
        m_nCycleTime = m_spinCycle.GetValue();
    }
    pData->SetRow(m_nRows);
    pData->SetCol(m_nCols);
    pData->SetCycleMode(m_bCycleMode);
    // With paging off the settings keep the interval they had, whatever the disabled box shows.
    if (m_bCycleMode)
        pData->SetCycleTime(m_nCycleTime);
    pData->SetMark(m_bMark);
    // Taken from the mark input, not from m_strMarkSymbol, which holds only what was last read
    // from the settings.
    if (m_bMark)
        pData->SetMarkID(m_mark.GetSymbol());
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFontFace);
    pData->SetDigitFontFace(m_strDigitFontFace);
    pData->SetVolChart(m_bVolChart);
    pData->SetLineWidth(m_nLineWidth);
}

void CMultiChartLayoutPage::OnChoice(int nID, UINT nCode)
{
    if (nCode == BN_CLICKED) {
        if (nID == kCycleMode) {
            // The copy is updated before the interval box is enabled or disabled from it, and the
            // next exchange uses the same copy to decide on the range check.
            m_bCycleMode = IsChecked(kCycleMode);
            EnableItem(kCycle, m_bCycleMode);
        } else if (nID == kMark) {
            m_bMark = IsChecked(kMark);
        } else if (nID == kVolChart) {
            m_bVolChart = IsChecked(kVolChart);
        }
        return;
    }
    if (nCode != CBN_SELCHANGE)
        return;
    // The size and the line width change only when an entry is selected, since CB_ERR is no entry.
    // Line widths count from 1 and combo indexes from 0, so picking the third entry, index 2,
    // stores width 3.
    if (nID == kFontSize && m_cbFontSize.GetCurSel() != CB_ERR)
        m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
    else if (nID == kTextFace)
        m_strTextFontFace = GetFaceComboSel(&m_cbTextFace, m_strTextFontFace);
    else if (nID == kDigitFace)
        m_strDigitFontFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFontFace);
    else if (nID == kLineWidth && m_cbLineWidth.GetCurSel() != CB_ERR)
        m_nLineWidth = m_cbLineWidth.GetCurSel() + 1;
}

BOOL CMultiChartLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // Menu and accelerator commands carry no control handle and go straight to the base class, so
    // an id equal to a control's is not mistaken for it.
    if (lParam == 0)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    // A command the mark input takes ends here; those OnChoice looks at still go on to the base
    // class.
    if (m_mark.OnCommand(nID, nCode))
        return TRUE;
    OnChoice(nID, nCode);
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

BOOL CMultiChartLayoutPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_mark.PreTranslate(pMsg))
        return TRUE;
    return CWizardSettingsPage::PreTranslateMessage(pMsg);
}

BOOL CMultiChartLayoutPage::OnKillActive()
{
    // Asked before the base class, so a refusal keeps the page active without running the base
    // handler.
    if (!m_mark.OnKillActive(m_mark.GetSymbol()))
        return FALSE;
    return CWizardSettingsPage::OnKillActive();
}

void CMultiChartLayoutPage::OnPaint()
{
    // The separator and the etched line share one paint DC, because a second one in the same
    // WM_PAINT would have an empty clipping region.
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kEtchedLine, 7);
    CWizardNavigation::DrawSeparator(this, &dc);
}

} // namespace wizpages
