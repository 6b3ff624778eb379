/*
 * Runs the analysis panel: a tab with a chart and a price table, both fed from the one legs object
 * the dialog holds. A change of legs or days is written to that object first and then goes through
 * Recalculate, which refreshes the page on show. Series and leg filter changes only redraw, since
 * the curves already hold the values. The leg combo doubles as the index from an order to its leg,
 * so it is refilled after each change of legs.
 */
#include "panes/option/strategy/StrategyAnalysisDlg.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "panes/option/strategy/StrategyHeaderTheme.h"
#include "panes/option/strategy/StrategyStatDlg.h"
#include "platform/kit/XTPTabPaintManager.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The first of a run of consecutive string ids, one for each series; series i takes this id plus
// i.
const UINT kSeriesCaptions = 37353;
const UINT kChartCaption = 37349;
const UINT kTableCaption = 37350;
const UINT kPriceCaption = 37352;
const UINT kGroupCaption = 37362;
const UINT kAllCurves = 37372;
const UINT kCombination = 37360;
const UINT kLegFormat = 37361;
const UINT kBuyLabel = 37143;
const UINT kSellLabel = 37144;
const int kTableColumnWidth = 100;
const int kTabColorStyle = 32;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

BEGIN_MESSAGE_MAP(CStrategyAnalysisDlg, CXTResizeDialog)
ON_WM_DESTROY()
ON_WM_HSCROLL()
ON_CBN_SELCHANGE(STRATEGY_ANALYSIS_SERIES, OnSeriesChange)
ON_CBN_SELCHANGE(STRATEGY_ANALYSIS_LEGS, OnLegFilterChange)
ON_EN_CHANGE(STRATEGY_ANALYSIS_DAYS, OnDaysChange)
ON_NOTIFY(TCN_SELCHANGE, STRATEGY_ANALYSIS_TAB, OnTabChange)
ON_MESSAGE(STRATEGY_WM_ANALYSIS, OnAnalysisMessage)
END_MESSAGE_MAP()

CStrategyAnalysisDlg::CStrategyAnalysisDlg(CWnd* pParent) : CXTResizeDialog(IDD, pParent) {}

BOOL CStrategyAnalysisDlg::Create(CWnd* pParent)
{
    return CXTResizeDialog::Create(IDD, pParent);
}

void CStrategyAnalysisDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, STRATEGY_ANALYSIS_SLIDER, m_slider);
    DDX_Control(pDX, STRATEGY_ANALYSIS_DAYS, m_editDays);
    DDX_Control(pDX, STRATEGY_ANALYSIS_LEGS, m_comboLegs);
    DDX_Control(pDX, STRATEGY_ANALYSIS_SERIES, m_comboSeries);
}

