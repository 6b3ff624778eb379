// What the pane's and the bar's headline lists share: a list of a CNewsList,
// newest first, one headline a row in three fixed columns (marker, date and
// time, title), with a selection, a top index, a hover row drawn as a link,
// a tooltip a headline and the rectangles of the last paint for hit tests.
// The lists own no headlines; they read them from their owner.
#pragma once

#include "panes/news/NewsRecords.h"
#include "quotedata/TableWndBase.h"

#include <vector>

class CFlatScrollbar;
class CModeData;
class CNewsList;

class CNewsListWndBase : public CTableWndBase {
public:
    static constexpr UINT ID = 9075;
    static constexpr UINT TIMER_ID = 9083;

    CNewsListWndBase();
    ~CNewsListWndBase() override;

    // -1 when the base refuses, else 0.
    int Create(CWnd* pParent, const RECT& rect, UINT nID);
    void AddColumn(const CString& strTitle, int nWidth);
    void SetColumnWidths(const CUIntArray& arWidth);
    void UpdateRowHeight();

    // The selection and scrolling commands 1 to 11; FALSE where command 10
    // moved the view instead of repainting it.
    BOOL Navigate(int nCommand, int nPos);
    void OnHeadlinesAdded(CNewsList* pList);
    int GetSelected() const { return m_nSelected; }
    void SetSelected(int nIndex);
    int GetTop() const { return m_nTop; }
    void SetTop(int nIndex);
    int GetHover() const { return m_nHover; }
    void SetActive(BOOL bActive);
    // The remembered selection's index; -1 when gone, 0 without a list.
    int GetSelectedIndex();
    void Resync();
    void Reset();
    void ForgetHeadlines();
    void ClearHitRects();
    void ResetHitRects();
    void FitTopToHeight(int cx, int cy);
    // The headline whose drawn text holds pt, -1 when none.
    int HitTestHeadline(CPoint pt) const;
    // The visible row whose band holds pt, -1 when none.
    int HitTestRow(CPoint pt) const;
    void OpenInPopup(int nIndex);
    // The link line of the item's known symbols, empty without one.
    CString BuildSymbolLinks(int nIndex);
    virtual void OnHeadlineClicked(int nIndex) = 0;
    void PopToolTip();
    // "--/-- --:-- " with month, day, hour and minute, then the title; at
    // most 79 characters.
    CString BuildToolTipText(int nIndex);

    virtual CNewsList* GetNewsList() = 0;
    virtual CModeData* GetSettings() = 0;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    // "--/-- --:--" filled from a YYYYMMDD date and an hhmmss time.
    static CString FormatDateTime(const NewsHeadline& headline);
    // The settings' text font (one step larger with bLarger), or the font
    // manager's default text font when the settings follow the defaults.
    static CFont* TextFontOf(CModeData* pSettings, BOOL bLarger);
    // Moves pWnd within its parent only when its place changes, so that a
    // layout run again repaints nothing.
    static void PlaceWindow(CWnd* pWnd, int x, int y, int cx, int cy);
    // The colour style of the main window that owns pWnd.
    static int ColorStyleOf(CWnd* pWnd);
    // The owners' scroll bar: a range unless either end is -1, a position
    // unless -1, a page unless 0 or -1; always disabled when not needed.
    static void SetScrollBarInfo(CFlatScrollbar& bar, int nMin, int nMax, int nPos, int nPage);
    // The scroll bar in step with the list's headlines, top and rows.
    void SyncScrollBar(CFlatScrollbar& bar);
    // Wheel notches as scroll-bar lines to pOwner, when the list is longer
    // than the rows that fit.
    void WheelToLines(CWnd* pOwner, short zDelta);

protected:
    // The row background: 58 or 59.
    virtual int StripeColorOf(int nIndex) = 0;
    // Whether rows past the last headline are striped too.
    virtual BOOL StripesEmptyRows() const = 0;
    virtual BOOL DrawsMarker() = 0;
    // After a click opened a headline.
    virtual void AfterClick() {}
    // After a command moved the selection from nOldSel.
    virtual void AfterNavigate(int, int) {}

    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pCell, CDC* pDC) override;

    COLORREF GetColor(int nIndex, COLORREF crDefault);
    // Invalidates everything; with bNow also paints at once and pops the tip.
    void Repaint(BOOL bNow);
    void RememberSelection();
    BOOL HasListAndSettings();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    int m_nSelected = 0;
    int m_nTop = 0;
    int m_nHover = -1;
    NewsHeadline m_remSelected;
    NewsHeadline m_remTop;
    int m_nActive = 0;
    std::vector<CRect> m_rcMarker;
    std::vector<CRect> m_rcTime;
    std::vector<CRect> m_rcTitle;

private:
    void UpdateHover(CPoint point);
    int VisibleRows() const { return RowFromY(0); }
};
