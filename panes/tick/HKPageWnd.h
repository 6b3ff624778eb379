// CHKPageWnd: the Hong Kong stock page, a tick pane with its own settings
// and a fixed arrangement of ten sub-windows inside its module view. Of the
// tick pane's keys it takes only Backspace and Space. The module view owns
// it as a member; it never deletes itself.
#pragma once

#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <map>

class CDocument;
class CHKModuleViewWnd;
class CMemDCCache;

#define HK_PAGE_KIND_COUNT 10
#define HK_PAGE_LAYOUT 6
#define HK_PAGE_CYCLE_TIMER 173
#define HK_PAGE_TICK_TIMER 174
// The slots of the two tab containers, counted from 0.
#define HK_PAGE_UPPER_TABS 5
#define HK_PAGE_LOWER_TABS 8

class CHKPageWnd : public CTickPaneWnd {
    DECLARE_DYNCREATE(CHKPageWnd)
public:
    CHKPageWnd();
    ~CHKPageWnd() override;
    CHKPageWnd(const CHKPageWnd&) = delete;
    CHKPageWnd& operator=(const CHKPageWnd&) = delete;

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    int Print(CDC* pDC, int nScale) override;
    CWnd* GetDrawToolWnd() override;
    void SetPaneActive(BOOL bActive) override;
    CTickModeData* GetModeData(int nMode) override;
    CDC* GetBufferDC(int cx, int cy, BOOL bRecreate) override;
    void SetPageModified(int) override {}
    void DrawLayout(CDC* pDC, int nLayout) override;
    CRuntimeClass* GetChildClass(int nKind) override;
    BOOL CreateAllChildWnd() override;
    void ApplyLayout(UINT nLayout) override;
    // Redraws wait while the outer page's splitter moves (a page held by a
    // tick pane's host only).
    BOOL IsSplitterTracking() override { return IsRedrawDeferred(); }
    BOOL IsRedrawDeferred();

    void Dofresh();
    void RelayoutFonts();
    BOOL ChangeSymbol(const CString& strSymbol, BOOL bForce);
    BOOL OpenSymbolLink(const CString& strSymbol, BOOL bGoTo);
    void AddSymbolToList();

    // "count;slot,tab#..." of the tab containers, the module parameter the
    // navigation history keeps.
    CString BuildTabSelections();
    void LoadTabSelections();
    BOOL ParseTabSelections(const CString& strText);
    const std::map<int, int>& GetTabSelections() const { return m_mapTabSel; }

    void SetHostView(CObject* pView);
    CHKModuleViewWnd* GetHostView() const { return m_pHostView; }
    CStockList* GetStockList() const { return m_pStockList; }
    BOOL CreateStockKey(const CString& strSymbol);
    void ReleaseStockKey();
    BOOL CreateStockList();
    CWnd* GetDocumentView();
    CDocument* GetHostDocument();
    CString GetDocumentSymbol();
    // The symbol a page without a host stock opens on: the Hong Kong stock
    // its address carries over from the page it was opened from (after
    // ";PG,"), else the address's own symbol.
    CString GetOpeningSymbol();

    // The ten rectangles of layout 6 for a client of cx by cy with line
    // height h; heights never below 0.
    static void CalcLayoutRects(int cx, int cy, int h, CRect* pRects);
    BOOL CalcLayout(CDC* pDC, const CRect& rcClient);
    // The DC's viewport origin moved by (dx, dy), as printing each window
    // at its place needs.
    static void OffsetOrigin(CDC* pDC, int dx, int dy);

protected:
    void PostNcDestroy() override {}
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnPaint();
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaneSymbol(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Every existing child window of the page, then the view's two strips
    // first when bHeaders.
    template <typename F> void ForEachChild(BOOL bHeaders, F f);
    BOOL IsBenchmarkSymbol(const CString& strSymbol);
    static CMemDCCache& SharedBuffer();

    CTickModeData m_data;
    CHKModuleViewWnd* m_pHostView = NULL;
    CStockList* m_pStockList = NULL;
    // Slot of a tab container -> the tab it opens on.
    std::map<int, int> m_mapTabSel;
};
