// The headline list of a news window: one headline a row with a marker,
// its month, day and time and its title, read through the window holding
// it (an IHeadlineSource). The headline under the mouse is underlined and
// tipped in full, the selected one marked ">>"; a click or Enter opens it
// in the main window's news pop-up. The holder maps its keys and scroll bar
// to Navigate; its new headlines keep the same selected and top headline
// through SyncWithRecords.
#pragma once

#include "panes/news/HeadlineList.h"
#include "quotedata/TableWndBase.h"

#include <vector>

class CColorSet;
class CModeData;
class IHeadlineSource;

// Navigate's commands.
enum {
    HEADLINE_NAV_UP = 1,
    HEADLINE_NAV_DOWN = 2,
    HEADLINE_NAV_PAGEUP = 3,
    HEADLINE_NAV_PAGEDOWN = 4,
    HEADLINE_NAV_SCROLLPAGEUP = 5,
    HEADLINE_NAV_SCROLLPAGEDOWN = 6,
    HEADLINE_NAV_SCROLLLINEUP = 7,
    HEADLINE_NAV_SCROLLLINEDOWN = 8,
    HEADLINE_NAV_SCROLLTO = 9,
    HEADLINE_NAV_HOME = 11,
    HEADLINE_NAV_END = 12,
    HEADLINE_NAV_ENTER = 13,
};

class CHeadlineListWnd : public CTableWndBase {
public:
    // A tip shows at most this many bytes, cut between characters.
    static constexpr int kTipBytes = 80;

    CHeadlineListWnd();
    ~CHeadlineListWnd() override;

    // 0, or -1 when the window could not be made; the header row is hidden.
    int Create(CWnd* pParent, const RECT& rect, UINT nID);
    void AddColumn(const CString& strTitle, int nWidth);
    void SetColumnWidths(CUIntArray* pWidths);
    void SetColumnOption(int) {}
    void ApplyColumns() {}
    void OnShowView(BOOL) {}

    int GetTopRow() const { return m_nTop; }
    int GetSelection() const { return m_nSel; }
    int GetHover() const { return m_nHover; }
    void SetTopRow(int nTop);
    void SetSelection(int nSel);
    void ResetPosition();
    void UpdateRowHeight();
    void RecalcCellRects();
    void RefreshLayout();
    // After the holder's headlines changed: selection and top row on the
    // headlines they showed before (0 when those are gone).
    void SyncWithRecords();
    int Navigate(int nCmd, int nPos);
    void OpenProviderNews(int nIndex);
    void OpenStockNews(int nIndex);

    // The headline whose drawn time or title holds the point; -1 for none.
    int HitTestHeadline(int x, int y) const;
    // The row in view whose band holds the point; -1 for none.
    int RowFromPoint(int x, int y) const;
    // The tip of headline nIndex: its time and title, cut to kTipBytes.
    CString BuildTipText(int nIndex) const;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;

    IHeadlineSource* GetSource() const;
    const CHeadlineList* GetHeadlines() const;
    int GetHeadlineCount() const;
    CModeData* GetModeData() const;
    CColorSet* GetColors() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // A copy of headline nIndex; emptied without headlines, kept when out of range.
    void StoreRecord(int nIndex, HeadlineRecord& record) const;
    // Rows that fit in the height cy keep the last page full.
    void KeepLastPageFull(int cx, int cy);
    void PopToolTip();
    void Open(int nIndex);
    void InvalidateHeadline(int nIndex);
    // The content moves a row down (nRows 1) or up (-1); the uncovered row
    // and the hovered one are repainted.
    void ScrollByRow(int nRows);
    int RowsInView() const { return RowFromY(0); }

    std::vector<CRect> m_rcMarker;
    std::vector<CRect> m_rcTime;
    std::vector<CRect> m_rcTitle;
    int m_nTop = 0;
    int m_nSel = 0;
    int m_nHover = -1;
    HeadlineRecord m_selRecord;
    HeadlineRecord m_topRecord;
};
