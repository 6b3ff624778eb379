// Kind 37 of the tick pane's sub-windows: an index's deal volume and count
// by market and trading period, side by side, with the quote field that
// sums the same trades; a notice for other symbols. The bid/ask table's
// loading and value rules, without its band.
#pragma once

#include "panes/tick/TickBATableWnd.h"

#define TICK_KIND_TICKMATCHSTATISTICSWND 37
// The quote-field column and the columns of fields 97 and 98.
#define MATCH_COLUMN_QUOTE 63550
#define MATCH_COLUMN_VOLUME 63551
#define MATCH_COLUMN_COUNT 63552

class CTickMatchStatisticsWnd : public CTickBATableWnd {
    DECLARE_DYNCREATE(CTickMatchStatisticsWnd)
public:
    CTickMatchStatisticsWnd();

    void DrawContent(CDC* pDC) override;
    void Print(CDC* pDC, int nScale) override;
    BOOL IsSymbolSupported() override;

    void DrawMatchStats(CDC* pDC, CRect rc);
    void DrawMatchCell(CDC* pDC, CRect rcCell, CRect rcClip, int nColumnId, int nRow, int nAlign);
    long long GetMatchValue(int nColumnId, int nRow, CString* pText);
    int CalcMatchColumnWidth(CDC* pDC, int nColumnId);
    void CalcMatchLayout(CDC* pDC, const CRect& rc);
    void DrawMatchNotice(CDC* pDC, CRect rc);
    // Rows below the header: one per market and period, one more for the exchange's own.
    int GetMatchRows();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
