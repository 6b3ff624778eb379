// A small host window for one vertical flat scroll bar, which fills it: the
// order-queue window keeps one per side and reads the first visible cell row
// from the bar's position.
#pragma once

#include "outside/muUI/FlatScrollbar.h"

class CVSContainer : public CWnd {
    DECLARE_DYNCREATE(CVSContainer)
public:
    CVSContainer();
    ~CVSContainer() override;

    // Before the container is created.
    void SetScrollBarID(UINT nID) { m_nScrollBarID = nID; }
    SCROLLINFO GetScrollInfo() const;
    void SetScrollInfo(SCROLLINFO si);
    virtual void Print(CDC* pDC, int nScale);
    virtual void OnColorSetChange();

    CFlatScrollbar& GetScrollBar() { return m_wndScrollBar; }
    // The position a scroll code leads to from INFO: at least nMin and, as
    // unsigned, at most nMax - nPage + 1.
    static int ScrolledPos(const SCROLLINFO& info, UINT nSBCode);
    // Moves PDC's viewport origin by (DX, DY).
    static void OffsetViewport(CDC* pDC, int dx, int dy);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    CFlatScrollbar m_wndScrollBar;
    UINT m_nScrollBarID = 0;
};
