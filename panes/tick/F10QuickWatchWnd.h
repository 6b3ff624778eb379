// Kind 27 of the tick pane's sub-windows: the company profile of the pane's
// symbol, an embedded F10 view filling the window.
#pragma once

#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickF10ProfileView.h"

#define TICK_KIND_F10QUICKWATCHWND 27
#define F10QUICKWATCH_CHILD_ID 7542

class CF10QuickWatchWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CF10QuickWatchWnd)
public:
    // The page loads again only for another symbol.
    void OnSymbolChange() override;
    void OnZNDataNotify(int, void*, BOOL) override {}
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    // Hidden, the page takes no focus.
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    CTickF10ProfileView& GetView() { return m_view; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    CTickF10ProfileView m_view;
};
