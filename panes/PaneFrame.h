// A pane of a page: one mode window per tab (pane item), the active one shown
// below a tab bar of 16 pixels inside a two-line border. The per-pane state
// saved with the page (the shown tab, "MultiSync", "ShowTab", rotation, the
// sync symbol) lives in the page layout's pane entry and is never cached.
#pragma once

#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"
#include "platform/mfc.h"

#include <memory>
#include <vector>

class CPageLayout;
class CPageSet;
class CModeData;
class CPageViewWnd;
class CMsgWnd;
class CTabBarWnd;
class CToolMgr;
class IModeWizard;

// A symbol text for a pane (wParam: LPCTSTR).
#define WM_PANE_SYMBOL 0x601
#define WM_COLORSET_CHANGED 0x604
#define WM_PANE_TAB_CLOSE 0x65E
#define WM_PANE_TAB_ACTIVATE 0x660

#define PANE_TABBAR_ID 9300
#define PANE_MAXIMIZE_ID 6129
#define PANE_TABBAR_HEIGHT 16
#define PANE_WND_ID_BASE 100
#define PANE_MAX_TABS 16
#define PANE_MODE_COMMAND_FIRST 6151
#define PANE_MODE_COMMAND_LAST 6166
#define PANE_CLOSE_TAB_COMMAND 6128
#define PANE_RECALC_COMMAND 6291
#define PANE_ROTATE_TIMER 6136
#define PANE_ROTATE_NEXT_COMMAND 6261
#define PANE_ADD_TAB_COMMAND 6124
#define PANE_SHOW_TABBAR_COMMAND 6133
#define PANE_RENAME_TAB_COMMAND 6130
#define PANE_ORDER_TABS_COMMAND 6127
#define PANE_MULTISYNC_COMMAND 6125
#define PANE_ROTATION_COMMAND 6135
#define PANE_CHOOSE_MODE_COMMAND 6102
#define PANE_SETTINGS_WIZARD_BASE 8475
#define PANE_SETTINGS_WIZARD_FIRST 8476
#define PANE_SETTINGS_WIZARD_LAST 8491
#define PANE_LIST_FIRST_COMMAND 5002
#define PANE_LIST_GROUP_COMMAND 5003
#define PANE_LIST_LAST_COMMAND 5005
#define PANE_MODE_LABEL_COMMAND 5022
#define PANE_MODE_COMBO_COMMAND 5023
#define PANE_LARGER_FONT_COMMAND 6105
#define PANE_SMALLER_FONT_COMMAND 6106
#define PANE_FONT_MENU_COMMAND 6107
#define PANE_CROSS_LINE_COMMAND 6200
#define PANE_ZOOM_COMMAND 6206
#define PANE_DELETE_TOOLS_COMMAND 6208
#define PANE_SETTINGS_COMMAND 6115
#define PANE_MAXIMIZE_TIP 62660
#define PANE_RESTORE_TIP 62661
#define PANE_MODE_SETTINGS_FIRST 7101
#define PANE_FORWARD_SETTINGS_COMMAND 7103
#define PANE_COLUMN_TITLE_COMMAND 7104
#define PANE_MODE_SETTINGS_LAST 7109
#define PANE_COLUMN_COUNT_FIRST 9661
#define PANE_COLUMN_COUNT_LAST 9665
#define PANE_MESSAGE_WND_ID 25218

class CPaneFrame : public CWnd {
    DECLARE_DYNCREATE(CPaneFrame)
public:
    CPaneFrame();
    ~CPaneFrame() override;

    // The view calls it when the frame becomes or stops being its active one.
    virtual void SetFrameActive(BOOL bActive);
    virtual void PrintFrame(CDC* pDC, int nScale, int x, int y);

    CPageViewWnd* GetPageViewWnd() const;
    CPageSet* GetPageDocument() const;
    // The page that holds this pane, and its entry there.
    CPageLayout* GetPageLayout() const;
    CPaneLayout* GetEntry() const;
    CToolMgr* GetToolMgr() const;
    BOOL IsActivePaneFrame() const;
    BOOL IsFrameActive() const { return IsActivePaneFrame(); }

    int GetPaneCount() const { return static_cast<int>(m_wnds.size()); }
    int GetTabCount() const { return GetPaneCount(); }
    CPaneWnd* GetPaneWnd(int i) const;
    CPaneItem* GetItem(int i) const;
    int GetActiveIndex() const;
    int GetActiveTab() const { return GetActiveIndex(); }
    void SetActiveIndex(int i);
    // Shows tab i as the page view prepares the frame.
    void SetActiveTab(int i) { SelectTab(i, TRUE); }
    CPaneWnd* GetActivePaneWnd() const { return GetPaneWnd(GetActiveIndex()); }
    CPaneItem* GetActiveItem() const { return GetItem(GetActiveIndex()); }
    CPaneItem* GetItemOfWnd(const CPaneWnd* pWnd) const;

