/*
 * Edits which items the index bar shows by moving them between a list of the selected group and
 * the bar's own list. m_lists handles the buttons and both lists, and calls back when an item is
 * removed. LoadData fills the controls from the sheet's copy of the settings and SaveData reads
 * them back, refusing an empty bar or one without a tick.
 */
#include "modesettings/BarItemPage.h"

#include "base/DialogDrawUtil.h"
#include "base/AppContext.h"
#include "base/FontSizeCombo.h"
#include "modesettings/BarItemLists.h"
#include "modesettings/BarModeSheet.h"
#include "base/FontFaceCombos.h"
#include "modesettings/MoveButtons.h"
#include "panes/BarModeData.h"

namespace {

constexpr UINT kTemplate = 304;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kSeparator = 1141;
constexpr int kShowTitle = 1182;
constexpr int kAvailable = 1202;
constexpr int kBar = 1203;
constexpr int kGroup = 1242;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1246;
constexpr UINT kEmptyBarMessage = 43502;
constexpr UINT kNoTickMessage = 43503;

} // namespace

BEGIN_MESSAGE_MAP(CBarItemPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBarItemPage::CBarItemPage()
    : CModePropertyPage(kTemplate),
      m_lists(this, m_listAvailable, m_listBar, {kAvailable, kBar, kAdd, kRemove, kUp, kDown},
          [this](const CString& strRemoved) { OnItemRemoved(strRemoved); })
{
}

// The cast gives NULL when the page sits in no CBarModeSheet, and the methods that use the data
// test for it.
CBarModeData* CBarItemPage::GetBarModeData() const
{
    auto* pSheet = dynamic_cast<CBarModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetBarModeData() : NULL;
}

void CBarItemPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kGroup, m_comboGroup);
    DDX_Control(pDX, kAvailable, m_listAvailable);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
    // The exchange runs again at each UpdateData; the bar list and the move buttons are bound on
    // the first pass alone.
    if (m_listBar.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kBar, m_listBar);
    if (m_btnUp.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kUp, m_btnUp);
        DDX_Control(pDX, kDown, m_btnDown);
    }
}

BOOL CBarItemPage::OnInitDialog()
{
    // The separator control stays hidden: its id only tells OnPaint which line to draw.
    ShowItem(kSeparator, FALSE);
    CModePropertyPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    LoadData();
    return TRUE;
}

void CBarItemPage::LoadData()
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    FillBarCategoryCombo(m_comboGroup);
    m_comboGroup.SetCurSel(0);
    // Group 0 matches the combo selection just made. OnGroupChange relies on the same match
    // between combo index and category.
    FillBarItemList(m_listAvailable, 0);
    // A code of no group is left out, and so out of the settings at OK.
    m_lists.FillChosen(pData->GetBarIDs(), pData->GetSelect(), [](UINT nCode) { return CBarModeData::GetItemTextID(nCode); });
    SetCheck(kShowTitle, pData->GetShowTitle());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    // The size and face combos must be filled before a selection is made in them, as there would
    // be no entry to select.
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    // Comes last because it compares two filled lists: an item already in the bar must not be
    // offered a second time.
    m_lists.RemoveShownItems();
}

void CBarItemPage::OnGroupChange()
{
    FillBarItemList(m_listAvailable, m_comboGroup.GetCurSel());
    m_lists.RemoveShownItems();
}

void CBarItemPage::OnItemRemoved(const CString& strRemoved)
{
    // The list is rebuilt only if the name belongs to the selected group. An item of another group
    // turns up when its group is selected, since the list is then refilled from the table.
    if (IsBarItemNameOf(m_comboGroup.GetCurSel(), strRemoved))
        OnGroupChange();
}

BOOL CBarItemPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A zero lParam means a menu or an accelerator, not a control of this page.
    if (lParam == 0 || GetBarModeData() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kGroup && nCode == CBN_SELENDOK) {
        OnGroupChange();
        return TRUE;
    }
    if (m_lists.OnCommand(nID, nCode))
        return TRUE;
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL CBarItemPage::SaveData()
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return TRUE;
    if (m_listBar.GetCount() == 0) {
        ShowMessageID(this, kEmptyBarMessage, MB_OK);
        return FALSE;
    }
    CUIntArray bar;
    CUIntArray select;
    m_lists.GetChosen(bar, select);
    pData->SetBarIDs(bar);
    if (select.GetSize() == 0) {
        ShowMessageID(this, kNoTickMessage, MB_OK);
        return FALSE;
    }
    pData->SetSelect(select);
    pData->SetShowTitle(IsChecked(kShowTitle));
    // With no size selected the index is negative and the stored size is kept.
    if (m_comboSize.GetCurSel() >= 0)
        pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    return TRUE;
}

void CBarItemPage::OnPaint()
{
    // CPaintDC must be created even for so little drawing: it validates the update region, without
    // which WM_PAINT would keep coming.
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kSeparator, 7);
}
