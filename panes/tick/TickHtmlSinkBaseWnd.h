// The base of the tick pane's HTML information panes. The pane that is
// shown takes the tick pane's one HTML view in as its child, gives it its
// page number and forwards its events to it; a derived pane adds only its
// page number.
#pragma once

#include "panes/tick/TickChildWnd.h"

class CTickHtmlSink;

class CTickHtmlSinkBaseWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHtmlSinkBaseWnd)
public:
    CTickHtmlSinkBaseWnd() = default;
    ~CTickHtmlSinkBaseWnd() override = default;

    CTickHtmlSink* GetHtmlSink() const { return m_pSink; }
    int GetPageType() const { return m_nPageType; }

    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    void SetHtmlSink(CTickHtmlSink* pSink) override;

protected:
    explicit CTickHtmlSinkBaseWnd(int nPageType) : m_nPageType(nPageType) {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnCtrlNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasSinkWindow() const;

    CTickHtmlSink* m_pSink = NULL;
    int m_nPageType = -1;
    BOOL m_bSavedNoFocus = TRUE;
};

// The tick pane of pWnd's owner window becomes the selected pane of its page.
void ActivateTickPaneOf(CWnd* pWnd);
// Whether the HTML information panes can be made; the start-up ends when not.
BOOL CanCreateHtmlPanes();
