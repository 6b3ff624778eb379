// CQuickTradeStockDlg: the dialog of the stock quick-trade window.
#pragma once

#include "trade/quicktrade/QuickTradeHostDlg.h"
#include "trade/quicktrade/QuickTradeStockWnd.h"

class CQuickTradeStockDlg : public CQuickTradeHostDlg {
public:
    CQuickTradeStockDlg();
    // The body goes while the dialog's members are whole.
    ~CQuickTradeStockDlg() override;

    CQuickTradeStockWnd& GetQuickTradeWnd() { return m_wnd; }
    void SetAccountState(void* pData, int nState) override { m_wnd.SetAccountState(pData, nState); }

protected:
    CWnd& GetBody() override { return m_wnd; }
    BOOL CreateBody(const CRect& rect) override;

private:
    CQuickTradeStockWnd m_wnd;
};
