// A trade workspace shown inside another window, a trade page's: the trade
// bar and account views of the active service's view sets, which are the
// group documents of its trade layout. It is not the main window's trade
// view, and its creator owns it.
#pragma once

#include "trade/workspace/MutView.h"

class CMutViewWnd : public CMutView {
    DECLARE_DYNCREATE(CMutViewWnd)
public:
    CMutViewWnd() = default;

    // View set nSet with its bar and views; the bar is made on first use.
    // Nothing when the active service has no trade layout or the layout
    // has no set nSet.
    void SelectViewSet(int nSet);

protected:
    BOOL IsWorkspaceView() const override { return FALSE; }
    void PostNcDestroy() override { }

private:
    BOOL m_bBarReady = FALSE;
};
