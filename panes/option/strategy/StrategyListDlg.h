// CStrategyListDlg: every candidate of one card's rule for a month and a
// strike gap, each row a candidate's legs with its statistics at the near
// expiry; the rule's own strategy is highlighted and selected. OK hands the
// selected candidates to the caller in a new strategy vector.
#pragma once

#include "outside/muTrade/NumSpinCtrl.h"
#include "outside/muUI/NumEdit.h"
#include "panes/option/strategy/LookListCtrl.h"
#include "platform/kit.h"

class CStrategyPack;
class CStrategyPackVector;
class CStrategyPane;

#define IDD_STRATEGY_LIST 413
#define STRATEGYLIST_COLUMNS 8

class CStrategyListDlg : public CXTResizeDialog {
public:
    CStrategyListDlg(CStrategyPane* pCard, CWnd* pParent);
    ~CStrategyListDlg() override;

    // Where OK stores the vector of chosen packs; the caller owns it then.
    void SetResultSlot(CStrategyPackVector** ppResult) { m_ppResult = ppResult; }

    CLookListCtrl* GetList() { return &m_wndList; }
    CNumSpinCtrl* GetSpin() { return &m_wndSpin; }
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bAscending; }
    // The header's click on a column, as the sort takes it.
    void OnHeaderClick(int nColumn);
    // Every row again with the spin's value; bReport shows a message for
    // a value outside the range.
    void RecalcAll(BOOL bReport);
    static double GetLastStdDev() { return s_dLastStdDev; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnDestroy();
    afx_msg void OnSelectionChange();
    afx_msg void OnRecalc();
    afx_msg void OnAutoRefresh();
    afx_msg void OnEditChange();
    afx_msg void OnEditUpdate();
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // FALSE when the rule gives no candidates.
    BOOL BuildList();
    // Lets go of every listed pack and its legs' quotes.
    void ClearList();
    void RecalcRow(int nRow, double dStdDev);
    void ApplySort(int nColumn, BOOL bAscending);
    void FitColumns();
    // A row's text, its legs joined; a leg that is no option marks the list.
    CString LegText(const CStrategyPack* pPack);

    CStrategyPane* m_pCard;
    CStrategyPackVector** m_ppResult = nullptr;
    int m_nSortColumn = 0;
    BOOL m_bAscending = TRUE;
    BOOL m_bAutoRefresh = FALSE;
    BOOL m_bHasNonOption = FALSE;
    CString m_strLastEdit;
    // The first option leg's underlying, held once for the list.
    CString m_strUnderlying;
    HICON m_hIcon = nullptr;
    BOOL m_bRegistered = FALSE;

    CLookListCtrl m_wndList;
    CXTHeaderCtrl m_wndHeader;
    CNumSpinCtrl m_wndSpin;
    CNumEdit m_wndEdit;
    CComboBox m_wndMonth;
    CComboBox m_wndGap;
    CButton m_wndAuto;

    static double s_dLastStdDev;
    static int s_nHeaderClicks;
};
