// A view larger than its window: the window's own scroll bars move over a
// total size, and drawing is offset by the scroll position.
#pragma once

#include "platform/mfc/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;

    CScrollView();

    // Sizes in logical units of nMapMode (MM_TEXT: pixels); sizeDefault means
    // a tenth of the total for a line and of the client for a page.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
        const SIZE& sizeLine = sizeDefault);
    CPoint GetScrollPosition() const;
    CSize GetTotalSize() const;
    void ScrollToPosition(POINT pt);
    // Moves by one scroll-bar action; bDoScroll FALSE only tells whether it would move.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    // Shows the bars the total needs and sets their ranges, pages and positions.
    void UpdateBars();
    CSize ToDevice(SIZE size) const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    int m_nMapMode;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    BOOL m_bInsideUpdate;

    DECLARE_MESSAGE_MAP()
};
