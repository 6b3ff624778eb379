// CQuickTradeDlg: the modeless top-level window that hosts a futures and
// options quick-trade window (child 6631) over its whole client area. The
// frame manager owns it; closing it asks the manager (0x5D7) to destroy it.
#pragma once

#include "platform/mfc.h"
#include "trade/quicktrade/QuickTradeWnd.h"

#define QT_IDC_QUICKTRADEWND 6631

class CQuickTradeDlg : public CWnd {
public:
    CQuickTradeDlg() = default;
    ~CQuickTradeDlg() override;

    BOOL Create(CWnd* pOwner);
    CQuickTradeWnd& GetQuickTradeWnd() { return m_wnd; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CQuickTradeWnd m_wnd;
};
