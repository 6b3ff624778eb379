#include "modesettings/pages/QuoteDisplayPage.h"

#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/quote/QuoteModeData.h"

namespace wizpages {

namespace {

const UINT kTemplate = 261;
const int kQuoteMode = 4;
const int kFontSize = 1245;
const int kShowTitle = 1182;
const int kCycle = 1185;
const int kBkCue = 1190;
const int kCycleTime = 1122;
const int kTextFace = 1242;
const int kDigitFace = 1243;
const int kMinCycle = 3;
const int kMaxCycle = 180;

CString SelectedText(const CComboBox& combo)
{
    CString strText;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), strText);
    return strText;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuoteDisplayPage, CWizardSettingsPage)
    ON_BN_CLICKED(kCycle, OnCycleClick)
    ON_BN_CLICKED(kBkCue, OnBkCueClick)
    ON_BN_CLICKED(kShowTitle, OnShowTitleClick)
    ON_CBN_SELCHANGE(kTextFace, OnTextFaceChange)
    ON_CBN_SELCHANGE(kDigitFace, OnDigitFaceChange)
    ON_CBN_SELCHANGE(kFontSize, OnFontSizeChange)
END_MESSAGE_MAP()

CQuoteDisplayPage::CQuoteDisplayPage() : CWizardSettingsPage(kTemplate, 3, FALSE) {}

// The cycle time goes into the box only: it is read back at save time, and
// checked only while the table cycles.
void CQuoteDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    if (m_cbFontSize.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kFontSize, m_cbFontSize);
        DDX_Control(pDX, kShowTitle, m_btnShowTitle);
        DDX_Control(pDX, kCycle, m_btnCycle);
        DDX_Control(pDX, kBkCue, m_btnBkCue);
        DDX_Control(pDX, kTextFace, m_cbTextFace);
        DDX_Control(pDX, kDigitFace, m_cbDigitFace);
    }
    if (!pDX->m_bSaveAndValidate)
        DDX_SpinBox(pDX, kCycleTime, m_spinCycleTime, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    if (m_bCycleMode) {
        int nCycleTime = m_spinCycleTime.GetValue();
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycleTime, kMinCycle, kMaxCycle, 0, nCycleTime);
    }
}

BOOL CQuoteDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CQuoteDisplayPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    StoreData();
    return TRUE;
}

void CQuoteDisplayPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CQuoteModeData>(this, kQuoteMode));
}

void CQuoteDisplayPage::LoadData()
{
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    ChooseFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFace, m_strDigitFace);
    SetCheck(kShowTitle, m_bShowTitle);
    SetCheck(kCycle, m_bCycleMode);
    SetCheck(kBkCue, m_bBkCue);
    m_spinCycleTime.SetRange(kMinCycle, kMaxCycle);
    m_spinCycleTime.SetDP(0);
    m_spinCycleTime.SetUseInnerMinMax(TRUE);
    m_spinCycleTime.SetValue(m_nCycleTime);
    EnableItem(kCycleTime, m_bCycleMode);
    BuildStepTab();
}

BOOL CQuoteDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nFontSize = pData->GetFontSize();
    m_strTextFace = pData->GetTextFontFace();
    m_strDigitFace = pData->GetDigitFontFace();
    m_bShowTitle = pData->m_nShowTitle;
    m_bCycleMode = pData->m_nCycleMode;
    m_bBkCue = pData->m_nBkCue;
    m_nCycleTime = pData->m_nCycleTime;
    return TRUE;
}

void CQuoteDisplayPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->m_nShowTitle = m_bShowTitle;
    pData->m_nCycleMode = m_bCycleMode;
    pData->m_nBkCue = m_bBkCue;
    StoreCycleTime(pData);
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFace);
    pData->SetDigitFontFace(m_strDigitFace);
}

// While the table does not cycle its time is neither checked nor kept.
void CQuoteDisplayPage::StoreCycleTime(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuoteModeData*>(pModeData);
    if (m_spinCycleTime.GetSafeHwnd() == NULL)
        return;
    const int nValue = m_spinCycleTime.GetValue();
    m_nCycleTime = nValue;
    if (UpdateData(TRUE) && pData->m_nCycleMode != 0)
        pData->m_nCycleTime = nValue;
}

void CQuoteDisplayPage::OnCycleClick()
{
    m_bCycleMode = IsChecked(kCycle);
    EnableItem(kCycleTime, m_bCycleMode);
}

void CQuoteDisplayPage::OnBkCueClick()
{
    m_bBkCue = IsChecked(kBkCue);
}

void CQuoteDisplayPage::OnShowTitleClick()
{
    m_bShowTitle = IsChecked(kShowTitle);
}

void CQuoteDisplayPage::OnTextFaceChange()
{
    m_strTextFace = SelectedText(m_cbTextFace);
}

void CQuoteDisplayPage::OnDigitFaceChange()
{
    m_strDigitFace = SelectedText(m_cbDigitFace);
}

void CQuoteDisplayPage::OnFontSizeChange()
{
    m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
}

} // namespace wizpages
