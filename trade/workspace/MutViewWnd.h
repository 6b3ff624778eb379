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

    // View set nID with its bar and views, its first tab shown. Nothing
    // when the active service has no trade layout or the layout has no set
    // nID.
    void ShowViewSet(int nID);
    int GetViewSetID() const { return m_nViewSetID; }
    // Tab 0 shows, its view made or set up again (message 0x5C3).
    void SelectFirstTab();

protected:
    BOOL IsWorkspaceView() const override { return FALSE; }
    // A set's "TradeBar" says whether it has a bar (0 none); a set that
    // says nothing has one when the layout has a bar section.
    BOOL WantsTradeBar() const override;
    void PostNcDestroy() override { }
    afx_msg LRESULT OnSelectFirstTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int m_nViewSetID = -1;
};
