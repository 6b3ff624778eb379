/*
 * Lets the user choose and order charts by moving them between two lists that m_lists manages.
 * Charts are numbered 0 to 9, and the number is kept as item data while the list shows its name.
 * LoadData fills both lists from the sheet's settings; SaveData writes back the chosen and the
 * ticked numbers.
 */
#include "modesettings/BidAskChartPage.h"

#include "base/TextUtil.h"
#include "modesettings/BidAskModeSheet.h"
#include "modesettings/MoveButtons.h"

namespace {

constexpr UINT kTemplate = 313;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kChosen = 1203;
constexpr UINT kChartNames = 44030;
constexpr UINT kCharts = 10;

} // namespace

// m_lists is declared after the list boxes it is given, so they are constructed before it. On a
// removal the available list is refilled whole and stripped again of what is still chosen.
CBidAskChartPage::CBidAskChartPage()
    : CModePropertyPage(kTemplate),
      m_lists(this, m_lbAvailable, m_clbChosen, {kAvailable, kChosen, kAdd, kRemove, kUp, kDown},
          [this](const CString&) {
              FillAvailable();
              m_lists.RemoveShownItems();
          })
{
}

CBidAskModeData* CBidAskChartPage::GetBidAskModeData() const
{
    return CBidAskModeSheet::GetModeData(this);
}

void CBidAskChartPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    m_lists.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

BOOL CBidAskChartPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    LoadData();
    return TRUE;
}

void CBidAskChartPage::FillAvailable()
{
    m_lbAvailable.ResetContent();
    for (UINT n = 0; n < kCharts; ++n)
        m_lbAvailable.SetItemData(m_lbAvailable.AddString(LoadResString(kChartNames + n)), n);
}

void CBidAskChartPage::LoadData()
{
    CBidAskModeData* pData = GetBidAskModeData();
    // Without a window for the chosen list the controls are not bound yet, and there is nothing to
    // fill.
    if (pData == NULL || m_clbChosen.GetSafeHwnd() == NULL)
        return;
    FillAvailable();
    m_lists.FillChosen(pData->GetChartIDs(), pData->GetSelectChartIDs(),
        [](UINT nChart) { return nChart < kCharts ? kChartNames + nChart : 0; });
    m_lists.RemoveShownItems();
}

BOOL CBidAskChartPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (GetBidAskModeData() == NULL || lParam == 0 || m_clbChosen.GetSafeHwnd() == NULL
        || !m_lists.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CBidAskChartPage::SaveData()
{
    CBidAskModeData* pData = GetBidAskModeData();
    // A page whose controls were never created has no edits, so it reports success and does not
    // hold up the others.
    if (pData == NULL || m_clbChosen.GetSafeHwnd() == NULL)
        return TRUE;
    CUIntArray charts;
    CUIntArray ticked;
    m_lists.GetChosen(charts, ticked);
    pData->SetChartIDs(charts);
    pData->SetSelectChartIDs(ticked);
    return TRUE;
}
