/*
 * Edits the match report's display settings in member copies that stand between the dialog and the
 * mode's settings. ReadModeData fills the copies, LoadData shows them, each click or selection
 * handler updates its own copy, and WriteModeData hands them all back. WriteModeData reads no
 * control, so a handler that left its copy behind would lose the user's change.
 */
#include "modesettings/pages/MatchReportDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "panes/reports/MatchReportModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 288;
constexpr int kStill = 1161;
constexpr int kMoving = 1162;
constexpr int kSpeed = 1242;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1245;
constexpr int kShowTitle = 1181;
constexpr int kKind1 = 1182;
constexpr int kKind2 = 1183;
constexpr int kEtchedLines[] = {1141, 1142};
constexpr UINT kSpeedText = 44002;

} // namespace

BEGIN_MESSAGE_MAP(CMatchReportDisplayPage, CWizardSettingsPage)
    ON_WM_PAINT()
    ON_BN_CLICKED(kStill, OnShowType0Click)
    ON_BN_CLICKED(kMoving, OnShowType1Click)
    ON_CBN_SELCHANGE(kSpeed, OnSpeedChange)
    ON_CBN_SELCHANGE(kFontSize, OnFontSizeChange)
    ON_CBN_SELCHANGE(kTextFace, OnTextFaceChange)
    ON_CBN_SELCHANGE(kDigitFace, OnDigitFaceChange)
    ON_BN_CLICKED(kShowTitle, OnShowTitleClick)
    ON_BN_CLICKED(kKind1, OnDisTypeClick)
    ON_BN_CLICKED(kKind2, OnDisTypeClick)
END_MESSAGE_MAP()

CMatchReportDisplayPage::CMatchReportDisplayPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

void CMatchReportDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // An attached speed combo shows that an earlier exchange has already bound all four, so later
    // exchanges have nothing left to do.
    if (m_cbSpeed.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kSpeed, m_cbSpeed);
    DDX_Control(pDX, kFontSize, m_cbFontSize);
    DDX_Control(pDX, kTextFace, m_cbTextFace);
    DDX_Control(pDX, kDigitFace, m_cbDigitFace);
}

BOOL CMatchReportDisplayPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    // These items stay hidden because OnPaint draws the etched lines for the same ids.
    for (int nID : kEtchedLines)
        ShowItem(nID, FALSE);
    return TRUE;
}

// A face neither installed nor replaceable stays as its fallback.
void CMatchReportDisplayPage::LoadData()
{
    ShowShowType();
    // The combos are filled before a size or face is selected, since a selection needs the entries
    // to be there.
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    ChooseFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFace, m_strDigitFace);
    FillSpeedCombo();
    SetCheck(kShowTitle, m_bShowTitle);
    ShowDisTypes();
    BuildStepTab();
}

void CMatchReportDisplayPage::ShowShowType()
{
    // Any other show type leaves the two buttons and the speed combo as they are. The member keeps
    // the odd value, and WriteModeData returns it unless the user clicks one of the buttons.
    if (m_nShowType != 0 && m_nShowType != 1)
        return;
    SetCheck(kStill, m_nShowType == 0);
    SetCheck(kMoving, m_nShowType == 1);
    EnableItem(kSpeed, m_nShowType == 1);
}

// A speed outside 1..3 shows the fastest and stays until a pick.
void CMatchReportDisplayPage::FillSpeedCombo()
{
    // Emptied first, so that loading the page again does not list the speeds twice.
    m_cbSpeed.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_cbSpeed.AddString(LoadResString(kSpeedText + i));
    // Speed 1 selects index 0 and speed 2 index 1; speed 3, but also 0 or 7, selects index 2.
    m_cbSpeed.SetCurSel(m_nSpeed == 1 ? 0 : m_nSpeed == 2 ? 1 : 2);
}

void CMatchReportDisplayPage::ShowDisTypes()
{
    // The loop only ticks boxes, so both are cleared beforehand. An array holding just 2 leaves
    // the first box clear and ticks the second; a repeated kind changes nothing, and a kind other
    // than 1 or 2 has no box.
    SetCheck(kKind1, FALSE);
    SetCheck(kKind2, FALSE);
    for (INT_PTR i = 0; i < m_arDisType.GetSize(); ++i) {
        if (m_arDisType[i] == 1)
            SetCheck(kKind1, TRUE);
        else if (m_arDisType[i] == 2)
            SetCheck(kKind2, TRUE);
    }
}

BOOL CMatchReportDisplayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CMatchReportModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nShowType = pData->GetShowType();
    m_nSpeed = pData->GetSpeed();
    m_nFontSize = pData->GetFontSize();
    m_strTextFace = pData->GetTextFontFace();
    m_strDigitFace = pData->GetDigitFontFace();
    m_bShowTitle = pData->GetShowTitle();
    // Kinds from an earlier read are dropped before the array is filled again. The other copies
    // are already set by then, even if the last call returns FALSE.
    m_arDisType.RemoveAll();
    return pData->GetDisType(&m_arDisType);
}

void CMatchReportDisplayPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CMatchReportModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetShowType(m_nShowType);
    pData->SetSpeed(m_nSpeed);
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFace);
    pData->SetDigitFontFace(m_strDigitFace);
    pData->SetShowTitle(m_bShowTitle);
    pData->SetDisType(&m_arDisType);
}

void CMatchReportDisplayPage::OnShowType0Click()
{
    // Both checks are set by hand, which keeps the pair exclusive without relying on the buttons'
    // style. The speed combo is only disabled: m_nSpeed keeps its value for a return to the other
    // type.
    SetCheck(kStill, TRUE);
    SetCheck(kMoving, FALSE);
    EnableItem(kSpeed, FALSE);
    m_nShowType = 0;
}

void CMatchReportDisplayPage::OnShowType1Click()
{
    SetCheck(kStill, FALSE);
    SetCheck(kMoving, TRUE);
    EnableItem(kSpeed, TRUE);
    m_nShowType = 1;
}

void CMatchReportDisplayPage::OnSpeedChange()
{
    // The reverse of FillSpeedCombo: index 0 gives 1, index 1 gives 2, and everything else, CB_ERR
    // included, gives 3.
    const int nSel = m_cbSpeed.GetCurSel();
    m_nSpeed = nSel == 0 ? 1 : nSel == 1 ? 2 : 3;
}

void CMatchReportDisplayPage::OnFontSizeChange()
{
    // With nothing selected the size read from the settings is kept.
    if (m_cbFontSize.GetCurSel() != CB_ERR)
        m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
}

void CMatchReportDisplayPage::OnTextFaceChange()
{
    m_strTextFace = GetFaceComboSel(&m_cbTextFace, m_strTextFace);
}

void CMatchReportDisplayPage::OnDigitFaceChange()
{
    m_strDigitFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFace);
}

void CMatchReportDisplayPage::OnShowTitleClick()
{
    m_bShowTitle = IsChecked(kShowTitle);
}

void CMatchReportDisplayPage::OnDisTypeClick()
{
    // Rebuilt from both boxes at each click, so no kind appears twice and the order is fixed: both
    // ticked gives 1, 2 and none ticked gives an empty array.
    m_arDisType.RemoveAll();
    if (IsChecked(kKind1))
        m_arDisType.Add(1);
    if (IsChecked(kKind2))
        m_arDisType.Add(2);
}

void CMatchReportDisplayPage::OnPaint()
{
    // CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    for (int nID : kEtchedLines)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
    CWizardNavigation::DrawSeparator(this, &dc);
}

} // namespace wizpages
