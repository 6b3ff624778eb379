// RUVPaneWnd: the time-and-sales pane (mode 5). It shows the symbols of one
// list in one of three views chosen by its settings: the symbol alert table
// for "UIType" 1, else the alert board for "Type" 1, else the marquee. It
// keeps the quote server's trade-alert subscription for the list while a
// board or marquee shows, lays out its title band, the two column-scroll
// buttons and the table's scroll bar, and hands its messages to the view.
#pragma once

#include "panes/PaneWnd.h"

#include <map>
#include <vector>

class CStockListHolder;
class CSymbolAlertListWnd;
class ITSPaneView;
class RUVColumnButton;
class RUVModeData;

// The pane's control ids.
#define RUV_COLUMN_NEXT_ID 8069
#define RUV_COLUMN_PREV_ID 8068
#define RUV_PANE_MENU 9001
#define RUV_ROW_RESET_MESSAGE 0x67D

class RUVPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(RUVPaneWnd)
public:
    // The kind of the view the pane made, kept to delete it as that kind.
    enum ViewKind { VIEW_NONE, VIEW_TABLE, VIEW_ALERT_BOARD, VIEW_MARQUEE };

    RUVPaneWnd() = default;
    ~RUVPaneWnd() override;

    RUVModeData* GetTSModeData();
    // The list holder, the view and the subscription anew from the settings.
    void Rebuild();
    // The view the settings name, replacing the one shown; FALSE without settings.
    BOOL CreateView(RUVModeData* pData);
    void DestroyView();
    // A rebuild with the view's updates held.
    void ResetView();
    // At once when shown, else when next activated.
    void RequestReset();
    // The view's previous answer; 0 without a window.
    BOOL FreezeView(BOOL bFreeze);
    BOOL GetFreezeState() const { return m_bFreeze; }
    CStockListHolder* GetListHolder() const { return m_pListHolder; }
    BOOL IsAlertSubscribed() const { return m_bAlertSubscribed; }
    BOOL IsResetPending() const { return m_bReloadPending; }
    ViewKind GetViewKind() const { return m_nViewKind; }
    ITSPaneView* GetView() const { return m_pView; }
    // The table view; NULL while another view shows.
    CSymbolAlertListWnd* GetAlertList() const;
    // The trade service offers trade alerts (bit 0x10).
    static BOOL IsAlertServiceSupported();
    // A board or marquee holds the list: not the table without the product filter.
    static BOOL UsesListHolder(RUVModeData* pData);

    // The settings' "Column" held to 1..5: the side-by-side lists.
    int GetColumnCount();
    // The table's columns: the fixed ones and the field list.
    int GetFieldColumnCount();
    // "AlertCheckField" for the table, else "CheckField".
    const std::vector<CString>* GetFieldList();
    // 0 without fixed columns, 2 with code and name, 1 with one of them.
    int GetFixedColumnKind();
    int GetFixedColumnCount() { return GetFixedColumnKind(); }
    // 0x80000000 where a column has no code or field.
    int GetColumnCode(int nCol);
    int GetColumnField(int nCol);
    int GetNameField();
    BOOL GetFieldTitle(int nCode, CString& strTitle);
    // -1 leaves range or position as they are; a page of 0 or -1 too.
    void SetScrollRange(int nMin, int nMax, int nPos, int nPage);
    CFont* GetTitleFontRef();
    CFont* GetTitleFont() { return GetTitleFontRef(); }

    void SetLinkSymbol(CString strSymbol) { m_strMenuSymbol = strSymbol; }
    CString GetLinkSymbol() const { return m_strMenuSymbol; }
    void RecalcLayout();
    // Empty without "ShowTitle"; keeps the title link's rectangle.
    CRect CalcTitleRect(const CRect& rcClient);
    CRect GetTitleLinkRect() const { return m_rcTitleLink; }
    void ShowTitleBar();
    void ShowItemMenu(int x, int y, int nIndex);
    void ShowSymbolMenu(int x, int y, int nKind, int nSub, const CString& strSymbol);
    void ShowPaneMenu(int x, int y);
    void SetMenuItemIndex(int nIndex) { m_nMenuItem = nIndex; }
    // The table's mode buttons and commands 9292/9293: 0 arrival order, 1 by symbol.
    void SwitchAlertMode(int nMode);
    // Both buttons off, then on where the table's columns can scroll.
    void UpdateColumnButtons();
    RUVColumnButton* GetColumnButton(BOOL bNext) const { return bNext ? m_pBtnNext : m_pBtnPrev; }
    // The symbol texts collected for an exchange's change, by exchange id.
    const std::map<int, CString>& GetExchChangeTexts() const { return m_mapExchChangeText; }
    // Non-zero when something changed; the current settings take the new ones.
    BOOL ApplySettings(RUVModeData* pCur, RUVModeData* pNew);
    virtual void ReapplyView();

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    void ApplyModeData(CModeData* pData) override;
    void RedrawIfDirty(BOOL) override {}
    CString GetPaneTitle(BOOL bFull) override;
    void SetPaneActive(BOOL bActive) override;

    // The list's name by its code text's type and code.
    static CString GetListName(int nType, const CString& strCode);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuSymbolListChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMUSNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMuRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetRows(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleTitle();
    afx_msg void OnUpdateToggleTitle(CCmdUI* pCmdUI);
    afx_msg void OnColumns(UINT nID);
    afx_msg void OnUpdateColumns(CCmdUI* pCmdUI);
    afx_msg void OnMarqueeSpeed(UINT nID);
    afx_msg void OnUpdateMarqueeSpeed(CCmdUI* pCmdUI);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnUpdatePaneSettings(CCmdUI* pCmdUI);
    afx_msg void OnPaneSettings();
    afx_msg void OnAddSymbol();
    afx_msg void OnPageCommand();
    afx_msg void OnSortField(UINT nID);
    afx_msg void OnAddSymbolsToGroup();
    afx_msg void OnNextColumn();
    afx_msg void OnPrevColumn();
    afx_msg void OnAutoSizeColumns();
    afx_msg void OnTableControl();
    DECLARE_MESSAGE_MAP()

private:
    // The table's rows: its count - 1 and the rows a page shows; 0 for another view.
    int GetLastRowIndex();
    int GetVisibleRowCount();
    BOOL HasMoreRows(int cy);
    BOOL NeedsColumnButtons(int cx);
    void ScrollColumnsBy(int nMode, int nCommand);
    void DropListHolder();
    void Subscribe();
    void Unsubscribe();
    // Kind 36: whether a symbol of the list is in the text.
    BOOL ListMeetsText(const CString& strText);
    // The row reset of 0x67D and the title link.
    void ResetRows();
    // Tracks the menu with the view held, unless the pane goes meanwhile.
    UINT TrackMenu(CMenu* pMenu, UINT nFlags, int x, int y);

    ITSPaneView* m_pView = nullptr;
    ViewKind m_nViewKind = VIEW_NONE;
    CString m_strMenuSymbol;
    CStockListHolder* m_pListHolder = nullptr;
    BOOL m_bFreeze = FALSE;
    int m_nMenuItem = -1;
    RUVColumnButton* m_pBtnNext = nullptr;
    RUVColumnButton* m_pBtnPrev = nullptr;
    std::map<int, CString> m_mapExchChangeText;
    CRect m_rcTitleLink;
    BYTE m_bAlertSubscribed = FALSE;
    BOOL m_bTrackingLeave = FALSE;
};