    BOOL IsMultiSync() const;
    void SetMultiSync(BOOL bMultiSync);
    BOOL IsTabShown() const;
    void SetShowTab(BOOL bShow);
    BOOL IsRotating() const;
    void SetRotate(BOOL bRotate);
    int GetRotateTime() const;
    void SetRotateTime(int nSeconds);
    void SetShowModeTB(BOOL bShow);
    // Rotation runs while the pane rotates and the page view has started it.
    void StartRotation(BOOL bOn);
    // Only the rotation timer's id is taken.
    void SetRotateTimer(UINT nID, int nMillis, BOOL bOn);
    // The next tab, the first after the last, while the page is the active one.
    void RotateNext();
    // A new unassigned tab after the active one, which it becomes.
    BOOL AddTab();
    // The tab goes with its window and item; the one before it is shown.
    BOOL CloseTab(int i);
    CString GetPaneSyncSymbol() const;
    void SetPaneSyncSymbol(const CString& strSymbol);
    int GetPRIndex() const;
    BOOL IsWarrantPage() const;

    void RecalcLayout();
    void SelectTab(int i, BOOL bForce);
    BOOL SetActiveMode(int nMode, BOOL bKeepSymbol);
    BOOL SelectMode(int nMode, BOOL bKeepSymbol);
    // The active tab takes mode nMode with the settings a finished wizard
    // holds for it.
    BOOL TakeWizardMode(IModeWizard& wizard, int nMode);
    void ResetToUnassigned();
    int NotifyActiveListID();
    // A group-change record: the tabs on a type-6 list of that name refresh
    // it, up to the first tab without a list. TRUE when one matched.
    BOOL ApplyListChange(const void* pNotify);
    // The item's symbol to every other tab: a ready window by 0x601, else the
    // tab's settings unless they lock their symbol.
    void SyncItemsToItem(CPaneItem* pItem, int nActive);
    void SyncToActiveItem();
    // The main window's active child's caption, with the mode while a pane is zoomed.
    void RefreshChildCaption();
    // The active tab's list to the others; in MultiSync mode the page then
    // takes the active symbol.
    void SyncListToItems();
    // A page symbol for the tabs of sync group nSyncID other than pSender's,
    // or for every tab with bAll.
    void SendSymbolToTabs(const CString& strSymbol, BOOL bAll, CWnd* pSender, int nSyncID);
    BOOL IsPaneNameUsed(const CString& strName, BOOL bWarn) const;
    // pResult gets strName(n) when strName is taken, else it is emptied.
    void MakeUniquePaneName(const CString& strName, CString* pResult) const;
    // The page view changed the pane's items (pItems); the frame follows:
    // the new tabs after iAfter, every tab with iActive shown, or tab i.
    BOOL InsertItems(int iAfter, CPaneItemArray* pItems);
    BOOL ReplaceItems(int iActive, CPaneItemArray* pItems);
    BOOL ReplaceItem(int i, CPaneItemArray* pItems);
    CMsgWnd* GetMessageWnd() const { return m_pMsgWnd.get(); }
    // The tabs in the order a list order dialog handed back: row i shows old
    // tab order[i], renamed where names[i] differs from its old title.
    BOOL ReorderTabs(const CStringArray& names, const CUIntArray& order, const std::vector<CString>& oldNames);
    void UpdateTab(int i, BOOL bFull);
    void UpdateTabTexts(BOOL bFull);
    void RefreshModeTabs(CWnd* pSender);
    BOOL OnDocumentClose();
    void RedrawTabBar();
    void HideContent(BOOL bHide);
    void SelectTabBarItem(int i);
    CTabBarWnd* GetTabBar() const { return m_pTabBar.get(); }
    // The sync symbol's text beside the tabs of a MultiSync pane.
    CString GetTabPrefix() const { return m_strTabPrefix; }
    CRect GetMaximizeButtonRect() const;

    // The symbol tab i shows, or will take when it is first shown.
    CString GetTabSymbol(int i) const;
    void SetTabSymbol(int i, const CString& strSymbol);

