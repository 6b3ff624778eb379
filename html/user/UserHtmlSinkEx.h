// The user pane's HTML window on a page whose rule names a warrant page: a
// side bar with a title strip and collapse button over a shortcut bar whose
// items are the page and a panel of the user's symbol lists. A list's
// symbols go to the page's linked panes; collapsing narrows the pane to a
// strip in its page and expanding gives it its width back.
#pragma once

#include "html/user/ShortCutBarTaskPanel.h"
#include "html/user/UserHtmlSink.h"
#include "html/user/UserShortcutBar.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <map>
#include <vector>

class CMUSymbolListMgr;
class CSymbolTableMgr;

class CUserHtmlSinkEx : public CUserHtmlSink {
    DECLARE_DYNCREATE(CUserHtmlSinkEx)
public:
    static constexpr UINT kBarID = 25219;
    static constexpr UINT kPageItem = 25220;
    static constexpr UINT kListItem = 25221;
    static constexpr UINT kCollapseID = 25222;
    static constexpr UINT kListGroup = 1;
    static constexpr int kTitleHeight = 18;
    static constexpr int kStripWidth = 16;

    CUserHtmlSinkEx();

    void PrintContent(CDC* pDC, int nScale) override;
    void MoveHtmlCtrl(int cx, int cy) override;

    // 14 on a monitor up to 1024 pixels wide, else 0 (the default size);
    // 0 without a monitor.
    static int FontSizeForMonitor(int nMonitorWidth);
    // Where an expanded pane goes back to: its earlier rectangle, or a third
    // of a splitter that has become narrower than it.
    static CRect ExpandedRect(const CRect& rcBefore, int nSplitWidth);
    // The symbols of one list that pass the type test, joined by ",".
    CString ListSymbols(const CString& strListID, CStringArray& symbols) const;

    CUserShortcutBar& GetBar() { return m_bar; }
    CShortCutBarTaskPanel& GetTaskPanel() { return m_panel; }
    CMUTwoStateBtn& GetCollapseButton() { return m_button; }
    const CString& GetSentSymbols() const { return m_strSent; }
    BOOL IsCollapsed() const;
    void FillLists();
    void ToggleCollapse();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPanelNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserAction(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCollapse();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateBar();
    BOOL CreatePanel();
    void AddListGroup();
    BOOL InitButtonBitmap();
    void ShowButtonState();
    void DrawTitle(CDC* pDC, const CRect& rcTitle);
    void SendListOf(CXTPTaskPanelGroupItem* pItem);
    BOOL ListsChanged() const;
    BOOL FocusedListChanged();

    CUserShortcutBar m_bar;
    CShortCutBarTaskPanel m_panel;
    CMUTwoStateBtn m_button;
    CToolTipCtrl m_tip;
    CRect m_rcTitle;
    std::vector<MUSymbolListInfo> m_lists;
    std::map<CString, int> m_mapListIndex;
    std::map<CString, int> m_mapSentSymbols;
    CString m_strSent;
    CMUSymbolListMgr* m_pListMgr = nullptr;
    CSymbolTableMgr* m_pTableMgr = nullptr;
    int m_nFontSize = 0;
};
