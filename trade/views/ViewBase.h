// The base of the account views a trade view shows in its tabs.
#pragma once

#include "platform/mfc.h"

class CXTPPropExchange;

class CViewBase : public CView {
    DECLARE_DYNCREATE(CViewBase)
public:
    CViewBase() = default;

    // The page frame of the view was activated or left after a slot switch.
    virtual BOOL OnFrameActivate(BOOL bActive);
    virtual void SetTradeType(int nTradeType);
    int GetTradeType() const { return m_nTradeType; }
    // The view's saved layout, loaded or saved.
    virtual void ExchangeLayout(CXTPPropExchange* pPX);
    // The connection of a trade service came up or went down.
    virtual void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected);

    // Set by the host before the window is made.
    BOOL m_bShowTitle = TRUE;
    int m_nViewID = 0;

protected:
    void OnDraw(CDC* pDC) override;

    int m_nTradeType = -1;
};
