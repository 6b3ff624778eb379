// CQuickBarBase: a quick-trade window's order strip (template 4613): the
// account, the symbol (checked against the market's listing), the quantity
// and eight quantity buttons from the window's presets. It completes the
// orders the window sends and tells its host by sent messages what the user
// did. CQTBarFut and CQTBarOpt are its futures and options bars.
#pragma once

#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/TradeBarCtxBase.h"

#include <vector>

// From a bar to its host. 0x5CC: wParam a QUICKBAR_CODE_*, lParam what the
// code names; 0x5CD: show or hide the side panel; 0x5CE: focus.
#define WM_QUICKBAR_NOTIFY 0x5CC
#define WM_QUICKBAR_SIDEPANEL 0x5CD
#define WM_QUICKBAR_FOCUS 0x5CE
#define QUICKBAR_CODE_SYMBOL 0
#define QUICKBAR_CODE_REFRESH 1
#define QUICKBAR_CODE_REQUERY 2
#define QUICKBAR_CODE_TABTOBAR 3
// lParam the bar's QuickBarState.
#define QUICKBAR_CODE_STATE 4
// lParam the account kind the dialog shows.
#define QUICKBAR_CODE_ACCOUNTDLG 5

#define QUICKBAR_TEMPLATE 4613
#define QUICKBAR_ACCOUNT 1001
#define QUICKBAR_SYMBOL 1002
#define QUICKBAR_QUANTITY 1010
#define QUICKBAR_FIRST_VOLUME 1021
#define QUICKBAR_VOLUME_COUNT 8
#define QUICKBAR_REFRESH 1031
#define QUICKBAR_ACCOUNTDLG 1032
#define QUICKBAR_SIDEPANEL 1033

class CQuickBarBase : public CTradeBarCtxBase {
    DECLARE_DYNAMIC(CQuickBarBase)
public:
    // The account kind the bar lists (ACCINFO_KIND_*) and the market kind of
    // its orders (1 futures, 2 options, 0 securities).
    CQuickBarBase(int nAccKind, int nDeal);

    // The strip's window as child nID of pParent; FALSE without it.
    virtual BOOL CtxCreate(UINT nID, CWnd* pParent);
    // Runs once the host sized the new bar: the active service's accounts.
    virtual void InitAfterCreate();
    // FALSE, the record left, while no account is chosen. A bar that lists
    // none looks again first: its service may have logged in since.
    BOOL GetAccount(AccInfo* pInfo);
    // The quantity buttons show the presets, zeros dropped.
    void SetVolArray(const CUIntArray& arr);
    const std::vector<UINT>& GetVolumes() const { return m_volumes; }
    // The account, symbol, quantity and market kind of an order; FALSE,
    // nothing set, without an account or a symbol.
    virtual BOOL FillOrder(COrder* pOrder);
    // The symbol shown, checked as the user's would be; FALSE for an empty
    // one or one the market does not list.
    virtual BOOL SetSymbol(const CString& strSymbol);
    // The symbol and its name; FALSE without a symbol.
    virtual BOOL GetSymbol(CString& strID, CString& strName) const;
    // Back to no symbol and a quantity of 1.
    virtual void ResetBar();
    // nState 1: the service in pData (its id text, or NULL for the active
    // one) logged in, 0: out, the accounts cleared.
    virtual void SetAccountState(void* pData, int nState, BOOL bRedraw);
    int GetDeal() const { return m_nDeal; }
    int GetQuantity() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The typed symbol taken when it is listed; 0x5CC code 0 when it changed.
    void CommitSymbol();
    LRESULT Notify(WPARAM nCode, LPARAM lParam = 0);
    virtual void OnButton(UINT nID);
    void FillAccounts();
    // The active service's accounts while the bar lists none.
    void EnsureAccounts();
    void ShowVolumes();

    int m_nAccKind;
    int m_nDeal;
    CString m_strSymbol;
    CString m_strName;
    std::vector<AccInfo> m_accounts;
    std::vector<UINT> m_volumes;
};

class CQTBarFut : public CQuickBarBase {
    DECLARE_DYNCREATE(CQTBarFut)
public:
    CQTBarFut() : CQuickBarBase(ACCINFO_KIND_FUTOPT, 1) {}
};

class CQTBarOpt : public CQuickBarBase {
    DECLARE_DYNCREATE(CQTBarOpt)
public:
    CQTBarOpt() : CQuickBarBase(ACCINFO_KIND_FUTOPT, 2) {}
};
