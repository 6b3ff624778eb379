// The order/cancel ranking: two lists of ten ranked shares the quote server
// publishes as rank codes ("0", the family digit, the exchange letter of the
// selector's choice, the list letter, ".SH"), with a rank number, the share
// and its ranking value. A share's name links its symbol to the page and
// opens its menu.
#pragma once

#include "panes/level2/RankBase.h"

#include <initializer_list>
#include <vector>

#define ORDERCANCEL_ROWS 10
// The column kinds: the rank number, the share, tick fields as text.
#define RANKCOL_NUMBER 3
#define RANKCOL_SYMBOL 2
#define RANKCOL_CODE 1
#define RANKCOL_VALUE 51

class CAccOrderCancelRank : public CRankBase {
    DECLARE_DYNCREATE(CAccOrderCancelRank)
public:
    CAccOrderCancelRank();
    ~CAccOrderCancelRank() override;

    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnRefresh() override;
    void AcquireKeys() override;
    BOOL PollKeys() override;
    void FillRows() override;
    CWidths MeasureBodyWidths(int nPart) override;
    CString GetColumnTitle(int nKind, int nPart) override;
    CString GetTitleText(int nPart) override;
    void DrawTitle(CDC* pDC, CFont* pFont, CRect* pRect, int nPart, const CRect* pContent) override;
    void DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent) override;
    void DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent) override;

    // nList 1 or 2: the list's title, empty otherwise.
    virtual CString GetListTitle(int nList);
    // The code of list nList (0 or 1) for the selector's choice (0 or 1).
    virtual CString GetRankCode(int nChoice, int nList);
    // A data cell's text as drawn, its font type (0 text, 1 digits), colour
    // slot and alignment; row r beyond the list's rows shows "--".
    virtual CString GetCellText(int nList, int r, int nKind, int* pnFont, int* pnColor, UINT* pnAlign);
    // The title info "更新時間: …" right in the title; its width, 0 when not drawn.
    int DrawTitleInfo(CDC* pDC, int nList, CRect rcTitle, int nTitleWidth);

    void RebuildRowIndexes();
    // 0 to 9 a share of list 1, 10 to 19 of list 2, -1 none.
    int HitTestSymbol(CPoint pt);
    // The full symbol of a list's row, empty for none.
    CString GetRowSymbol(int nList, int r) const;
    int GetListRowCount(int nList) const { return static_cast<int>(m_arrRowIndex[nList].size()); }
    CString GetCode(int nList) const { return m_strCode[nList]; }
    CStockKey* GetListKey(int nList) const { return m_pKey[nList]; }
    int GetHoverRow() const { return m_nHoverRow; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    void SetColumns(std::initializer_list<int> kinds);
    // How far a cell's content keeps from its sides.
    virtual int GetCellInset() const { return 1; }
    void DrawRows(CDC* pDC, int nList, CFont* pTextFont, CFont* pDigitFont, const CRect* pRect, const CRect* pContent);
    void OnSymbolClick(CPoint point, BOOL bDouble);

    CString m_strCode[2];
    CStockKey* m_pKey[2] = {};
    std::vector<int> m_arrRowIndex[2];
    int m_nHoverRow = -1;
};
