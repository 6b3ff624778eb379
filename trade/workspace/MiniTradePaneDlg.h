// CMiniTradePaneDlg (template 25172): the quote pane's mini trade page: a
// tab per trade type the active service offers, its forms' requests passed
// to the main window the pane names (0x5E0), following the service's
// connection (0x46E kind 8).
#pragma once

#include "trade/workspace/MiniTradeContainer.h"

#define MINITRADE_PANE_TEMPLATE_ID 25172
#define MINITRADE_WM_ORDER_TARGET 0x5E0
#define MINITRADE_WM_CONN_NOTICE 0x46E

class CMiniTradePaneDlg : public CMiniTradeContainer {
public:
    CMiniTradePaneDlg();

    BOOL Create(CWnd* pParent);
    // The forms follow the active service's connection.
    BOOL RefreshConnectState();
    void RefreshByConnection() { RefreshConnectState(); }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnFormRequest(LPARAM lParam) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Layout(int cx, int cy);
};

// The quote pane's name for its layout 8 page.
using CMiniTradeDlgReport = CMiniTradePaneDlg;
