// CQuickBarAccountDlg (template 25189): the stock quick bar's account
// dialog: the chosen securities account's holdings (kind 0) or futures and
// options account's open positions (kinds 1 and 2) in the small dialog of
// that kind, filling the dialog. Enter does not close it.
#pragma once

#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "platform/kit/XTResizeDialog.h"

#include <memory>

class CMiniFutOptPositionDlg;
class CMiniHoldingDlg;

#define QT_IDD_QUICKBAR_ACCOUNT 25189

class CQuickBarAccountDlg : public CXTResizeDialog {
public:
    explicit CQuickBarAccountDlg(CWnd* pParent);
    ~CQuickBarAccountDlg() override;

    // nKind 0 securities, 1 futures, 2 options.
    void SetAccount(const AccInfo& account, int nKind);
    CMiniHoldingDlg* GetHoldingsDlg() const { return m_pHoldings.get(); }
    CMiniFutOptPositionDlg* GetPositionsDlg() const { return m_pPositions.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FitChild();
    void AskOnceShown(CWnd* pChild);
    // The service's record of the dialog's account; NULL when it has none.
    const TSAccountRecord* FindAccount() const;

    std::unique_ptr<CMiniHoldingDlg> m_pHoldings;
    std::unique_ptr<CMiniFutOptPositionDlg> m_pPositions;
    AccInfo m_account;
    int m_nKind = 0;
};
