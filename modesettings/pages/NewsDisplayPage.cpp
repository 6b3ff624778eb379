/*
 * Carries the news layout, speed, caption and font settings between a CNewsModeData and the
 * dialog's controls. ReadModeData copies the settings into members, LoadData shows the members in
 * the controls, the change handlers update the members at once, and WriteModeData copies the
 * members back without reading a control. LoadData ends by running the type handler, so the detail
 * window flag follows the checked button even before a click. DoDataExchange must have bound the
 * combos before LoadData fills them.
 */
#include "modesettings/pages/NewsDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/news/NewsModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 283;
constexpr int kMode = 11;
constexpr int kListOnly = 1162;
constexpr int kListAndArticle = 1163;
constexpr int kTicker = 1161;
constexpr int kSpeed = 1244;
constexpr int kShowTitle = 1182;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1242;
constexpr int kEtchedLine = 1142;
constexpr UINT kSpeedText = 44002;

} // namespace

BEGIN_MESSAGE_MAP(CNewsDisplayPage, CWizardSettingsPage)
    ON_WM_PAINT()
    ON_BN_CLICKED(kListOnly, OnTypeChange)
    ON_BN_CLICKED(kListAndArticle, OnTypeChange)
    ON_BN_CLICKED(kTicker, OnTypeChange)
    ON_CBN_SELCHANGE(kSpeed, OnSpeedChange)
    ON_BN_CLICKED(kShowTitle, OnShowTitleClick)
    ON_CBN_SELCHANGE(kFontSize, OnFontSizeChange)
    ON_CBN_SELCHANGE(kTextFace, OnTextFaceChange)
END_MESSAGE_MAP()

CNewsDisplayPage::CNewsDisplayPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

void CNewsDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The combos are bound on the first exchange only; later ones find a window in m_cbSpeed and
    // leave all three alone.
    if (m_cbSpeed.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kSpeed, m_cbSpeed);
    DDX_Control(pDX, kFontSize, m_cbFontSize);
    DDX_Control(pDX, kTextFace, m_cbTextFace);
}

BOOL CNewsDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    // OnPaint hands this item's id to DrawEtchedLine, so the item itself stays hidden.
    ShowItem(kEtchedLine, FALSE);
    RefreshControls();
    return TRUE;
}

void CNewsDisplayPage::LoadData()
{
    FillFaceCombos(&m_cbTextFace, NULL);
    ShowTypeRadios();
    FillSpeedCombo();
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    CString strNoDigit;
    ChooseFaceCombos(&m_cbTextFace, NULL, m_strTextFace, strNoDigit);
    SetCheck(kShowTitle, m_bShowTitle);
    BuildStepTab();
    // The radio buttons must be set by now, since the handler reads them and not m_nType. A stored
    // type 2 sets m_bShowDetailWnd to 1 whatever was read; a stored type 5 checks no button, so
    // the type, the flag and the speed combo's enabled state stay as they were.
    OnTypeChange();
}

void CNewsDisplayPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CNewsModeData>(this, kMode));
}

BOOL CNewsDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CNewsModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nFontSize = pData->GetFontSize();
    m_nSpeed = pData->GetSpeed();
    m_nType = pData->GetType();
    m_bShowDetailWnd = pData->GetShowDetailWnd();
    m_bShowTitle = pData->GetShowTitle();
    m_strTextFace = pData->GetTextFontFace();
    return TRUE;
}

void CNewsDisplayPage::WriteModeData(CModeData* pModeData)
{
    // dynamic_cast gives null both for a null pointer and for another mode's data, so StoreData
    // changes nothing when the sheet yields no news data.
    auto* pData = dynamic_cast<CNewsModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetType(m_nType);
    pData->SetShowDetailWnd(m_bShowDetailWnd);
    pData->SetSpeed(m_nSpeed);
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFace);
    pData->SetShowTitle(m_bShowTitle);
}

void CNewsDisplayPage::ShowTypeRadios()
{
    SetCheck(kListOnly, m_nType == 1);
    SetCheck(kListAndArticle, m_nType == 2);
    SetCheck(kTicker, m_nType == 3);
}

// A speed the list lacks shows the middle one and stays until a pick.
void CNewsDisplayPage::FillSpeedCombo()
{
    m_cbSpeed.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_cbSpeed.AddString(LoadResString(kSpeedText + i));
    // Speeds count from 1 and entries from 0: speed 3 selects entry 2, while speed 0 selects entry
    // 1 and m_nSpeed stays 0.
    m_cbSpeed.SetCurSel(m_nSpeed >= 1 && m_nSpeed <= 3 ? m_nSpeed - 1 : 1);
}

// Only the list over the article has the detail window; only the ticker
// moves. A type none of the buttons shows keeps its flags.
void CNewsDisplayPage::OnTypeChange()
{
    if (IsChecked(kListOnly)) {
        m_nType = 1;
        m_bShowDetailWnd = 0;
        EnableItem(kSpeed, FALSE);
    } else if (IsChecked(kListAndArticle)) {
        m_nType = 2;
        m_bShowDetailWnd = 1;
        EnableItem(kSpeed, FALSE);
    } else if (IsChecked(kTicker)) {
        m_nType = 3;
        m_bShowDetailWnd = 0;
        EnableItem(kSpeed, TRUE);
    }
}

void CNewsDisplayPage::OnSpeedChange()
{
    const int nSel = m_cbSpeed.GetCurSel();
    // CB_ERR is -1 and fails the range test, so without a selection the old speed stays.
    if (nSel >= 0 && nSel <= 2)
        m_nSpeed = nSel + 1;
}

void CNewsDisplayPage::OnShowTitleClick()
{
    m_bShowTitle = IsChecked(kShowTitle);
}

void CNewsDisplayPage::OnFontSizeChange()
{
    if (m_cbFontSize.GetCurSel() != CB_ERR)
        m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
}

void CNewsDisplayPage::OnTextFaceChange()
{
    m_strTextFace = GetFaceComboSel(&m_cbTextFace, m_strTextFace);
}

void CNewsDisplayPage::OnPaint()
{
    // CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kEtchedLine, 7);
    CWizardNavigation::DrawSeparator(this, &dc);
}

} // namespace wizpages
