/*
 * Lets the user pick a tick pane layout by icon, together with its subchart kind, tabs, rotation,
 * titles and fonts. The choices live in members that ReadModeData fills, LoadData shows and
 * OnCommand updates, and WriteModeData stores them. Layout and subchart are tied: a new layout
 * refills the subchart combo, and the kind selected afterwards is read back into m_nSubchart. The
 * page also paints its own separators and icon frames in OnPaint.
 */
#include "modesettings/pages/TickLayoutPage.h"

#include "base/DialogDrawUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/TickKindLists.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "panes/tick/TickModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 251;
constexpr int kCycle = 1121;
constexpr int kTabFirst = 1161;
constexpr int kTabSecond = 1162;
constexpr int kShowTab = 1181;
constexpr int kShowTitle = 1182;
constexpr int kRotate = 1183;
constexpr int kShowGroup = 1186;
constexpr int kSubchart = 1242;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1245;
// These controls only mark places: OnInitDialog hides them, and OnPaint draws an etched line for
// each.
constexpr int kSeparators[] = {1141, 1142};
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

BEGIN_MESSAGE_MAP(CTickLayoutPage, CTickWizardPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTickLayoutPage::CTickLayoutPage() : CTickWizardPage(kTemplate, 2, FALSE) {}

void CTickLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CTickWizardPage::DoDataExchange(pDX);
    // The first pass attaches all four combos, so one handle is enough to tell whether it has
    // happened.
    if (m_cbSubchart.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kSubchart, m_cbSubchart);
        DDX_Control(pDX, kFontSize, m_cbFontSize);
        DDX_Control(pDX, kTextFace, m_cbTextFace);
        DDX_Control(pDX, kDigitFace, m_cbDigitFace);
    }
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    if (m_bRotate)
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
}

BOOL CTickLayoutPage::OnInitDialog()
{
    CTickWizardPage::OnInitDialog();
    if (!m_icons.Create(this, m_toolTip)) {
        // Without its icons the page cannot be used, so the sheet is told to cancel. The message
        // is posted, not sent, so that it is handled after this initialisation has returned.
        if (CWnd* pSheet = GetParent())
            pSheet->PostMessage(WM_COMMAND, IDCANCEL);
        return FALSE;
    }
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    RefreshControls();
    return TRUE;
}

BOOL CTickLayoutPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nFontSize = pData->GetFontSize();
    m_nSubchart = pData->GetSubchart();
    m_nLayout = pData->GetCurrentLayout();
    m_strTextFontFace = pData->GetTextFontFace();
    m_strDigitFontFace = pData->GetDigitFontFace();
    m_bShowTitle = pData->GetShowTitle();
    m_bShowGroupInfo = pData->GetShowGroupInfo();
    m_bRotate = pData->GetRotate();
    m_nCycleTime = pData->GetCycleTime();
    m_bShowTab = pData->GetShowTab();
    m_nTabAlignType = pData->GetTabAlignType();
    return TRUE;
}

void CTickLayoutPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->SetLayout(m_nLayout);
    pData->SetSubchart(m_nSubchart);
    pData->SetShowTab(m_bShowTab);
    pData->SetTabAlignType(m_nTabAlignType);
    pData->SetRotate(m_bRotate);
    // The interval is taken straight from the spin, so it is current even if no data exchange came
    // before. A page whose spin has no window keeps the value from ReadModeData.
    if (m_spinCycle.GetSafeHwnd() != NULL)
        m_nCycleTime = m_spinCycle.GetValue();
    // With rotation off the interval in the data is left alone.
    if (m_bRotate)
        pData->SetCycleTime(m_nCycleTime);
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFontFace);
    pData->SetDigitFontFace(m_strDigitFontFace);
    pData->SetShowTitle(m_bShowTitle);
    pData->SetShowGroupInfo(m_bShowGroupInfo);
}

