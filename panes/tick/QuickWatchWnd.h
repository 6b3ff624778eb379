// A tick sub-window showing the pane's symbol at a glance: its attribute
// page (data block 15) filling the window. It has no kind number; a page
// names it as the tick pane's hosted class.
#pragma once

#include "panes/tick/TickBaseAttrHtmlWnd.h"
#include "panes/tick/TickChildWnd.h"

#define QUICKWATCH_CHILD_ID 7542

class CQuickWatchWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CQuickWatchWnd)
public:
    void OnSymbolChange() override;
    // Kinds 1, 2 and 8 of the pane's symbol read the page again.
    void OnZNDataNotify(int nKind, void* pData, BOOL bForSymbol) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    CTickBaseAttrHtmlWnd& GetPage() { return m_wndPage; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CTickBaseAttrHtmlWnd m_wndPage;
};
