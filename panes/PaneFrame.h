// A pane of a page: one tab per pane item of its pane entry. Until the pane
// windows of the modes exist the frame stands in for the window of its
// active tab: it takes that tab's symbol and draws the tab's mode.
#pragma once

#include "pages/layout/PaneEntry.h"
#include "platform/mfc.h"

#include <vector>

class CPageViewWnd;

// A symbol text for a pane (wParam: LPCTSTR).
#define WM_PANE_SYMBOL 0x601

class CPaneFrame : public CWnd {
    DECLARE_DYNCREATE(CPaneFrame)
public:
    CPaneFrame() = default;

    int GetTabCount() const { return m_pItems != NULL ? static_cast<int>(m_pItems->GetSize()) : 0; }
    CPaneItem* GetItem(int nTab) const;
    CPaneItem* GetActiveItem() const { return GetItem(m_nActiveTab); }
    int GetActiveTab() const { return m_nActiveTab; }
    void SetActiveTab(int nTab);
    // The window that shows the active tab.
    CWnd* GetActivePaneWnd() { return m_hWnd != NULL ? this : NULL; }

    // The symbol tab nTab shows or will show when it is first built.
    CString GetTabSymbol(int nTab) const;
    void SetTabSymbol(int nTab, const CString& strSymbol);

    BOOL IsFrameActive() const { return m_bActive; }
    void SetFrameActive(BOOL bActive);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnPaneSymbol(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    // The page view that holds this pane, through its split window.
    CPageViewWnd* GetPageView() const;

    // The page layout's; the frame only reads it.
    CPaneItemArray* m_pItems = NULL;
    int m_nActiveTab = 0;
    BOOL m_bActive = FALSE;
    std::vector<CString> m_tabSymbols;
};
