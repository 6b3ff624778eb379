// CQuickBarBase2: the order strip of the stock quick-trade window, whose
// host keeps one symbol tab a symbol: the bar saves its state into a tab and
// loads it back, reports its state (code 4) when the quantity or account
// changes, and asks for the account dialog (code 5). CQTBarStock2,
// CQTBarFuture2 and CQTBarOption2 are its securities, futures and options bars.
#pragma once

#include "outside/muTrade/QuickBarBase.h"

#define QUICKBAR_STATE_COUNT 5
// The bar-state ints: the quantity, the stock order kind, the futures and
// options order kind and price kind, and the chosen account.
#define QUICKBAR_STATE_QUANTITY 0
#define QUICKBAR_STATE_ACCOUNT 4

// One symbol tab: kind 0 stock, 1 futures, 2 options.
struct TabData {
    int nKind = 0;
    CString strSymbol;
    CString strCaption;
    int anState[QUICKBAR_STATE_COUNT] = {};
};

// What a bar sends with code 4.
struct QuickBarState {
    int nKind = 0;
    int anState[QUICKBAR_STATE_COUNT] = {};
};

class CQuickBarBase2 : public CQuickBarBase {
    DECLARE_DYNAMIC(CQuickBarBase2)
public:
    CQuickBarBase2(int nAccKind, int nDeal) : CQuickBarBase(nAccKind, nDeal) {}

    // The bar's symbol, its name as the caption, and its state.
    virtual void SaveTab(TabData* pTab) const;
    // The tab's symbol (when the market lists it) and state.
    virtual void LoadTab(const TabData& tab);
    void GetState(QuickBarState& state) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnButton(UINT nID) override;
    void SendState();
};

class CQTBarStock2 : public CQuickBarBase2 {
    DECLARE_DYNCREATE(CQTBarStock2)
public:
    CQTBarStock2() : CQuickBarBase2(ACCINFO_KIND_STOCK, 0) {}
};

class CQTBarFuture2 : public CQuickBarBase2 {
    DECLARE_DYNCREATE(CQTBarFuture2)
public:
    CQTBarFuture2() : CQuickBarBase2(ACCINFO_KIND_FUTOPT, 1) {}
};

class CQTBarOption2 : public CQuickBarBase2 {
    DECLARE_DYNCREATE(CQTBarOption2)
public:
    CQTBarOption2() : CQuickBarBase2(ACCINFO_KIND_FUTOPT, 2) {}
};