BOOL CStrategyAnalysisDlg::OnInitDialog()
{
    // The base call binds the controls through DoDataExchange, so no control member can be used
    // before it.
    CXTResizeDialog::OnInitDialog();
    // Both corners are tied to the top left, so these controls keep their place and size while the
    // tab, tied to the bottom right as well, takes up the growth.
    for (UINT nID : {STRATEGY_ANALYSIS_DAYS, STRATEGY_ANALYSIS_SLIDER, STRATEGY_ANALYSIS_DAYS_LABEL,
             STRATEGY_ANALYSIS_SERIES, STRATEGY_ANALYSIS_LEGS})
        SetResize(nID, CXTResizePoint(0, 0), CXTResizePoint(0, 0));
    for (int i = 0; i < STRATEGY_SERIES_COUNT; ++i)
        m_comboSeries.AddString(LoadText(kSeriesCaptions + i));
    m_comboSeries.SetCurSel(0);
    m_slider.SetRange(0, 0, FALSE);
    SetDaysText(0);

    // The underlying's quote prices every calculation.
    m_bUnderlyingHeld = StockMgr()->AddPoolStockKey(m_legs.m_strUnderlying, 0);

    CRect rcTab;
    // The template's control only marks the place. It is destroyed once measured, because the tab
    // takes over its id.
    if (CWnd* pPlaceholder = GetDlgItem(STRATEGY_ANALYSIS_TAB)) {
        pPlaceholder->GetWindowRect(&rcTab);
        ScreenToClient(&rcTab);
        pPlaceholder->DestroyWindow();
    }
    // The sizing frame took its border from the client area the template filled.
    CRect rcClient;
    GetClientRect(&rcClient);
    rcTab.right = std::min(rcTab.right, rcClient.right);
    rcTab.bottom = std::min(rcTab.bottom, rcClient.bottom);
    if (m_tab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rcTab, this, STRATEGY_ANALYSIS_TAB)) {
        SetResize(STRATEGY_ANALYSIS_TAB, CXTResizePoint(0, 0), CXTResizePoint(1, 1));
        m_tab.GetPaintManager()->SetColor(kTabColorStyle);
        m_tab.GetPaintManager()->SetLayout(0);
        if (m_chart.Create(&m_tab)) {
            // The chart reads the dialog's own legs object, so changes to it need only a redraw.
            m_chart.SetModel(&m_legs);
            m_tab.InsertItem(0, LoadText(kChartCaption), m_chart.GetSafeHwnd());
        }
        if (m_table.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | LVS_NOSORTHEADER |
                                LVS_SHOWSELALWAYS | LVS_REPORT,
                CRect(0, 0, 0, 0), &m_tab, STRATEGY_ANALYSIS_TABLE)) {
            m_table.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
            m_table.AddColumn(LoadText(kPriceCaption), kTableColumnWidth, LVCFMT_RIGHT);
            // The price comes first, so series i sits in column i + 1.
            for (int i = 0; i < STRATEGY_SERIES_COUNT; ++i)
                m_table.AddColumn(LoadText(kSeriesCaptions + i), kTableColumnWidth, LVCFMT_RIGHT);
            if (CHeaderCtrl* pHeader = m_table.GetHeaderCtrl()) {
                m_header.SubclassWindow(pHeader->GetSafeHwnd());
                m_header.SetWindowText(LoadText(kGroupCaption));
                CRect rcHeader;
                m_header.GetWindowRect(&rcHeader);
                m_header.SetTheme(new CStrategyHeaderTheme(rcHeader.Height()));
                m_header.SetMinSize(10);
            }
            m_tab.InsertItem(1, LoadText(kTableCaption), m_table.GetSafeHwnd());
        }
        m_tab.SetCurSel(0);
    }
    UpdateTabControls();
    // FALSE tells the dialog manager not to set the focus itself.
    return FALSE;
}

BOOL CStrategyAnalysisDlg::DestroyWindow()
{
    // The chart and the table are children of the tab, and are taken down here while the tab and
    // the dialog still exist.
    m_chart.Destroy();
    if (m_table.GetSafeHwnd() != NULL)
        m_table.DestroyWindow();
    return CXTResizeDialog::DestroyWindow();
}

void CStrategyAnalysisDlg::OnDestroy()
{
    // Gives back the key taken in OnInitDialog, and only if that succeeded. The underlying's
    // symbol must not change in between, or another key would be released.
    if (m_bUnderlyingHeld) {
        StockMgr()->DelPoolStockKey(m_legs.m_strUnderlying);
        m_bUnderlyingHeld = FALSE;
    }
    CXTResizeDialog::OnDestroy();
}

BOOL CStrategyAnalysisDlg::IsTableShown() const
{
    // Page 1 is the table, by the order of insertion in OnInitDialog.
    return m_tab.GetSafeHwnd() != NULL && m_tab.GetCurSel() == 1;
}

void CStrategyAnalysisDlg::EnableDays(BOOL bEnable)
{
    m_slider.EnableWindow(bEnable);
    m_editDays.EnableWindow(bEnable);
    if (CWnd* pLabel = GetDlgItem(STRATEGY_ANALYSIS_DAYS_LABEL))
        pLabel->EnableWindow(bEnable);
}

void CStrategyAnalysisDlg::UpdateTabControls()
{
    // The table has a column for each series, so the choice is locked at the first. The chosen
    // series stays in m_nSeries, as setting a combo's selection from code sends no change notice,
    // and it returns with the chart.
    if (IsTableShown()) {
        m_comboSeries.SetCurSel(0);
        m_comboSeries.EnableWindow(FALSE);
        EnableDays(TRUE);
    } else {
        m_comboSeries.SetCurSel(m_legs.m_nSeries);
        m_comboSeries.EnableWindow(TRUE);
        // On the chart, the days can be changed for series 0 only.
        EnableDays(m_legs.m_nSeries == 0);
    }
    Recalculate(TRUE);
}

void CStrategyAnalysisDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    UpdateTabControls();
    *pResult = 0;
}

void CStrategyAnalysisDlg::OnSeriesChange()
{
    // The combo answers -1 without a selection, which is taken as series 0. No recalculation is
    // needed, as each curve point already carries its value for the other series.
    m_legs.m_nSeries = std::max(0, m_comboSeries.GetCurSel());
    EnableDays(m_legs.m_nSeries == 0);
    m_chart.Invalidate(FALSE);
}

