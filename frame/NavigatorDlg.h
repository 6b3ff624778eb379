// The navigator panel in the main window's pane 6704: a strip of tabs over
// one shared tree, each tab a page of its own kind (0 symbols, 1 lists,
// 2 indicators, 3 favourites, 4 the web page's menu). Tree notifications and
// the quote hub's messages go to the page of the current tab.
#pragma once

#include "frame/NavArrowButton.h"
#include "frame/NavTab.h"
#include "frame/NavTreeCtrl.h"
#include "html/FolderTreeWatcher.h"
#include "platform/core/UIntArray.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc/ImageList.h"

#include <atomic>
#include <memory>
#include <vector>

class CRegConfig;
class CXTPDockingPaneManager;

#define NAVIGATORDLG_IDD 335
#define NAVIGATOR_TABS_ID 1291
#define NAVIGATOR_TREE_ID 1281
#define NAVIGATOR_ARROW_ID 741
#define NAVIGATOR_KINDS 5

// Made with new: the window's end deletes the object.
class CNavigatorDlg : public CXTResizeDialog {
public:
    CNavigatorDlg();
    ~CNavigatorDlg() override;

    void SetPaneManager(CXTPDockingPaneManager* p) { m_pPaneManager = p; }
    BOOL PageMenuCommand(int nAction, CString* pText);
    void SetVisibleKinds(const CUIntArray& arr);
    const CUIntArray& GetVisibleKinds() const { return m_arrKinds; }
    void SetCurrentKind(int nKind);
    int GetCurrentKind() const { return m_nCurKind; }
    void ShowTabStrip(BOOL bShow);
    BOOL IsTabStripShown() const { return m_bShowTabs; }
    void ShowArrowButton(BOOL bShow);
    BOOL IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(BOOL b);
    void RefreshFonts();
    void ResetTabs();
    BOOL SaveState(CRegConfig* pConfig);
    BOOL LoadState(CRegConfig* pConfig);

    // -1 for a kind not shown; the position itself with every kind shown.
    int PositionOfKind(int nKind) const;
    int KindOfPosition(int nPos) const;
    CNavTab* PageOfPosition(int nPos) const;
    int CurrentPosition() const;
    // The state text "strip:kinds:current", as saved.
    CString StateText() const;
    void ApplyStateText(const CString& strState);

    // The main window the pages send their messages to.
    CWnd* GetOwnerWnd() const { return ::IsWindow(m_hWndOwner) ? CWnd::FromHandle(m_hWndOwner) : NULL; }
    CNavTreeCtrl& GetTree() { return m_wndTree; }
    CTabCtrl& GetTabs() { return m_wndTabs; }
    CNavArrowButton& GetArrow() { return m_btnArrow; }
    CNavTab* GetPage(int nKind) const;
    // Lays the children out in the client rectangle rc.
    void LayoutIn(const CRect& rc);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The pane does not own the panel: it goes with its window.
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginData(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Told on the watcher's thread that the favourites folder changed.
    class CFavoritesSink : public CFolderTreeSink {
    public:
        void OnFolderTreeChanged() override { m_bCurrent = false; }
        std::atomic<bool> m_bCurrent {true};
    };

    std::vector<int> TabOrder() const;
    void RebuildTabs();
    void FillTreeFor(int nPos);
    void RenewTabTips();
    void LoadImages();
    void OnArrowClicked();
    NAVNOTIFY MakeNotify(NMHDR* pHdr, LRESULT* pResult);

    CTabCtrl m_wndTabs;
    CNavTreeCtrl m_wndTree;
    std::vector<std::unique_ptr<CNavTab>> m_arrTabs;
    CImageList m_imlTree;
    CImageList m_imlTabs;
    CToolTipCtrl m_wndTip;
    CNavArrowButton m_btnArrow;
    BOOL m_bCollapsed = FALSE;
    CXTPDockingPaneManager* m_pPaneManager = NULL;
    BOOL m_bShowTabs = TRUE;
    CUIntArray m_arrKinds;
    int m_nCurKind = 0;
    BOOL m_bRegistered = FALSE;
    // The main window it was made for; the pane puts the panel into windows of its own.
    HWND m_hWndOwner = NULL;
    CFavoritesSink m_favoritesSink;
    CFolderTreeWatcher m_favoritesWatcher;
};