void CTickLayoutPage::LoadData()
{
    // The combos have to be filled before SelectFaceCombos can find the saved faces in them.
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    m_icons.Check(m_nLayout);
    FillSubchartCombo(m_nLayout, FALSE, m_nSubchart);
    SetCheck(kShowTab, m_bShowTab);
    EnableItem(kTabFirst, m_bShowTab);
    EnableItem(kTabSecond, m_bShowTab);
    // An alignment other than 1 or 2 leaves both radios unchecked, and the member keeps it until
    // one of them is clicked.
    SetCheck(kTabFirst, m_nTabAlignType == 1);
    SetCheck(kTabSecond, m_nTabAlignType == 2);
    SetCheck(kShowTitle, m_bShowTitle);
    SetCheck(kShowGroup, m_bShowGroupInfo);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    SelectFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFontFace, m_strDigitFontFace);
    // A face no longer installed gives way to the default the combo shows.
    m_strTextFontFace = GetFaceComboSel(&m_cbTextFace, m_strTextFontFace);
    m_strDigitFontFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFontFace);
    SetCheck(kRotate, m_bRotate);
    EnableItem(kCycle, m_bRotate);
    m_spinCycle.SetValue(m_nCycleTime);
    BuildStepTab();
}

// What the combo shows is what Finish stores, also the default kind a
// layout change brought in.
void CTickLayoutPage::FillSubchartCombo(int nLayout, BOOL bUseDefault, int nKind)
{
    // Kind 0 asks for the layout's default, so passing 0 as nKind has the same effect as
    // bUseDefault.
    FillTickKindCombo(m_cbSubchart, nLayout, bUseDefault ? 0 : nKind);
    // The selection is read back because the layout may not offer the requested kind. The kind is
    // the item's data, not its position; with nothing selected m_nSubchart stays as it was.
    const int nItem = m_cbSubchart.GetCurSel();
    if (nItem >= 0)
        m_nSubchart = static_cast<int>(m_cbSubchart.GetItemData(nItem));
}

void CTickLayoutPage::OnLayoutIcon(int nID)
{
    // Icon ids are consecutive and layouts count from 1, so FIRST_ID is layout 1 and FIRST_ID + 2
    // is layout 3.
    m_nLayout = nID - CTickLayoutIcons::FIRST_ID + 1;
    m_icons.Check(m_nLayout);
    const int nItem = m_cbSubchart.GetCurSel();
    // The selected kind is fetched before the combo is refilled, so that it can carry over to the
    // new layout. With no selection, 0 asks for the default.
    FillSubchartCombo(m_nLayout, FALSE, nItem >= 0 ? static_cast<int>(m_cbSubchart.GetItemData(nItem)) : 0);
}

BOOL CTickLayoutPage::OnSelChange(int nID)
{
    // A subchart change with nothing selected matches no branch and returns FALSE, which sends the
    // message on to the base class.
    if (nID == kSubchart && m_cbSubchart.GetCurSel() >= 0)
        m_nSubchart = static_cast<int>(m_cbSubchart.GetItemData(m_cbSubchart.GetCurSel()));
    else if (nID == kFontSize)
        m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
    else if (nID == kTextFace)
        m_strTextFontFace = GetFaceComboSel(&m_cbTextFace, m_strTextFontFace);
    else if (nID == kDigitFace)
        m_strDigitFontFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFontFace);
    else
        return FALSE;
    return TRUE;
}

BOOL CTickLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0)
        return CTickWizardPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE && OnSelChange(nID))
        return TRUE;
    if (nCode != BN_CLICKED)
        return CTickWizardPage::OnCommand(wParam, lParam);
    // Icon clicks end here, whereas the boxes and radios below update their member and then go on
    // to the base class as well.
    if (CTickLayoutIcons::IsIcon(nID)) {
        OnLayoutIcon(nID);
        return TRUE;
    }
    switch (nID) {
    case kShowTab:
        m_bShowTab = IsChecked(kShowTab);
        EnableItem(kTabFirst, m_bShowTab);
        EnableItem(kTabSecond, m_bShowTab);
        break;
    case kTabFirst:
    case kTabSecond:
        // Only the radio that is now checked sets the alignment: 1 for kTabFirst, 2 for
        // kTabSecond.
        if (IsChecked(nID))
            m_nTabAlignType = nID == kTabFirst ? 1 : 2;
        break;
    case kRotate:
        m_bRotate = IsChecked(kRotate);
        EnableItem(kCycle, m_bRotate);
        break;
    case kShowTitle:
        m_bShowTitle = IsChecked(kShowTitle);
        break;
    case kShowGroup:
        m_bShowGroupInfo = IsChecked(kShowGroup);
        break;
    default:
        break;
    }
    return CTickWizardPage::OnCommand(wParam, lParam);
}

void CTickLayoutPage::OnPaint()
{
    // The CPaintDC is needed even apart from the drawing: it validates the update region, without
    // which Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
    CWizardNavigation::DrawSeparator(this, &dc);
    m_icons.DrawFrames(&dc, this);
}

} // namespace wizpages