void CStrategyAnalysisDlg::OnLegFilterChange()
{
    // Filter 0 is all curves, 1 the combination, and from 2 on the leg at index filter - 2.
    m_legs.m_nLegFilter = std::max(0, m_comboLegs.GetCurSel());
    if (IsTableShown())
        FillTable(FALSE);
    else
        m_chart.Invalidate(FALSE);
}

void CStrategyAnalysisDlg::SetDaysText(int nDays)
{
    CString strDays;
    strDays.Format("%d", nDays);
    // Setting the text raises EN_CHANGE at once, inside the call; the flag makes OnDaysChange
    // ignore it, so the caller decides when to recalculate.
    m_bSettingDays = TRUE;
    m_editDays.SetWindowText(strDays);
    m_bSettingDays = FALSE;
}

void CStrategyAnalysisDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The framework passes any control that scrolls as a CScrollBar, so the slider is told apart
    // by its window handle.
    if (pScrollBar != nullptr && reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() == m_slider.GetSafeHwnd() &&
        m_legs.GetLegCount() > 0) {
        const int nDays = m_slider.GetPos();
        SetDaysText(nDays);
        m_legs.SetDays(nDays);
        Recalculate(FALSE);
    }
    CXTResizeDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CStrategyAnalysisDlg::OnDaysChange()
{
    if (m_bSettingDays || m_legs.GetLegCount() == 0)
        return;
    CString strDays;
    m_editDays.GetWindowText(strDays);
    const int nDays = atoi(strDays);
    // A count above the slider's maximum is refused and the text goes back to the days in use:
    // with a maximum of 12, typing 15 restores the earlier number.
    if (nDays > m_slider.GetRangeMax()) {
        SetDaysText(m_legs.GetDays());
        return;
    }
    m_slider.SetPos(nDays);
    m_slider.Invalidate();
    m_legs.SetDays(nDays);
    Recalculate(FALSE);
}

void CStrategyAnalysisDlg::SetDayRange(int nDays)
{
    // A count of 12 gives the range 1 to 12, and 0 gives 0 to 0. The slider starts at its far end,
    // and moving it from code sends no scroll message, so the caller has to recalculate.
    m_slider.SetRange(std::min(1, nDays), nDays, TRUE);
    m_slider.SetPos(nDays);
    SetDaysText(nDays);
}

void CStrategyAnalysisDlg::ResetDays()
{
    const int nMin = m_legs.GetItemCount() > 0 ? m_legs.GetMinRemainDays() : 0;
    m_legs.SetDays(nMin);
    // The range is read back from the legs after SetDays, so that the slider, the text and the
    // calculation start from the same count.
    SetDayRange(m_legs.GetItemCount() > 0 ? m_legs.GetDays() : 0);
}

void CStrategyAnalysisDlg::FillLegCombo()
{
    m_comboLegs.ResetContent();
    if (m_legs.GetLegCount() > 0) {
        // Two fixed entries come before the legs, so leg i is entry i + 2. Their data is 0, while
        // a leg's entry carries its order's pointer for FindLegEntry.
        m_comboLegs.SetItemData(m_comboLegs.AddString(LoadText(kAllCurves)), 0);
        m_comboLegs.SetItemData(m_comboLegs.AddString(LoadText(kCombination)), 0);
        const CString strFormat = LoadText(kLegFormat);
        for (int i = 0; i < m_legs.GetLegCount(); ++i) {
            COrder* pOrder = m_legs.GetLeg(i)->m_pOrder;
            CString strEntry;
            strEntry.Format(strFormat, LoadText(pOrder->GetSide() == 'B' ? kBuyLabel : kSellLabel).GetString(),
                pOrder->GetName().GetString());
            m_comboLegs.SetItemDataPtr(m_comboLegs.AddString(strEntry), pOrder);
        }
    }
    // Emptying the combo dropped its selection, so the first entry is taken. The filter in m_legs
    // is not touched here; callers run OnLegFilterChange to bring it into line.
    if (m_comboLegs.GetCurSel() < 0)
        m_comboLegs.SetCurSel(0);
}

int CStrategyAnalysisDlg::FindLegEntry(const COrder* pOrder) const
{
    const int nCount = m_comboLegs.GetCount();
    for (int i = 0; i < nCount; ++i) {
        if (m_comboLegs.GetItemDataPtr(i) == pOrder)
            return i;
    }
    // An order that is not listed gives the entry count. Callers subtract 2, so with three legs
    // the second leg's entry 3 becomes index 1, and an unknown order becomes 3, one past the last
    // leg.
    return nCount;
}

