// CStrategyAnalysisDlg: the docked analysis panel of the strategy trading
// view. It owns the leg list, recalculates it after every change and shows
// its curves on two tabs, the payoff chart and the table of curve points;
// above them the series, the curves shown and the remaining days. The
// statistics panel, when given, takes the standard-deviation value from the
// user and the statistics back.
#pragma once

#include "panes/option/strategy/StrategyLegList.h"
#include "panes/option/strategy/StrategyPLChart.h"
#include "panes/option/strategy/StrategyPLListCtrl.h"
#include "platform/kit.h"
#include "platform/kit/XTHeaderCtrl.h"
#include "platform/kit/XTPTabControl.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/SliderCtrl.h"

class COrder;
class CStrategyStatDlg;

#define STRATEGY_ANALYSIS_TEMPLATE 345
#define STRATEGY_ANALYSIS_TAB 6946
#define STRATEGY_ANALYSIS_SLIDER 6951
#define STRATEGY_ANALYSIS_DAYS 719
#define STRATEGY_ANALYSIS_DAYS_LABEL 656
#define STRATEGY_ANALYSIS_SERIES 680
#define STRATEGY_ANALYSIS_LEGS 681
#define STRATEGY_ANALYSIS_TABLE 7016

class CStrategyAnalysisDlg : public CXTResizeDialog {
public:
    enum { IDD = STRATEGY_ANALYSIS_TEMPLATE };

    explicit CStrategyAnalysisDlg(CWnd* pParent = nullptr);

    // Modeless, as a child of pParent.
    BOOL Create(CWnd* pParent);
    BOOL DestroyWindow() override;

    // What the trading view tells of its checked legs.
    BOOL AddLeg(COrder* pOrder);
    BOOL RefreshLeg(COrder* pOrder);
    BOOL RemoveLeg(COrder* pOrder);
    // The item's price only; the caller recalculates.
    BOOL UpdateLegPrice(COrder* pOrder);
    BOOL UpdateMarketPrices(LPCTSTR lpszSymbol);
    void Recalculate(BOOL bRebuildTable);
    void FillStatistics();

    void SetStatDlg(CStrategyStatDlg* pStatDlg) { m_pStatDlg = pStatDlg; }
    CStrategyStatDlg* GetStatDlg() const { return m_pStatDlg; }
    const CString& GetUnderlying() const { return m_legs.m_strUnderlying; }

    CStrategyLegList& GetLegList() { return m_legs; }
    CStrategyPLChart& GetChart() { return m_chart; }
    CStrategyPLListCtrl& GetTable() { return m_table; }
    CXTPTabControl& GetTabControl() { return m_tab; }
    // The last standard-deviation value a calculation took; one for the process.
    static double GetLastSigma();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnDestroy();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSliderReleasedCapture(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSeriesChange();
    afx_msg void OnLegFilterChange();
    afx_msg void OnDaysChange();
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnAnalysisMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateTabControls();
    void EnableDays(BOOL bEnable);
    void SetDayRange(int nDays);
    void SetDaysText(int nDays);
    void FillLegCombo();
    // The leg combo's entry of the order; the combo's count without one.
    int FindLegEntry(const COrder* pOrder) const;
    BOOL IsTableShown() const;
    void FillTable(BOOL bRebuild);
    void RefreshView(BOOL bRebuildTable);
    void SetStatCell(int nRow, int nColumn, const CString& strText);
    // The days after a change of legs: the smallest remaining, or none.
    void ResetDays();

    CXTPTabControl m_tab;
    CSliderCtrl m_slider;
    CEdit m_editDays;
    CComboBox m_comboLegs;
    CComboBox m_comboSeries;
    CXTHeaderCtrl m_header;
    CStrategyPLListCtrl m_table;
    CStrategyPLChart m_chart;
    CStrategyStatDlg* m_pStatDlg = nullptr;
    CStrategyLegList m_legs;
    BOOL m_bSettingDays = FALSE;
    BOOL m_bUnderlyingHeld = FALSE;
};
