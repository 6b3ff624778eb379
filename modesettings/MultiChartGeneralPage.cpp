/*
 * Edits the sheet's working copy of the multi-chart settings by two routes. Check boxes, the font
 * size and the line width go from OnCommand through StoreChoice into the copy at once, while the
 * spins, the faces and the mark symbol stay in their controls until SaveData. LoadData fills the
 * controls from the copy and runs again when the sheet restores the defaults. The page holds no
 * pointer to the copy but looks it up through its sheet at each use. Commands and messages are
 * offered to m_mark before the page deals with them.
 */
#include "modesettings/MultiChartGeneralPage.h"

#include "base/DialogDrawUtil.h"
#include "base/SymbolInput.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/LineWidthCombo.h"
#include "modesettings/MultiChartModeSheet.h"

namespace {

constexpr UINT kTemplate = 324;
constexpr int kChooseList = 1101;
constexpr int kFindMark = 1102;
constexpr int kListEdit = 1121;
constexpr int kCycle = 1122;
constexpr int kRow = 1123;
constexpr int kCol = 1124;
constexpr int kMarkEdit = 1125;
constexpr int kLock = 1181;
constexpr int kMark = 1182;
constexpr int kVolume = 1183;
constexpr int kSymbolID = 1184;
constexpr int kCycleMode = 1185;
constexpr int kLineWidth = 1242;
constexpr int kTextFace = 1243;
constexpr int kDigitFace = 1244;
constexpr int kFontSize = 1245;
constexpr int kSeparators[] = {1146, 1147};
constexpr UINT kButtonBitmap = 55;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

BEGIN_MESSAGE_MAP(CMultiChartGeneralPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CMultiChartGeneralPage::CMultiChartGeneralPage() : CModePropertyPage(kTemplate), m_mark(kMarkEdit, kFindMark)
{
    m_mark.Attach(this);
}

CMultiChartModeData* CMultiChartGeneralPage::GetMultiChartModeData() const
{
    // The cast yields NULL both without a sheet and inside a sheet of another class, so callers
    // have one case to test.
    auto* pSheet = dynamic_cast<CMultiChartModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetMultiChartModeData() : NULL;
}

void CMultiChartGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
    // This method runs on every UpdateData, so a control that already has its window is not
    // attached a second time.
    if (m_comboLineWidth.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kLineWidth, m_comboLineWidth);
    if (m_btnFindMark.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kFindMark, m_btnFindMark);
    DDX_SpinBox(pDX, kRow, m_spinRow, 1, CMultiChartModeData::MAX_GRID, 0, m_nRow);
    DDV_MinMaxSpinBox(pDX, kRow, m_spinRow, 1, CMultiChartModeData::MAX_GRID, 0, m_nRow);
    DDX_SpinBox(pDX, kCol, m_spinCol, 1, CMultiChartModeData::MAX_GRID, 0, m_nCol);
    DDV_MinMaxSpinBox(pDX, kCol, m_spinCol, 1, CMultiChartModeData::MAX_GRID, 0, m_nCol);
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
    const CMultiChartModeData* pData = GetMultiChartModeData();
    // With paging off the spin is disabled and SaveData ignores its value, so an out-of-range time
    // must not block OK then.
    if (pData != NULL && pData->GetCycleMode())
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
}

BOOL CMultiChartGeneralPage::OnInitDialog()
{
    // The separator controls are hidden because OnPaint draws etched lines for the same ids.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    CModePropertyPage::OnInitDialog();
    m_btnFindMark.SetBitmap(kButtonBitmap, 16, 16, 2, RGB(192, 192, 192));
    m_btnFindMark.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    if (GetMultiChartModeData() != NULL)
        LoadData();
    return TRUE;
}

void CMultiChartGeneralPage::LoadData()
{
    CMultiChartModeData* pData = GetMultiChartModeData();
    if (pData == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    // The edit only displays the list's name; a different list is picked through the choose
    // button.
    EnableItem(kListEdit, FALSE);
    const CListID* pList = pData->GetListID(1);
    ShowListName(pList->GetType(), pList->GetID());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kCycleMode, pData->GetCycleMode());
    SetCheck(kLock, pData->IsSymbolLocked());
    m_nCycle = pData->GetCycleTime();
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetUseInnerMinMax(TRUE);
    m_spinCycle.SetValue(m_nCycle);
    // The time can be edited only while paging is on; StoreChoice repeats this when the box is
    // clicked.
    EnableItem(kCycle, pData->GetCycleMode());
    m_nRow = pData->GetRow();
    m_nCol = pData->GetCol();
    for (CMUSpinBox* pSpin : {&m_spinRow, &m_spinCol}) {
        pSpin->SetRange(1, CMultiChartModeData::MAX_GRID);
        pSpin->SetUseInnerMinMax(TRUE);
    }
    m_spinRow.SetValue(m_nRow);
    m_spinCol.SetValue(m_nCol);
    SetCheck(kMark, pData->GetMark());
    m_mark.Show(pData->GetMarkID());
    SetCheck(kVolume, pData->GetVolChart());
    LoadLineWidthCombo(m_comboLineWidth, pData->GetLineWidth());
    SetCheck(kSymbolID, pData->GetShowSymbolID());
}

void CMultiChartGeneralPage::ShowListName(int nType, CString strID)
{
    CString strName;
    // When the lookup fails, the name shown before stays.
    if (GetListShownName(nType, strID, TRUE, strName))
        SetDlgItemText(kListEdit, strName);
}

void CMultiChartGeneralPage::OnChooseList()
{
    int nType = 0;
    CString strID;
    // The list is the one in slot 1, the same slot LoadData shows; a FALSE result leaves the
    // displayed name alone.
    if (ChooseModeList(this, GetMultiChartModeData(), 1, nType, strID))
        ShowListName(nType, strID);
}

void CMultiChartGeneralPage::StoreChoice(int nID, UINT nCode)
{
    // There is no NULL test because OnCommand calls this only after it has found the copy.
    CMultiChartModeData* pData = GetMultiChartModeData();
    if (nCode == CBN_SELCHANGE) {
        // CB_ERR is -1, so without the test an empty selection would store a line width of -1 + 1
        // = 0. Widths count from 1: the first entry, index 0, stores 1.
        if (nID == kFontSize && m_comboSize.GetCurSel() != CB_ERR)
            pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        else if (nID == kLineWidth && m_comboLineWidth.GetCurSel() != CB_ERR)
            pData->SetLineWidth(m_comboLineWidth.GetCurSel() + 1);
        // A change in one of the face combos ends here with nothing stored; SaveData reads those.
        return;
    }
    if (nCode != BN_CLICKED)
        return;
    if (nID == kLock) {
        pData->SetLockSymbol(IsChecked(kLock));
    } else if (nID == kMark) {
        pData->SetMark(IsChecked(kMark));
    } else if (nID == kVolume) {
        pData->SetVolChart(IsChecked(kVolume));
    } else if (nID == kCycleMode) {
        pData->SetCycleMode(IsChecked(kCycleMode));
        // The spin follows the box at once, matching the state LoadData sets up.
        EnableItem(kCycle, IsChecked(kCycleMode));
    } else if (nID == kSymbolID) {
        pData->SetShowSymbolID(IsChecked(kSymbolID));
    }
}

BOOL CMultiChartGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // Controls pass their window handle in lParam. Menu and accelerator commands pass 0 and go
    // straight to the base, as does everything while there is no copy.
    if (lParam == 0 || GetMultiChartModeData() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (m_mark.OnCommand(nID, nCode))
        return TRUE;
    if (nID == kChooseList && nCode == BN_CLICKED) {
        OnChooseList();
        return TRUE;
    }
    StoreChoice(nID, nCode);
    // The base still sees the notification after the choice is stored; only the mark input and the
    // choose button end it early.
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL CMultiChartGeneralPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_mark.PreTranslate(pMsg))
        return TRUE;
    return CModePropertyPage::PreTranslateMessage(pMsg);
}