BOOL CStrategyAnalysisDlg::AddLeg(COrder* pOrder)
{
    m_chart.EnableTracking(FALSE);
    const BOOL bAdded = m_legs.AddLeg(pOrder);
    // The combo, the days and the filter are all brought into line with the new legs before
    // Recalculate, which reads the days and fills the table by the filter. Chart tracking stays
    // off until that is done.
    FillLegCombo();
    ResetDays();
    OnLegFilterChange();
    Recalculate(TRUE);
    m_chart.EnableTracking(TRUE);
    return bAdded;
}

BOOL CStrategyAnalysisDlg::RefreshLeg(COrder* pOrder)
{
    if (m_comboLegs.GetCount() == 0)
        return TRUE;
    m_chart.EnableTracking(FALSE);
    // The index is looked up before FillLegCombo, while the combo still matches the legs as they
    // stand.
    const BOOL bRefreshed = m_legs.RefreshLeg(pOrder, FindLegEntry(pOrder) - 2);
    FillLegCombo();
    OnLegFilterChange();
    ResetDays();
    Recalculate(TRUE);
    m_chart.EnableTracking(TRUE);
    return bRefreshed;
}

BOOL CStrategyAnalysisDlg::RemoveLeg(COrder* pOrder)
{
    if (m_comboLegs.GetCount() == 0)
        return TRUE;
    m_chart.EnableTracking(FALSE);
    // The entry has to be found before the combo is refilled, since afterwards the removed order
    // would no longer be listed.
    const BOOL bRemoved = m_legs.RemoveLeg(pOrder, FindLegEntry(pOrder) - 2);
    FillLegCombo();
    ResetDays();
    OnLegFilterChange();
    Recalculate(TRUE);
    m_chart.EnableTracking(TRUE);
    return bRemoved;
}

BOOL CStrategyAnalysisDlg::UpdateLegPrice(COrder* pOrder)
{
    if (m_comboLegs.GetCount() > 0)
        m_legs.UpdateLegPrice(pOrder, FindLegEntry(pOrder) - 2);
    return TRUE;
}

BOOL CStrategyAnalysisDlg::UpdateMarketPrices(LPCTSTR lpszSymbol)
{
    m_legs.UpdateMarketPrices(lpszSymbol);
    return TRUE;
}

LRESULT CStrategyAnalysisDlg::OnAnalysisMessage(WPARAM wParam, LPARAM lParam)
{
    // A high word of 1 with a zero lParam asks for a recalculation, and other values with bits
    // above the low word are ignored. Otherwise the low word picks a curve to colour with lParam:
    // 0 is the combination and 2 the leg at index 1.
    if (HIWORD(wParam) == 1 && lParam == 0) {
        Recalculate(FALSE);
        return 1;
    }
    if (wParam >= 0x10000)
        return 1;
    const int nCurve = LOWORD(wParam);
    if (nCurve == 0) {
        m_legs.m_curve.m_crColor = static_cast<COLORREF>(lParam);
    } else if (CStrategyLeg* pLeg = m_legs.GetLeg(nCurve - 1)) {
        pLeg->m_curve.m_crColor = static_cast<COLORREF>(lParam);
    } else {
        return 1;
    }
    if (!IsTableShown())
        m_chart.Invalidate(FALSE);
    return 1;
}

void CStrategyAnalysisDlg::FillTable(BOOL bRebuild)
{
    if (m_table.GetSafeHwnd() == NULL)
        return;
    CStrategyCurve* pCurve = &m_legs.m_curve;
    // The table shows one curve at a time, so filter 0, all curves, gives the combination just as
    // filter 1 does. A filter past the last leg passes a null curve on.
    if (m_legs.m_nLegFilter >= 2) {
        CStrategyLeg* pLeg = m_legs.GetLeg(m_legs.m_nLegFilter - 2);
        pCurve = pLeg != nullptr ? &pLeg->m_curve : nullptr;
    }
    m_table.FillTable(pCurve, bRebuild);
}

void CStrategyAnalysisDlg::RefreshView(BOOL bRebuildTable)
{
    // Only the page on show is refreshed; the other catches up when the tab changes, as
    // UpdateTabControls recalculates with a full rebuild.
    if (IsTableShown())
        FillTable(bRebuildTable);
    else if (m_chart.GetSafeHwnd() != NULL)
        m_chart.Invalidate(FALSE);
}
