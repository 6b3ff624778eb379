// The total order ranking: two tables of ten ranked shares (rank, name, two
// order figures, an amount) from the two rank symbols of the exchange choice;
// a name links its symbol to the page and opens its menu.
#pragma once

#include "panes/level2/RankBase.h"

#include <vector>

#define TOTALORDER_ROWS 10

struct CTotalOrderRow {
    CString strRank = "--";
    CString strName = "--";
    CString strSymbol = "--";
    long nValue1 = MU_NOVALUE;
    long nValue2 = MU_NOVALUE;
    long nAmount = MU_NOVALUE;
    long nAmountUnit = MU_NOVALUE;
};

class CTotalOrderRank : public CRankBase {
    DECLARE_DYNCREATE(CTotalOrderRank)
public:
    CTotalOrderRank();
    ~CTotalOrderRank() override;

    void AcquireKeys() override;
    BOOL PollKeys() override;
    void FillRows() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnRefresh() override;
    CString GetTitleText(int nPart) override;
    CString GetColumnTitle(int nColumnID, int nPart) override;
    void DrawTitleExtra(CDC* pDC, int nPart, CRect* pRect) override;
    void DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent) override;
    void DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent) override;
    CWidths MeasureBodyWidths(int nPart) override;

    // 0 to 9 a row of part 0, 10 to 19 of part 1, -1 none.
    int HitTestRow(CPoint pt);
    BOOL ClickRow(CPoint pt, BOOL bDouble);
    const std::vector<CTotalOrderRow>& GetRows(int nPart) const { return m_arrRows[nPart]; }
    CStockKey* GetRankKey(int nPart) const { return m_pRankKey[nPart]; }
    static CString GetRankCode(int nChoice, int nPart);
    int GetHoverRow() const { return m_nHoverRow; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void DrawBody(CDC* pDC, int nPart, CFont* pTextFont, CFont* pDigitFont, const CRect* pRect, const CRect* pContent);
    // A cell's text as drawn, with its font kind (0 text, 1 digits).
    CString GetCellText(const CTotalOrderRow& row, int nColumnID, int* pnFontType) const;

    CString m_strRankCode[4];
    CStockKey* m_pRankKey[2] = {};
    std::vector<CTotalOrderRow> m_arrRows[2];
    int m_nHoverRow = -1;
};