BOOL CMultiChartGeneralPage::OnKillActive()
{
    CMultiChartModeData* pData = GetMultiChartModeData();
    // Returning FALSE from OnKillActive keeps the page active, so a refused mark entry holds the
    // user here.
    if (!m_mark.OnKillActive(pData != NULL ? pData->GetMarkID() : CString()))
        return FALSE;
    return CModePropertyPage::OnKillActive();
}

BOOL CMultiChartGeneralPage::SaveData()
{
    CMultiChartModeData* pData = GetMultiChartModeData();
    // UpdateData runs the range checks in DoDataExchange, so a spin value they refuse ends the
    // save before anything is written.
    if (pData == NULL || !UpdateData(TRUE))
        return FALSE;
    pData->SetRow(m_spinRow.GetValue());
    pData->SetCol(m_spinCol.GetValue());
    m_nCycle = m_spinCycle.GetValue();
    // With paging off the stored time is kept, whatever the disabled spin shows.
    if (pData->GetCycleMode())
        pData->SetCycleTime(m_nCycle);
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    // The values above are already in the working copy when the mark is refused; FALSE stops the
    // apply, and the pane takes the copy only on OK.
    if (!m_mark.Validate(IsChecked(kMark)))
        return FALSE;
    // An unchecked mark leaves the stored symbol in place, so it is there again when the box is
    // next ticked.
    if (IsChecked(kMark))
        pData->SetMarkID(m_mark.GetSymbol());
    return TRUE;
}

void CMultiChartGeneralPage::OnPaint()
{
    // Constructing CPaintDC validates the update region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
