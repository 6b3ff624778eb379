// The news headlines of the bar a K-line chart points at, in its news area:
// the news cage's headlines of the symbol (category news) and the quote
// server's headlines of the symbol's days (stock news, one cache a day),
// one a row with a selection marker, the time and the title. A click opens
// the news in the main window's news window.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/news/NewsRecords.h"
#include "quotedata/TableWndBase.h"

#include <array>
#include <memory>
#include <vector>

class CKChartModeData;
class CNewsItemList;
class CStockNewsHeadlines;

class CChartNewsList : public CTableWndBase {
public:
    static constexpr UINT ID = 9093;
    static constexpr UINT HOVER_TIMER = 9095;
    static constexpr int MAX_ROWS = 100;

    enum ItemKind { ITEM_NONE, ITEM_CATEGORY, ITEM_HEADLINE };
    // Scroll operations.
    enum { LINE_UP, LINE_DOWN, PAGE_UP, PAGE_DOWN, SCROLL_TO, SELECT_UP, SELECT_DOWN };

    // The day before the cage's first date and the days the cage cannot
    // give, for a bar of nDays days ending on nDate; FALSE when nDate is no date.
    struct DateWindow {
        CString strStockFrom;
        int nStockDays = 0;
        CString strNewsFrom;
        CString strNewsTo;
    };
    static BOOL CalcDateWindow(int nDate, int nDays, int nCageStart, DateWindow* pWindow);

    CChartNewsList();
    ~CChartNewsList() override;

    BOOL Create(CWnd* pParent);
    // TRUE when a list changed.
    BOOL SetQuery(LPCSTR pszSymbol, LPCSTR pszDate, int nDays, int nMode, BOOL bCategory, BOOL bStock);
    BOOL MergeNews(const void* pNotify);
    void ClearNews();
    // Both lists gone, before a new query.
    void DeleteLists();
    void OpenSelected();
    void ScrollRows(int nOp, int nPos);

    int GetTopRow() const { return m_nTopRow; }
    int GetSelRow() const { return m_nSelRow; }
    int GetHoverRow() const { return m_nHoverRow; }
    int GetMode() const { return m_nMode; }
    const CString& GetStockFrom() const { return m_strStockFrom; }
    int GetStockDays() const { return m_nStockDays; }
    const CString& GetNewsFrom() const { return m_strNewsFrom; }
    const CString& GetNewsTo() const { return m_strNewsTo; }
    int GetItemCount() const;
    BOOL HasData() const { return GetItemCount() > 0; }
    BOOL HasStockNews() const { return m_bStockNews; }
    int GetCategoryCount() const;
    // Item i's kind, its record copied into the matching buffer (either may be NULL).
    ItemKind GetItem(int i, NewsHeadline* pCategory, ZNStockNewsHeadline* pHeadline) const;
    // "MM/DD hh:mm" and the title without trailing blanks; empty without the item.
    CString GetItemTime(int i) const;
    CString GetItemTitle(int i) const;
    int RowsFit(int cy) const { return RowFromY(cy); }
    BOOL NeedsScrollBar(int cx, int cy);
    BOOL AdjustTop(int cx, int cy, int* pTop);
    void SetupColumns();
    void RefreshColumns();
    void SetRowHeightFromFont();
    // The hit rectangle of the text drawn last in a visible row.
    CRect GetHitRect(int nCol, int nRow) const;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pCell, CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    struct Remembered {
        ItemKind kind = ITEM_NONE;
        NewsHeadline category {};
        ZNStockNewsHeadline headline {};
    };
    using DayCaches = std::vector<std::unique_ptr<CStockNewsHeadlines>>;

    BOOL FetchStock(const CString& strSymbol, const CString& strFrom, int nDays, BOOL bChanged);
    BOOL FetchCategory(BOOL bChanged, const CString& strFrom, const CString& strTo);
    // The stock key's news codes, unless the stored date blocks the fetch.
    BOOL CollectFilter(CNewsItemList* pList, CStringArray* pIDs);
    Remembered Remember() const;
    void RestoreSelection(const Remembered& item);
    int FindHeadline(const ZNStockNewsHeadline& headline) const;
    int GetHeadlineCount() const;
    BOOL GetHeadline(int i, ZNStockNewsHeadline* pHeadline) const;
    // The visible row and column whose drawn text holds the point.
    BOOL HitTest(CPoint point, int* pRow, int* pCol) const;
    void OpenItem(int nIndex);
    void PostToChart(UINT nMessage, UINT nFlags, CPoint point);
    void InvalidateFullRow(int nRow);
    void ScrollBy(int nRows);
    // The marker to item nSel, the view following it (nRows fit).
    void MoveSelection(int nSel, int nRows);
    CKChartModeData* GetChartSettings() const;
    CFont* GetListFont() const;
    COLORREF GetColor(int nIndex, COLORREF crDefault) const;

    int m_nTopRow = 0;
    CSize m_szLast;
    DayCaches m_stockNews;
    BOOL m_bStockNews = FALSE;
    std::unique_ptr<CNewsItemList> m_pNewsItems;
    std::array<std::array<CRect, MAX_ROWS>, 3> m_rcHit {};
    int m_nSelRow = 0;
    int m_nHoverRow = -1;
    int m_nHoverCol = -1;
    CString m_strSymbol;
    CString m_strDate;
    int m_nDays = 0;
    int m_nMode = 0;
    CString m_strStockFrom;
    int m_nStockDays = 0;
    CString m_strNewsFrom;
    CString m_strNewsTo;
};
