// The nine-column table of a match report window's fills, newest first: a
// query link, time, order number, account, kind, name, side, price and
// quantity. Columns the width cannot hold go from the right, the time and
// order number never. The bar's and the pane's lists take their fonts from
// their own settings.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/reports/MatchReportLineList.h"
#include "quotedata/TableWndBase.h"

#include <memory>

class CModeData;
class CMatchReportBarData;
class CPaneWnd;

class CMatchReportListWnd : public CTableWndBase {
public:
    static constexpr int COLUMNS = 9;
    static constexpr UINT SCROLLBAR_ID = 9192;
    static constexpr int SCROLLBAR_WIDTH = 16;

    CMatchReportListWnd();
    ~CMatchReportListWnd() override;

    // 0, or -1 when the table or its scroll bar cannot be created.
    virtual int Create(CWnd* pParent, const RECT& rect, UINT nID);
    virtual CModeData* GetSettings() = 0;

    void InitColumns();
    void ResetLayout();
    int MeasureColumn(CDC* pDC, int nCol);
    void UpdateRowHeight();
    BOOL NeedsScrollBar() const;
    void UpdateScrollBar();
    void UpdateScrollInfo();
    void ApplyFont();
    void AddReports(CMsgSymbol* pSymbol);
    void ClearReports();
    void RemoveReports(const CStringArray& ids, const CStringArray& accounts);
    void OnColorSetChange();

    const CMatchReportLineList& GetLines() const { return m_Lines; }
    CMatchReportLineList& GetLines() { return m_Lines; }
    int GetTopLine() const { return m_nTopLine; }
    int GetHotRow() const { return m_nHotRow; }
    CFlatScrollbar& GetScrollBar() { return m_wndScrollBar; }

protected:
    // The message a double-click on a query link sends the parent.
    virtual UINT GetQueryMessage() const = 0;
    // The left part of a link cell the link text covers.
    CRect GetLinkRect(const CRect& rcCell);

    int RecalcColumns() override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;
    void DrawTrackLine(CPoint) override {}
    void OnBeginColumnResize(int) override {}
    void OnEndColumnResize(int) override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

    CFlatScrollbar m_wndScrollBar;

private:
    void SetHotRow(int nRow);
    CFont* ColumnFont(int nCol);
    COLORREF Color(int nIndex) const;
    int VisibleRows() const;

    CMatchReportLineList m_Lines;
    int m_nTopLine = 0;
    int m_nHotRow = -1;
    SCROLLINFO m_ScrollInfo;
};

// The bar's list: its own settings, copied from the main window's.
class CMatchReportBarListWnd : public CMatchReportListWnd {
public:
    static constexpr UINT LIST_ID = 9231;

    CMatchReportBarListWnd() = default;
    ~CMatchReportBarListWnd() override;

    int Create(CWnd* pParent, const RECT& rect, UINT nID) override;
    CModeData* GetSettings() override;
    CMatchReportBarData* GetBarSettings() const { return m_pSettings.get(); }
    void CopySettings(const CMatchReportBarData* pData);

protected:
    UINT GetQueryMessage() const override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CMatchReportBarData> m_pSettings;
};

// The pane's list: the settings of its pane's match report mode.
class CMatchReportPaneListWnd : public CMatchReportListWnd {
public:
    static constexpr UINT LIST_ID = 9191;

    CModeData* GetSettings() override;
    // The table, then the scroll bar where it stands in the list.
    void Print(CDC* pDC, int nScale);

protected:
    UINT GetQueryMessage() const override;
};
