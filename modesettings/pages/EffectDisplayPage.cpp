/*
 * Edits how the performance pane is drawn: fonts, line width, grid, title and hidden prices.
 * ReadModeData fills the members from the settings, LoadData shows them, and StoreData writes them
 * to the wizard's copy through WriteModeData. Title and price follow the dialog data exchange,
 * while the grid and the line width are kept by their own handlers as soon as they change.
 */
#include "modesettings/pages/EffectDisplayPage.h"

#include "charts/compare/EffectModeData.h"
#include "modesettings/LineWidthCombo.h"
#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 293;
constexpr int kStep = 3;
constexpr int kLineWidth = 1245;
constexpr int kTextFace = 1243;
constexpr int kDigitFace = 1244;
constexpr int kFontSize = 1242;
constexpr int kDrawGrid = 1181;
constexpr int kDrawTitle = 25002;
constexpr int kHidePrice = 25003;

} // namespace

BEGIN_MESSAGE_MAP(CEffectDisplayPage, CWizardSettingsPage)
    ON_CBN_SELCHANGE(kLineWidth, OnLineWidthChange)
    ON_BN_CLICKED(kDrawGrid, OnDrawGrid)
END_MESSAGE_MAP()

CEffectDisplayPage::CEffectDisplayPage()
    : CWizardSettingsPage(kTemplate, kStep, FALSE), m_fonts({kFontSize, kTextFace, kDigitFace})
{
}

CEffectModeData* CEffectDisplayPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CEffectModeData>(this, CEffectModeData::MODE);
}

void CEffectDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_cbLineWidth.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kLineWidth, m_cbLineWidth);
    m_fonts.Bind(pDX);
    // These two members are current only after UpdateData(TRUE), which SaveData runs; without it a
    // store would write their earlier values.
    DDX_Check(pDX, kDrawTitle, m_bDrawTitle);
    DDX_Check(pDX, kHidePrice, m_bHidePrice);
}

BOOL CEffectDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CEffectDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CEffectModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_fonts.Read(pData);
    m_nLineWidth = pData->GetLineWidth();
    m_bDrawGrid = pData->GetDrawGrid();
    m_bDrawTitle = pData->GetDrawTitle();
    m_bHidePrice = pData->GetHidePrice();
    return TRUE;
}

void CEffectDisplayPage::WriteModeData(CModeData* pModeData)
{
    // The cast also gives NULL for a NULL argument, so StoreData can pass on whatever
    // GetSheetModeData returns.
    auto* pData = dynamic_cast<CEffectModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetDrawGrid(m_bDrawGrid);
    m_fonts.Write(pData);
    pData->SetLineWidth(m_nLineWidth);
    pData->SetDrawTitle(m_bDrawTitle);
    pData->SetHidePrice(m_bHidePrice);
}

void CEffectDisplayPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

// A width outside 1..5 shows no entry and is kept until one is picked.
void CEffectDisplayPage::LoadData()
{
    BuildStepTab();
    // The grid box is not part of the data exchange, so its state has to be set by hand.
    SetCheck(kDrawGrid, m_bDrawGrid);
    m_fonts.Load();
    LoadLineWidthCombo(m_cbLineWidth, m_nLineWidth);
}

BOOL CEffectDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The font controls see a control's notification first; one they handle does not reach the
    // message map.
    if (lParam != 0 && m_fonts.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

void CEffectDisplayPage::OnLineWidthChange()
{
    // Entry 0 is width 1 and entry 4 is width 5. Without the test, CB_ERR, which is -1, would turn
    // into width 0.
    if (m_cbLineWidth.GetCurSel() != CB_ERR)
        m_nLineWidth = m_cbLineWidth.GetCurSel() + 1;
}

void CEffectDisplayPage::OnDrawGrid()
{
    m_bDrawGrid = IsChecked(kDrawGrid);
}

} // namespace wizpages