    // The border's outer and inner colour index: a sync group's colour
    // when the main window shows them, else active or not.
    static void GetBorderColors(int nSyncID, BOOL bShowSync, BOOL bActive, BOOL bWarrant, int* pOuter, int* pInner);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override { delete this; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnPaneSymbol(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabClose(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelectModeCommand(UINT nID);
    afx_msg void OnUpdateSelectModeCommand(CCmdUI* pCmdUI);
    afx_msg void OnRecalcCommand();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnRotateNextCommand();
    afx_msg void OnAddTab();
    afx_msg void OnUpdateAddTab(CCmdUI* pCmdUI);
    afx_msg void OnCloseTab();
    afx_msg void OnUpdateCloseTab(CCmdUI* pCmdUI);
    afx_msg void OnShowTabBar();
    afx_msg void OnUpdateShowTabBar(CCmdUI* pCmdUI);
    afx_msg void OnRenameTab();
    afx_msg void OnUpdateRenameTab(CCmdUI* pCmdUI);
    afx_msg void OnOrderTabs();
    afx_msg void OnUpdateOrderTabs(CCmdUI* pCmdUI);
    afx_msg void OnMultiSync();
    afx_msg void OnUpdateMultiSync(CCmdUI* pCmdUI);
    afx_msg void OnRotation();
    afx_msg void OnUpdateRotation(CCmdUI* pCmdUI);
    afx_msg void OnChooseMode();
    afx_msg void OnUpdateChooseMode(CCmdUI* pCmdUI);
    afx_msg void OnModeSettingsWizard(UINT nID);
    afx_msg void OnUpdateSymbolListCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateModeLabel(CCmdUI* pCmdUI);
    // The bars' mode box: choosing an entry gives the tab that mode; the box
    // shows the tab's mode.
    afx_msg void OnModeComboExecute(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnUpdateModeCombo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFontMenu(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFontSizeCommand(CCmdUI* pCmdUI);
    afx_msg void OnCrossLine();
    afx_msg void OnUpdateCrossLine(CCmdUI* pCmdUI);
    afx_msg void OnMaximizeButton();
    afx_msg void OnUpdatePaneSettings(CCmdUI* pCmdUI);
    afx_msg void OnDeleteTools();
    afx_msg void OnUpdateDeleteTools(CCmdUI* pCmdUI);
    afx_msg void OnModeSettingsCommand(UINT nID);
    afx_msg void OnUpdateModeSettingsCommand(CCmdUI* pCmdUI);
    afx_msg void OnColumnCount(UINT nID);
    afx_msg void OnUpdateColumnCount(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // A field of this pane's entry; the default when the page has none.
    template <class T>
    T EntryField(T CPaneLayout::*pField, T defaultValue) const;
    template <class T>
    void SetEntryField(T CPaneLayout::*pField, T value);
    // A new window of the mode as tab child, or NULL.
    CPaneWnd* CreateModeWnd(int nMode, const CRect& rect);
    void DrawBorder(CDC* pDC, const CRect& rc);
    // The settings a mode shown for the first time in the tab starts from.
    CModeData* PrepareModeData(CPaneItem* pItem, int nMode);
    // The old settings' symbol and list into the new; FALSE when the old
    // tab had no settings and there is no page set to ask.
    BOOL CarrySymbolAndList(CModeData* pOld, CModeData* pNew, BOOL bKeepSymbol);
    // The new window takes tab i's place on top, the old one goes.
    void ReplaceWnd(int i, CPaneWnd* pWnd);
    void ActivateNewWnd(CPaneWnd* pWnd);
    // A page that is neither a system page, locked nor rotating, nor this pane.
    BOOL CanEditTabs() const;
    // FALSE when the pane settings command stops at the frame.
    BOOL PassesPaneSettings() const;
    // A pasted item whose tab name another tab has gets a numbered one.
    void GiveUniqueName(CPaneItem* pItem) const;
    // Both lists emptied after a window could not be made.
    BOOL FailItems(const std::vector<CPaneWnd*>& made);

    std::vector<CPaneWnd*> m_wnds;
    // The page layout's; the frame only holds them.
    std::vector<CPaneItem*> m_items;
    std::unique_ptr<CTabBarWnd> m_pTabBar;
    CMUTwoStateBtn m_maximizeBtn;
    CToolTipCtrl m_maximizeTip;
    // Over the content on warrant pages; a text in it is all that prints.
    std::unique_ptr<CMsgWnd> m_pMsgWnd;
    BOOL m_bContentHidden = FALSE;
    // The tab index while the frame belongs to no page.
    int m_nActiveTab = 0;
    CString m_strTabPrefix;
    std::vector<CString> m_tabSymbols;
};
