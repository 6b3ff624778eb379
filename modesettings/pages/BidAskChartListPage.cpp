/*
 * Lets the user choose, order and tick the charts of the bid/ask pane. Stored chart numbers come
 * in through ReadModeData, LoadData turns them into list entries, and StoreData writes the chosen
 * list back to the sheet's settings. The shared m_lists object handles the buttons and both lists,
 * and calls back into the page when an entry is removed.
 */
#include "modesettings/pages/BidAskChartListPage.h"

#include "base/TextUtil.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/level2/BidAskModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 270;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kChosen = 1203;
// Chart n takes its name from string 44030 + n, so the ten names run from 44030 to 44039.
constexpr UINT kChartNames = 44030;
constexpr UINT kCharts = 10;

} // namespace

CBidAskChartListPage::CBidAskChartListPage()
    : CWizardSettingsPage(kTemplate, 3, FALSE),
      m_lists(this, m_lbAvailable, m_lbChosen, {kAvailable, kChosen, kAdd, kRemove, kUp, kDown},
          [this](const CString&) {
              // The available list is rebuilt with all ten charts, which brings the removed one
              // back; the second call then takes out those still chosen.
              FillAvailable();
              m_lists.RemoveShownItems();
          },
          CChosenItemLists::Match::ByData)
{
}

CBidAskModeData* CBidAskChartListPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CBidAskModeData>(this, CBidAskModeData::MODE);
}

void CBidAskChartListPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    m_lists.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

BOOL CBidAskChartListPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    SetUpMoveButtons(m_ToolTip, this, m_btnUp, m_btnDown);
    RefreshControls();
    return TRUE;
}

BOOL CBidAskChartListPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CBidAskModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_aChartID.Copy(pData->GetChartIDs());
    m_aSelectChartID.Copy(pData->GetSelectChartIDs());
    return TRUE;
}

void CBidAskChartListPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CBidAskModeData*>(pModeData);
    // Before the controls exist the chosen list has nothing to read, and storing it would wipe the
    // saved charts.
    if (pData == NULL || m_lbChosen.GetSafeHwnd() == NULL)
        return;
    StoreSelectChartID(pData);
    StoreChartID(pData);
}

void CBidAskChartListPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

void CBidAskChartListPage::StoreChartID(CBidAskModeData* pData)
{
    CUIntArray ticked;
    m_lists.GetChosen(m_aChartID, ticked);
    pData->SetChartIDs(m_aChartID);
}

void CBidAskChartListPage::StoreSelectChartID(CBidAskModeData* pData)
{
    CUIntArray ids;
    m_lists.GetChosen(ids, m_aSelectChartID);
    pData->SetSelectChartIDs(m_aSelectChartID);
}

void CBidAskChartListPage::LoadData()
{
    FillAvailable();
    FillChosen();
    BuildStepTab();
}

void CBidAskChartListPage::FillAvailable()
{
    m_lbAvailable.ResetContent();
    // The chart number is kept as the entry's item data, because m_lists was set up to match
    // entries by data and not by text.
    for (UINT n = 0; n < kCharts; ++n)
        m_lbAvailable.SetItemData(m_lbAvailable.AddString(LoadResString(kChartNames + n)), n);
}

void CBidAskChartListPage::FillChosen()
{
    // A result of 0 stands for no name, which leaves the entry out: chart 9 gives string 44039,
    // while a stored 10 gives 0.
    m_lists.FillChosen(m_aChartID, m_aSelectChartID, [](UINT nChart) { return nChart < kCharts ? kChartNames + nChart : 0; });
    m_lists.RemoveShownItems();
}

BOOL CBidAskChartListPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The tests run left to right, so m_lists sees a command only when it comes from a control and
    // the lists are bound; what it declines goes to the base.
    if (lParam == 0 || m_lbChosen.GetSafeHwnd() == NULL || !m_lists.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    return TRUE;
}

} // namespace wizpages
