// The tick pane (mode 1): one symbol through up to three of 46 kinds of
// sub-windows placed by one of five layouts, a title line, a tab strip for
// the free slot and a strip of the symbol's groups. Quotes reach it from the
// quote hub and go on to the shown sub-windows.
#pragma once

#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/PaneWnd.h"
#include "panes/tick/TickHtmlSink.h"
#include "panes/tick/TickTabCtrl.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CCheckSymbolList;
class CColorSet;
class CFontRef;
class CShortcutCodeMap;
class CStockAttr;
class CStockKey;
class CStockList;
class CTickChildWnd;
class CTickModeData;
class CToolPaneBase;

#define TICK_KIND_COUNT 46
// The child index of the sub-window the page names by class.
#define TICK_CHILD_HOSTED TICK_KIND_COUNT
#define TICK_LAYOUT_SLOTS 8
#define TICK_SHOW_KIND_FIRST 7516
#define TICK_SHOW_KIND_LAST 7561
#define TICK_HTML_SINK_ID 7544
#define TICK_GROUP_ICON_ID 8987
#define TICK_SETTINGS_ID 6115
#define TICK_ADD_TO_LIST_ID 6118
#define TICK_ADD_TO_DEFAULT_LIST_ID 6123
#define TICK_BENCHMARK_SETTINGS_ID 7511
#define WM_DRAWTOOL_MODE 0x603
#define WM_TICK_LOGIN_COMMAND 0x607
#define WM_PAGE_FORCE_SYMBOL 0x608

#define TICK_TOGGLE_TITLE_ID 7502
#define TICK_INDICATOR_SETTINGS_ID 7512
#define TICK_SYMBOL_INPUT_ID 7513
#define TICK_PREV_SYMBOL_ID 6204
#define TICK_NEXT_SYMBOL_ID 6205
#define TICK_FONT_LARGER_ID 6105
#define TICK_FONT_DEFAULT_ID 6107
#define TICK_YSCALE_FIRST 7591
#define TICK_YSCALE_LAST 7595
#define TICK_PANE_MENU 7510
#define TICK_GROUP_ITEM_LAST 100
#define TICK_OPEN_TRADE_ID 6121

// One tag of the group strip: a group the symbol belongs to, shown by the
// name of its first item.
struct CGroupTag {
    using CItem = std::pair<CString, CString>;
    CGroupTag() = default;
    CGroupTag(const CGroupTag& other) = default;
    CGroupTag& operator=(CGroupTag other)
    {
        Swap(other);
        return *this;
    }
    void Swap(CGroupTag& other);
    // Same code, place and numbering, and the item codes agree as far as
    // both go; never for tags without items.
    BOOL IsSame(const CGroupTag& other) const;

    // The last item's number over all tags in order from 0; -1 for a first
    // tag without items.
    int nLastItem = -1;
    BYTE bFits = 0;
    BYTE bHover = 0;
    CRect rect;
    // "parent:item" for an item split out of its group.
    CString strCode;
    CString strName;
    // (code, name)
    std::vector<CItem> items;
};

class CTickPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CTickPaneWnd)
public:
    CTickPaneWnd();
    ~CTickPaneWnd() override;

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void SetPaneActive(BOOL bActive) override;
    void RedrawIfDirty(BOOL bDefer) override;
    void OnShowView(BOOL bShow) override;
    CWnd* GetDrawToolWnd() override;
    void EnableDrawTool(BOOL bEnable) override;
    int Print(CDC* pDC, int nScale) override;
    void ApplyModeData(CModeData* pData) override;
    // Takes what the sheet's copy changed into the pane's settings and lays
    // out, refreshes and restarts what that touches; TRUE.
    BOOL ApplyTickModeData(CTickModeData* pCur, CTickModeData* pNew);
    // Kind and symbol rotation at the settings' periods.
    void StartKindRotation();
    void StartSymbolRotation();
    // "name kind" with bFull, the kind alone without: the free slot's kind
    // in layout 1, the chart's name in the others.
    CString GetPaneTitle(BOOL bFull) override;
    // The key's read ID, else its ID; FALSE without a key.
    BOOL GetActiveSymbolID(CString* pID) override;
    // FALSE only for a locked symbol other than *pSymbol.
    BOOL AcceptSymbol(CString* pSymbol) override;
    CObject* GetActiveSymbolList() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void PrintPane(CDC* pDC, int nScale);
    virtual BOOL IsSplitterTracking();
    // IsSplitterTracking, asked once per quote notification and shared by
    // the sub-windows that notification reaches.
    BOOL IsTrackingForRedraw();
    // Repaints from quotes are paced to one a frame: inside a notification,
    // while a frame runs, a window's new area is held (TRUE) until the
    // frame's end; the first notification after a quiet frame lets what it
    // held go as it ends.
    BOOL HoldForFrame();
    // Lets the held areas go when no frame runs yet, and starts one.
    void EndNotifyFrame();
    virtual CTickModeData* GetModeData(int nMode);
    virtual CDC* GetBufferDC(int cx, int cy, BOOL bFlag);
    virtual void SyncDealToChildren(int nValue);
    virtual void SetPageModified(int nLevel);
    virtual void DrawLayout(CDC* pDC, int nLayout);
    virtual CRuntimeClass* GetChildClass(int nIndex);
    virtual BOOL CreateAllChildWnd();
    virtual void LoadBenchmark(CTickModeData* pData, CStockKey* pKey, BOOL bReload);
    // The hub's list for the key, keeping the marks stored for the symbol
    // (bReload or an empty list) or those pList shows; stored again, so an
    // empty list drops the stored one. FALSE, with pList emptied and the
    // store untouched, while the hub has neither a list nor the key's quote.
    BOOL LoadBenchmarkList(CCheckSymbolList* pList, CStockKey* pKey, BOOL bReload);
    // The benchmark selection kept for the symbol in its key's store.
    static BOOL SaveBenchmarkSel(CStockKey* pKey, int nSel);
    static BOOL LoadBenchmarkSel(CStockKey* pKey, int* pSel);
    virtual void ApplyLayout(UINT nLayout);
    // The sub-window of the settings' class, made once per class; NULL when
    // the class is none of the tick sub-windows or does not apply to the symbol.
    CTickChildWnd* PrepareHostedChild(CTickModeData* pData);
    virtual BOOL IsToolChildActive(CToolPaneBase* pChild);

    CStockKey* GetStockKey() const { return m_pStockKey; }
    CTickChildWnd* GetChild(int nIndex) const;
    // The sub-window index in a layout slot, -1 for an empty slot.
    int GetLayoutChild(int nSlot) const;
    BOOL InitTickPaneStockKey(BOOL bReattachTool);
    BOOL LoadSymbolList();

    // Layouts.
    CRect GetTitleRect(int nLayout, BOOL bSymbolText);
    int GetTitleHeight(CDC* pDC);
    static int GetFreeSlot(CTickModeData* pData);
    BOOL SetSubchartKind(int nKind);
    // Kind nKind in the current layout's sub-chart place, the settings kept.
    void ShowSubchart(int nKind);
    CString GetSubWindowTitle();
    CRect GetCachedTitleRect() const { return m_rcTitle; }
    // Two windows sharing nStart to nEnd along one axis, measured as nExtent,
    // wanting nFirst and nSecond: where the first ends and the second starts.
    static void SplitExtent(int nStart, int nEnd, int nExtent, int nFirst, int nSecond, int nGap, int nShare,
        int* pFirstEnd, int* pSecondStart);
    BOOL IsKindChosen() const { return m_bKindChosen; }

    // Tabs, entitlement and rotation.
    int GetPaneKindCount() const { return static_cast<int>(m_arrPaneKinds.GetSize()); }
    // i itself when out of range.
    UINT GetPaneKindAt(int i) const;
    // -1 when the kind is not offered.
    int IndexOfPaneKind(int nKind) const;
    // The first offered kind, else the layout's own.
    int DefaultKindForLayout(int nLayout) const;
    const CUIntArray& GetPaneKinds() const { return m_arrPaneKinds; }
    const CUIntArray& GetRotateKinds() const { return m_arrRotateKinds; }
    void RefreshTabs();
    // The kinds offered for the free slot: the configured ones less the
    // layout's fixed kinds, those the user's rights withhold and those whose
    // sub-window is not available; else the layout's one default kind.
    void BuildPaneKinds();
    // The main window's configured kinds for the key's symbol type and sub
    // type, else its default list; FALSE without a main window or a text.
    virtual BOOL GetPaneKindList(CString& strKinds);
    BOOL GetTabKind(int nTab, UINT* pKind);
    // The kind the free slot shows for nKind: nKind when offered, else the
    // layout's default, a fundamentals board in place of real-time data the
    // user may not see on exchange 7.
    int ResolveSubchart(int nKind, int nLayout);
    // Kinds 3, 4, 5, 7, 21 and 30 show tick-by-tick real-time data.
    static BOOL IsRealtimeFreeKind(UINT nKind);
    // Whether the user value strKey, a comma-separated list, names nExch.
    static BOOL IsExchInUserList(int nExch, CString strKey);
    // in less the real-time kinds for a Hong Kong symbol without real-time
    // rights; nothing for a symbol the hub does not authorise.
    virtual void FilterByRealtimeRights(int nExch, CUIntArray& out, const CUIntArray& in);
    // Moves the free slot to a kind the user may see.
    void CheckRealtimeRights();
    // The strip's 18 pixels cut from the top (alignment 1) or the bottom (2)
    // of rc; empty for any other alignment.
    static CRect TakeTabStripRect(CRect& rc, CTickModeData* pData);
    void SetTabStripPicture(CTickModeData* pData);
    void InvalidateFreeSlot();
    void ClearTabMark(BOOL bRedraw);
    void InvalidateTabStrip();
    // Keyboard type 1: keypad * steps forward; type 0: space forward, back
    // space backward. FALSE for other keys.
    BOOL StepTab(UINT nKey);
    // Timer 1: the rotation list's entry after the shown kind.
    void RotateToNextKind();
    void CopyRotateKinds() { m_arrRotateKinds.Copy(m_arrPaneKinds); }
    static BOOL RemoveKind(CUIntArray* pKinds, UINT nKind);
    static int IndexOfKind(CUIntArray* pKinds, UINT nKind);
    // Kind 1 in layouts 2 to 5 and kind 2 in layouts 4 and 5 have their slots.
    BOOL IsFixedKindOfLayout(UINT nKind);
    BOOL IsRotatingKinds() const { return m_bRotateKinds; }
    CTickTabCtrl* GetTabCtrl() { return &m_wndTab; }

    // Symbol and list changes. TRUE when the pane shows strSymbol after,
    // FALSE without settings or for a locked symbol not forced; the same
    // symbol reloads only with bAlways, or forced outside a list of codes.
    BOOL ChangeSymbol(const CString& strSymbol, BOOL bForce, BOOL bAlways);
    // The entry after (bNext) or before strCurrent in pList, wrapping; the
    // first entry when strCurrent is not in it, strCurrent for no entries.
    static CString GetNeighbourSymbol(CStockList* pList, CString strCurrent, BOOL bNext);
    BOOL GetSymbolText(CString& strText);
    // Link command 51 of the main window, with the symbol's link text.
    void PostSymbolLink(CStockAttr* pAttr, CObject* pList);
    void StepSymbol(UINT nCmd, BOOL bBroadcast);
    void SendSymbolToPage(const CString* pSymbol, BOOL bToMainWindow, BOOL bToSyncGroup);
    // A symbol picked in a sub-window: a double click opens it in the main
    // window, a click with bLink goes to the page and the pane's link group.
    void SelectChildSymbol(const CString& strSymbol, BOOL bDblClick, BOOL bLink);
    // The pane's frame becomes the selected frame of its page.
    void ActivatePaneFrame() { ActivateFrame(); }
    // The symbol the next context-menu command works on (6118: add to a list).
    void SetMenuSymbol(const CString& strSymbol) { m_strMenuSymbol = strSymbol; }
    // A symbol picked in a sub-window to the page: recorded, then with
    // bDouble to the main window's active view, else with bFlag to the
    // pane's sync group.
    void LinkSymbol(const CString& strSymbol, BOOL bDouble, BOOL bFlag);
    CString GetMenuSymbol() const { return m_strMenuSymbol; }

    // Keys, groups and title.
    BOOL OnSubWndChar(UINT nChar);
    BOOL WantKeyMessage(MSG* pMsg) override;
    // The hot keys of keyboard type 1.
    BOOL OnHotKey(UINT nKey, int* pHandled) override;
    // 2 or 3 shown slots as they are; else 0 for a chart in slot 0, 1 for
    // a board or a table.
    int CountShownWindows();
    BOOL ExecuteCommandText(CString* pText) override;
    BOOL ExecuteShortcutCode(const CString& strCode);
    static BOOL IsModuleSymbol(int nType, int nSubType);
    // The run-time single-window layout, on and off (Ctrl+Up).
    void ToggleSingleLayout();
    static BOOL KindListsDiffer(const CUIntArray& a, const CUIntArray& b);
    // The indicator made valid for the key's symbol type, kept for the type.
    BOOL ValidateIndicator(CTickModeData* pData, CStockKey* pKey);
    BOOL CanShowIndicator();
    BOOL SetYScale(int nScale);
    // The pane menu less the kinds the pane does not offer, with the
    // percent scale's item.
    void FillPaneMenu(CMenu* pMenu);
    void TrackTitleHover(CPoint point);

    // Group strip.
    void LoadGroupInfo();
    void LayoutGroupStrip(CDC* pDC, CRect* pArea);
    void HideGroupStrip();
    int GetGroupStripHeight(CDC* pDC);
    void LayoutGroupTags(CDC* pDC, CRect rcArea);
    void PlaceGroupIconButton(CRect rc);
    void DrawGroupTags(CDC* pDC);
    void DrawGroupFrame(CDC* pDC);
    BOOL HitTestGroupTag(CPoint point, CString& strGroup, CString& strItem);
    void TrackGroupTagHover(CPoint point);
    virtual void OpenGroupPage(CString strGroup, CString strItem);
    const std::vector<CGroupTag>& GetGroupTags() const { return m_vecGroupTags; }
    CRect GetGroupStripRect() const { return m_rcGroupStrip; }
    CWnd* GetGroupIconButton() { return &m_btnGroupIcon; }
    void DrawTitle(CDC* pDC, CRect rcTitle);
    // The settings' symbol ID alone, in the symbol's colour.
    void DrawTitleNoKey(CDC* pDC, CRect rcTitle, CRect rcClip);
    // Badge, name, alert mark and, with bFields, the quote fields that fit.
    void DrawTitleContent(CDC* pDC, CStockKey* pKey, CRect* prcTitle, CRect* prcClip, BOOL bFields);
    // One quote field drawn from rc.left (or only measured): its width.
    virtual int DrawTitleField(CDC* pDC, CFontRef* pDigitFont, CFontRef* pTextFont, CRect rc, CRect* prcBounds,
        BOOL bMeasureOnly, int nField);
    // The trading-state badge; prc's left moves past it.
    void DrawStateBadge(CDC* pDC, CRect* prc);
    // The symbol alert mark's square after the name; its room is kept
    // whether a mark shows or not.
    void DrawAlertMark(CDC* pDC, CFont* pFont, CRect* prcText, int nRight, const CString& strSymbol, int nGap);
    // A colour slot of the title; outside a main window white on black.
    static COLORREF TitleColor(CColorSet* pColors, int nSlot);
    CRect GetTitleIconRect() const { return m_rcTitleIcon; }
    CRect GetAlertMarkRect() const { return m_alertMark.m_rect; }
    BOOL IsTitleHover() const { return m_bTitleHover; }

    // Drawing tools.
    void SetActiveToolChild(CToolPaneBase* pChild);
    void OnToolChildShow(CWnd* pChild, BOOL bShow);
    BOOL IsToolKind(int nIndex);
    CToolPaneBase* GetActiveToolChild() const { return m_pActiveToolChild; }
    static void ActivatePaneForMenu(CWnd* pPane);

    void SendToChildren(UINT nMsg, WPARAM wParam, LPARAM lParam);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActiveSymbolChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSyncSymbol(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMUActiveSymbolListChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowKind(UINT nID);
    afx_msg void OnUpdateShowKind(CCmdUI* pCmdUI);
    afx_msg void OnTabSelChange();
    afx_msg void OnTabRotate();
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnToggleTitle();
    afx_msg void OnUpdateToggleTitle(CCmdUI* pCmdUI);
    afx_msg void OnIndicatorSettings();
    afx_msg void OnUpdateIndicatorSettings(CCmdUI* pCmdUI);
    afx_msg void OnSymbolInput();
    afx_msg void OnUpdateSymbolInput(CCmdUI* pCmdUI);
    afx_msg void OnStepSymbol(UINT nID);
    afx_msg void OnUpdateStepSymbol(CCmdUI* pCmdUI);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnYScale(UINT nID);
    afx_msg void OnUpdateYScale(CCmdUI* pCmdUI);
    afx_msg void OnGroupItemCommand(UINT nID);
    afx_msg void OnGroupIconMenu();
    afx_msg void OnOpenTradeCommand();
    afx_msg void OnPaneSettings();
    afx_msg void OnAddToSymbolList();
    afx_msg void OnUpdateAddToSymbolList(CCmdUI* pCmdUI);
    afx_msg void OnBenchmarkSettings();
    afx_msg void OnUpdateBenchmarkSettings(CCmdUI* pCmdUI);
    void CustomizeContextMenu(CMenu* pMenu) override;
    DECLARE_MESSAGE_MAP()

    // The pane's symbol, held by its own key pool.
    CStockkeyPoolMgr m_keyPool;
    CStockKey* m_pStockKey = NULL;
    BOOL m_bBenchmarkPending = FALSE;

    // Loading the group strip.
    void ClearGroupTags();
    void AddGroupTag(const char* pRecord);
    void AddGroupItem(const CString& strParent, const char* pRecord);
    BOOL FindGroupItemPos(const CString& strParent, const CString& strItem, const std::vector<CGroupTag::CItem>& items,
        int* pPlace);
    void SortGroupItems();
    void OrderGroupTags();
    void ReorderGroupTags(const std::vector<CString>& entries);
    void SplitOutPreferredItems(const std::vector<CString>& entries);
    BOOL IsGroupKnown(const CString& strCode) const;
    void NumberGroupItems();
    // The tag order of the symbol's exchange; empty for an exchange without one.
    CString GetGroupTagOrder();

private:
    static const UINT kFrameTimer = 3;

    void Reinitialise();
    // Loads the lists the hub lacked at the last load, once it has them.
    void RetryBenchmark(CTickModeData* pData);
    // The first slot's chart takes the lists again.
    void RedrawBenchmark();
    void CacheTitleRect();
    // Invalidates, or only marks the pane while the page's splitter moves.
    void Repaint(const CRect* pRect);
    void OnFrameTimer();
    // Invalidates what the pane and its sub-windows hold.
    void ReleaseFrame();
    BOOL IsShownSlot(int nSlot) const;
    void StoreIndicator(CStockKey* pKey, int nInd);
    // The shown charts take the pane's chart settings again, and with
    // bBenchmark their benchmark lines.
    void RefreshCharts(BOOL bBenchmark);
    // The strip placed under the title when it has tags to show, else hidden.
    void PlaceGroupStrip(CDC* pDC, CRect& rc);
    void InvalidateChart();
    void ShowTabStripFor(CTickModeData* pData);
    // Every shown sub-window hears of new fonts; a chart not with bSkipChart.
    void NotifyFontChange(BOOL bSkipChart);
    void ForShownChildren(const std::function<void(CTickChildWnd*)>& visit);
    void HideSlotWindow(int nSlot);
    void ShowSlotWindow(int nSlot);
    void MoveSlotWindow(int nSlot, const CRect& rc);
    // Cuts the tab strip's rectangle from rcFrom; FALSE when it is not placed.
    BOOL PlaceTabStrip(CRect& rcFrom, CRect& rcTab);
    void FinishArrangement(const CRect* pRects, const CRect& rcTab, BOOL bTabPlaced);
    void ShowTabStripAsSet();
    BOOL IsTabStripPlaced();
    void ApplyTitle(CRect& rc, int nTitleHeight);
    void ReleaseSymbolList();
    BOOL NamesPaneSymbol(const void* pRecord, const CString& strID, const CString& strReadID) const;

    CTickTabCtrl m_wndTab;
    CUIntArray m_arrPaneKinds;
    CUIntArray m_arrRotateKinds;
    int m_nLayoutChild[TICK_LAYOUT_SLOTS];
    CTickChildWnd* m_pChild[TICK_KIND_COUNT + 1];
    CToolPaneBase* m_pActiveToolChild = NULL;
    CStockList* m_pSymbolList = NULL;
    BOOL m_bTitleHover = FALSE;
    CString m_strMenuSymbol;
    BOOL m_bRotateKinds = FALSE;
    BOOL m_bSymbolRotate = FALSE;
    BOOL m_bUiBusy = FALSE;
    std::unique_ptr<CShortcutCodeMap> m_pShortcutMap;
    CTickHtmlSink m_wndHtmlSink;
    CMUIconButton m_btnGroupIcon;
    CImageList m_imgGroupIcon[2];
    std::vector<CGroupTag> m_vecGroupTags;
    std::map<CString, int> m_mapGroupIndex;
    CRect m_rcGroupStrip;
    CString m_strPoolSymbol;
    CRect m_rcTitle;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CRect m_rcTitleIcon;
    CSymbolAlertMark m_alertMark;
    BOOL m_bTrackingLeave = FALSE;
    BYTE m_bKindChosen = FALSE;
    // kNotNotifying outside a notification, kTrackingUnknown until it is asked.
    int m_nNotifyTracking = -2;
    BOOL m_bFrameRunning = FALSE;
    BOOL m_bFrameHeld = FALSE;
    CRect m_rcHeld;
};
