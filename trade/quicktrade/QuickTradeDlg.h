// CQuickTradeDlg: the dialog of the futures and options quick-trade window.
#pragma once

#include "trade/quicktrade/QuickTradeHostDlg.h"
#include "trade/quicktrade/QuickTradeWnd.h"

class CQuickTradeDlg : public CQuickTradeHostDlg {
public:
    CQuickTradeDlg();
    // The body goes while the dialog's members are whole.
    ~CQuickTradeDlg() override;

    CQuickTradeWnd& GetQuickTradeWnd() { return m_wnd; }
    void SetAccountState(void* pData, int nState) override { m_wnd.SetAccountState(pData, nState); }

protected:
    CWnd& GetBody() override { return m_wnd; }
    BOOL CreateBody(const CRect& rect) override;

private:
    CQuickTradeWnd m_wnd;
};
