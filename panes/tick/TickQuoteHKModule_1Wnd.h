// The field list of the Hong Kong page: 22 captioned quote fields of the
// page's symbol, one a row, values flush right, with a flat scroll bar when
// the rows do not all fit. Besides plain fields it works out two daily
// averages, a price-to-earnings ratio, the price steps at the bid and the
// ask, the trade count and a turnover with its unit.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/TickNoToolChildWnd.h"

#include <map>
#include <memory>

#define HK_FIELD_ROWS 22
#define HK_FIELD_SCROLL_ID 9687

class CTickQuoteHKModule_1Wnd : public CTickNoToolChildWnd {
    DECLARE_DYNCREATE(CTickQuoteHKModule_1Wnd)
public:
    CTickQuoteHKModule_1Wnd();
    ~CTickQuoteHKModule_1Wnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL IsPaneReady() override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // Keeps the pane's key for the row computations; FALSE without one.
    BOOL IsStockKeyExisted();
    BOOL BuildRows();
    // The row's text and the code its field's getter gave (0 for computed rows).
    int GetRowText(int nRow, CString* pText);
    CString FormatTurnover();
    CString FormatDailyAverage(int nDays);
    CString FormatPriceEarnings();
    CString FormatTickSize(int nField);

    int GetTopRow() const { return m_nTopRow; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    BOOL NeedsScrollBar();
    CFlatScrollbar* GetScrollBar() { return m_pScrollBar.get(); }
    CRect GetTableRect();
    static int GetRowField(int nRow);

protected:
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    void DrawTable(CDC* pDC);
    void UpdateVisibleRows();
    void UpdateScrollBar();

private:
    struct CRowRecord {
        CString strText;
        int nCode = 0;
    };
    CString ComputeRow(int nField, int* pCode);
    void PrepareData();
    void Rebuild();
    int GetRowHeight(CDC* pDC);

    std::map<int, CRowRecord> m_rows;
    std::unique_ptr<CFlatScrollbar> m_pScrollBar;
    int m_nTopRow = 0;
    int m_nVisibleRows = 0;
    CStockKey* m_pKey = NULL;
};
