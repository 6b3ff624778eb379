// CStrategyStatDlg: the docked statistics panel of the strategy trading view:
// the standard-deviation value the calculation takes and a four-column list
// of the statistics and the greeks at the underlying's price, which the
// analysis panel writes. Its button asks that panel to recalculate.
#pragma once

#include "outside/muTrade/NumSpinCtrl.h"
#include "outside/muUI/NumEdit.h"
#include "platform/kit.h"
#include "platform/kit/XTListCtrl.h"
#include "platform/kit/XTResizeDialog.h"

#define STRATEGY_STAT_TEMPLATE 344
#define STRATEGY_STAT_LIST 1202
#define STRATEGY_STAT_SPIN 1222
#define STRATEGY_STAT_EDIT 1121
#define STRATEGY_STAT_RECALC 759
// Posted to the notify window: wParam 0x10000 asks for a recalculation.
#define STRATEGY_WM_ANALYSIS 0x5B0
#define STRATEGY_SIGMA_MIN 0.5
#define STRATEGY_SIGMA_MAX 20.0

class CStrategyStatDlg : public CXTResizeDialog {
public:
    enum { IDD = STRATEGY_STAT_TEMPLATE };

    explicit CStrategyStatDlg(CWnd* pParent = nullptr);

    // Modeless, as a child of pParent.
    BOOL Create(CWnd* pParent);

    // 2 while the spin has no window.
    double GetSigma() const;
    void SetSigma(double dSigma);
    void SetNotifyWnd(HWND hWnd) { m_hNotifyWnd = hWnd; }
    HWND GetNotifyWnd() const { return m_hNotifyWnd; }
    // Quotes never recalculate by themselves.
    BOOL IsAutoRecalc() const { return FALSE; }

    CXTListCtrl& GetStatList() { return m_list; }
    const CString& GetLastEditText() const { return m_strLastEdit; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void ResizeColumns();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnListItemChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRecalc();
    afx_msg void OnEditChange();
    afx_msg void OnEditUpdate();
    DECLARE_MESSAGE_MAP()

private:
    void SetEditText(const CString& strText);

    CXTListCtrl m_list;
    CNumSpinCtrl m_spin;
    CNumEdit m_edit;
    HWND m_hNotifyWnd = NULL;
    CString m_strLastEdit;
};
