// Kind 30 of the tick pane's sub-windows: the best bid/ask ladder. A header
// row of the totals and the two price captions, then one row a level of bid
// volume, bid price, ask price and ask volume; on a wide window two volume
// bars join the table. A double-click hands a value to the trade pane.
#pragma once

#include "panes/tick/TickChildWnd.h"

#include <utility>
#include <vector>

#define TICK_KIND_TICKBESTBUYSELLWND 30

class CStockAttr;

class CTickBestBuySellWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBestBuySellWnd)
public:
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    virtual void CalcLevelHeaderWidths(CDC* pDC);
    virtual void DrawBody(CDC* pDC, CRect rc, CRect rcClip);
    virtual void DrawStockLadder(CDC* pDC, CRect rc, CStockAttr* pAttr);
    virtual void DrawType16Ladder(CDC* pDC, CRect rc, CStockAttr* pAttr);
    virtual void DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign, UINT nFormat,
                                BOOL bMark);
    virtual void DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign);
    // Kind 1 for symbol types 1, 6, 9 and 12, 2 for 16, else 0; FALSE without attributes.
    virtual BOOL GetDrawKind(CStockAttr* pAttr, int* pKind);
    virtual CString GetFieldTitle(int nField);
    // The value text of a field into *pText and its raw value back.
    virtual long FormatFieldValue(int nField, CString* pText);

    void ResetUpperWidths();
    void ResetLowerWidths();
    void CalcLevelColumnWidths(CDC* pDC);
    void CalcLevelPriceWidths(CDC* pDC);
    void CalcLevelBarWidths(CDC* pDC);
    int FitUpperColumns(CRect rc, int* pGap);
    int FitLowerColumns(CRect rc, int* pGap);
    BOOL DistributeWidths(int nTotal, int* pWidths, int nCount);
    void DrawLevelsNoBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows);
    void DrawLevelsWithBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows);
    // FALSE for symbol types 5, 20 to 25 and 28.
    BOOL IsLadderSymbol(CStockAttr* pAttr);
    // 5 for types 2, 3, 4, 11 and 15, 9 for 12 and 27, else -1.
    int GetTickSeriesOfType();
    // The largest level volume, 0 when none is positive.
    long GetMaxLevelVolume();
    std::pair<BOOL, int> HitTestField(CPoint pt) const;
    BOOL IsNotifyForSymbol(int nKind, void* pData, int nSeries);

    const int* GetUpperWidths() const { return m_anUpperWidth; }
    const int* GetLowerWidths() const { return m_anLowerWidth; }
    const std::vector<std::pair<CRect, int>>& GetFieldAreas() const { return m_arrFieldArea; }
    // A figure as the last paint drew it: its cell, and whether it was whole.
    struct CDrawnFigure {
        CString strText;
        CRect rcCell;
        BOOL bWhole;
    };
    const std::vector<CDrawnFigure>& GetDrawnFigures() const { return m_arrFigure; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // Draws with bars when both are wide enough and some level has volume.
    void DrawLadderTable(CDC* pDC, CRect rc, int nRows);
    void Redraw();
    // The cell's text flush right (or left), fitted to the cell: wider than
    // it, in the largest smaller size that holds it.
    void DrawCellText(CDC* pDC, CString strText, CRect rcCell, UINT nAlign, CFont* pFont, int nField);
    // The totals' text as drawn: formatted with the multiplier, or the key's own text.
    BOOL FormatScaledText(int nField, long nRaw, CString* pText);
    // *pPen made the tables' solid one-pixel pen in the rise colour, or NULL without colours.
    CPen* MakeTablePen(CPen* pPen);

    int m_anUpperWidth[4] = {};
    int m_anLowerWidth[6] = {};
    std::vector<std::pair<CRect, int>> m_arrFieldArea;
    std::vector<CDrawnFigure> m_arrFigure;
    std::pair<long, long> m_LastQuote {static_cast<long>(static_cast<int>(0x80000000)),
                                       static_cast<long>(static_cast<int>(0x80000000))};
};
