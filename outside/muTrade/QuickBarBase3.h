// CQuickBarBase3: the order strip of the variant-3 quick-trade window: its
// look follows the bar size and side-bar settings, it reads its symbol with
// its kind, the number keys press its quantity buttons, and it hands the
// focus back to its host (0x5CE) after each button. CQTBarFut3 and CQTBarOpt3
// are its futures and options bars.
#pragma once

#include "outside/muTrade/QuickBarBase.h"

class CQuickBarBase3 : public CQuickBarBase {
    DECLARE_DYNAMIC(CQuickBarBase3)
public:
    CQuickBarBase3(int nAccKind, int nDeal) : CQuickBarBase(nAccKind, nDeal) {}

    // nSideBar 0 hides the side-panel button; nBarSize 0 to 2 small to large text.
    virtual void ChangeFontAndShowHide(int nSideBar, int nBarSize);
    // The width the strip needs at a bar size.
    virtual int GetShowReportWidth(int nBarSize) const;
    // The symbol and the market kind (1 futures, 2 options); FALSE without a symbol.
    virtual BOOL GetSymbolKind(CString& strSymbol, int& nKind) const;
    // Keys 1 to 8 press their quantity button; FALSE for another key.
    virtual BOOL OnNumberKey(int n);
    int GetBarSize() const { return m_nBarSize; }

protected:
    void OnButton(UINT nID) override;

private:
    int m_nBarSize = 1;
    CFont m_font;
};

class CQTBarFut3 : public CQuickBarBase3 {
    DECLARE_DYNCREATE(CQTBarFut3)
public:
    CQTBarFut3() : CQuickBarBase3(ACCINFO_KIND_FUTOPT, 1) {}
};

class CQTBarOpt3 : public CQuickBarBase3 {
    DECLARE_DYNCREATE(CQTBarOpt3)
public:
    CQTBarOpt3() : CQuickBarBase3(ACCINFO_KIND_FUTOPT, 2) {}
};
