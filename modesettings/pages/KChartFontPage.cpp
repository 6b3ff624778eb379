#include "modesettings/pages/KChartFontPage.h"

#include "base/FontSizeCombo.h"
#include "charts/settings/KChartModeData.h"
#include "base/FontFaceCombos.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 282;
constexpr int kTextFace = 1242;
constexpr int kFontSize = 1243;
constexpr int kDigitFace = 1244;

} // namespace

BEGIN_MESSAGE_MAP(CKChartFontPage, CKChartWizardPage)
END_MESSAGE_MAP()

CKChartFontPage::CKChartFontPage() : CKChartWizardPage(kTemplate, 5, FALSE) {}

void CKChartFontPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartWizardPage::DoDataExchange(pDX);
    if (m_comboSize.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
}

BOOL CKChartFontPage::OnInitDialog()
{
    CKChartWizardPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

BOOL CKChartFontPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nFontSize = pData->GetFontSize();
    m_strTextFace = pData->GetTextFontFace();
    m_strDigitFace = pData->GetDigitFontFace();
    return TRUE;
}

void CKChartFontPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFace);
    pData->SetDigitFontFace(m_strDigitFace);
}

// A face no longer installed shows, and is kept, as its fallback.
void CKChartFontPage::LoadData()
{
    FillFaceCombos(&m_comboText, &m_comboDigit);
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, m_nFontSize);
    ChooseFaceCombos(&m_comboText, &m_comboDigit, m_strTextFace, m_strDigitFace);
    BuildStepTab();
}

BOOL CKChartFontPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (lParam != 0 && HIWORD(wParam) == CBN_SELCHANGE) {
        if (nID == kFontSize && m_comboSize.GetCurSel() != CB_ERR)
            m_nFontSize = GetFontSizeComboSel(&m_comboSize);
        else if (nID == kTextFace)
            m_strTextFace = GetFaceComboSel(&m_comboText, m_strTextFace);
        else if (nID == kDigitFace)
            m_strDigitFace = GetFaceComboSel(&m_comboDigit, m_strDigitFace);
    }
    return CKChartWizardPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
