// The trade book of the active brokerage service: one account view per tab,
// from the trade-book group its layout builder gives, kept in the trade view
// set. The trade-book bar and dialog of the frame manager host it.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"
#include "trade/ViewStateStore.h"

#include <memory>

class CGroupDoc;
class CLayoutBuilder;
class CViewBase;

// The trade-book group's ID in the trade view set.
#define TRADEBOOK_VIEWSET_ID 513
#define TRADEBOOK_TAB_ID 6945
#define TRADEBOOK_WND_ID 9988
// Posted to the book: activate the selected tab's view.
#define TRADEBOOK_WM_ACTIVATE_TAB 0x55E
// Posted to the book: select the first tab.
#define TRADEBOOK_WM_SELECT_FIRST 0x5C3

class CTradeBookWnd : public CWnd {
    DECLARE_DYNCREATE(CTradeBookWnd)
public:
    CTradeBookWnd();
    ~CTradeBookWnd() override;

    // The trade-book group anew from the active service's layout (a builder
    // of its own when none is given), then its tabs; nothing without it.
    void LoadTradeBook(CLayoutBuilder* pBuilder = nullptr);
    // The hosts call it when the logged-in state changes; a logout empties
    // the view-state store and keeps the tabs.
    int OnServiceState(BOOL bLoggedIn, LPCTSTR pszTSID);

    // NULL before the window is created.
    CXTPTabControl* GetTabControl() const { return m_pTab.get(); }
    // NULL before the window is created.
    CViewStateStore* GetViewStates() const { return m_pEntries.get(); }
    // The tab's view; NULL while the tab has no window.
    CViewBase* GetTabView(int nTab) const;

    CPoint m_ptOrderView = CPoint(-1, -1);
    CPoint m_ptQueryView = CPoint(-1, -1);
    CPoint m_ptPreOrderView = CPoint(-1, -1);
    CPoint m_ptMatchView = CPoint(-1, -1);
    CPoint m_ptOrderBucket = CPoint(-1, -1);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnActivateCurrentTab(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectFirstTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL BuildTabs(int nID);
    CViewBase* CreateView(int nID, int nIndex);
    void RemoveTabs();

    std::unique_ptr<CXTPTabControl> m_pTab;
    std::unique_ptr<CViewStateStore> m_pEntries;
    int m_nViewSetID = TRADEBOOK_VIEWSET_ID;
};
