// Up to four tick sub-windows in one place, one shown at a time, chosen on a
// tab strip along the bottom; the tick pane's notifications go to the shown
// tab, and the drawing tools to the chart module on it.
#pragma once

#include "panes/tick/TickNoToolChildWnd.h"
#include "tools/PaneTabCtrl.h"

#include <array>

#define TAB_CONTAINER_STRIP_ID 9115

class CTabContainerWnd : public CTickNoToolChildWnd {
    DECLARE_DYNCREATE(CTabContainerWnd)
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr int STRIP_HEIGHT = 20;

    CTabContainerWnd();
    ~CTabContainerWnd() override;

    // Set before the first size with room for the strip; a class of NULL
    // or a negative caption leaves the tab out.
    void SetTabClasses(CRuntimeClass* const* ppClasses);
    void SetTabCaptionIDs(const int* pIDs);
    // Only while the strip does not exist yet.
    void SetInitialTab(int nTab);
    int GetCurrentTab() const { return m_nCurTab; }
    CTickChildWnd* GetTabWnd(int nTab) const { return nTab >= 0 && nTab < TAB_COUNT ? m_pTabWnd[nTab] : NULL; }
    CPaneTabCtrl& GetTabCtrl() { return m_tabCtrl; }
    // The first shown tab window that is one of the Hong Kong page's chart
    // modules; NULL for none.
    CTickChildWnd* GetActiveChartModule();

    BOOL IsPaneReady() override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    // The Hong Kong page's repaint tick: every window below repaints itself.
    void OnTickTimer() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTabChange();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnDrawToolSwitch(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsShown(int nTab) const { return m_pTabWnd[nTab] != NULL && m_bTabHidden[nTab] == 0; }
    static BOOL IsChartModule(CWnd* pWnd);
    // The shown tabs' windows in tab order.
    template <typename F> void ForEachShown(F f)
    {
        for (int i = 0; i < TAB_COUNT; ++i)
            if (IsShown(i))
                f(m_pTabWnd[i]);
    }
    void CreateStrip();
    void CreateTabWindows();
    void Layout(const CRect& rcClient);
    void DestroyTabs();
    // The chart module becomes the pane's drawing-tool window, its tools on or off.
    void SetToolModule(CTickChildWnd* pModule, BOOL bOn);

    std::array<CRuntimeClass*, TAB_COUNT> m_pTabClass{};
    std::array<int, TAB_COUNT> m_nTabCaptionID{{-1, -1, -1, -1}};
    std::array<CTickChildWnd*, TAB_COUNT> m_pTabWnd{};
    CPaneTabCtrl m_tabCtrl;
    std::array<int, TAB_COUNT> m_bTabHidden{{0, 1, 1, 1}};
    int m_nCurTab = 0;
};
