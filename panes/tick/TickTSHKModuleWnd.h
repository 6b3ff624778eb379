// The time and sales of the Hong Kong page: the trades of the page's symbol
// under a title line of a caption and the symbol's status letters, in
// compact columns measured on sample values, with hours-and-minutes times
// and the frame of the Hong Kong modules. The page's fast tick repaints it.
#pragma once

#include "panes/tick/RUVBaseWnd.h"

class CTickTSHKModuleWnd : public RUVBaseWnd {
    DECLARE_DYNCREATE(CTickTSHKModuleWnd)
public:
    CTickTSHKModuleWnd();

    void DrawContent(CDC* pDC) override;
    void Print(CDC* pDC, int nScale) override;
    // The page paces its repaints: new data never waits for a frame.
    BOOL IsRedrawDeferred() override { return FALSE; }
    CRect GetHeaderRect(CDC* pDC, BOOL bReserve) override;
    CRect GetScrollBarRect() override;
    CRect GetBodyRect(CDC* pDC, BOOL bReserve) override;
    CString GetColumnTitle(int nColumnId) override;
    int GetRowFieldString(int nRow, int nField, CString& strText, int nOption) override;
    void DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
        int nFirstRow, int nLastRow, int nGap) override;
    BOOL IsTickUpdated(int nSeries) override;
    int GetColumnGap(CRect rcHeader, CRect rcBody, int nColumns) override;

    // Every tick of the page's fast timer.
    void Repaint();

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnToolDataChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
