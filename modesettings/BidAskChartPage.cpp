#include "modesettings/BidAskChartPage.h"

#include "app/MucMgr.h"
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

bool Holds(const CUIntArray& ids, UINT nID)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == nID)
            return true;
    return false;
}

} // namespace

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
    if (pData == NULL || m_clbChosen.GetSafeHwnd() == NULL)
        return;
    FillAvailable();
    m_clbChosen.ResetContent();
    const CUIntArray& charts = pData->GetChartIDs();
    for (INT_PTR i = 0; i < charts.GetSize(); ++i) {
        if (charts[i] >= kCharts)
            continue;
        const CString strLabel = LoadResString(kChartNames + charts[i]);
        m_clbChosen.SetItemData(m_clbChosen.AddString(strLabel), charts[i]);
        const int nFound = m_lbAvailable.FindString(-1, strLabel);
        if (nFound >= 0)
            m_lbAvailable.DeleteString(static_cast<UINT>(nFound));
    }
    m_lbAvailable.SetCurSel(0);
    m_lists.UpdateArrows(m_clbChosen.GetCount() - 1);
    m_clbChosen.SetCurSel(m_clbChosen.GetCount() - 1);
    for (int i = 0; i < m_clbChosen.GetCount(); ++i)
        m_clbChosen.SetCheck(i, Holds(pData->GetSelectChartIDs(), static_cast<UINT>(m_clbChosen.GetItemData(i))) ? 1 : 0);
    m_lists.UpdateAddRemove();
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
    if (pData == NULL || m_clbChosen.GetSafeHwnd() == NULL)
        return TRUE;
    CUIntArray charts;
    CUIntArray ticked;
    for (int i = 0; i < m_clbChosen.GetCount(); ++i) {
        const UINT nChart = static_cast<UINT>(m_clbChosen.GetItemData(i));
        charts.Add(nChart);
        if (m_clbChosen.GetCheck(i))
            ticked.Add(nChart);
    }
    pData->SetChartIDs(charts);
    pData->SetSelectChartIDs(ticked);
    return TRUE;
}
