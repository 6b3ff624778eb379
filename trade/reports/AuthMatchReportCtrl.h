// CAuthMatchReportCtrl: the grid of the account report windows. Columns
// fit their contents and then fill the width; it scrolls by whole rows,
// keys turn into scroll messages without moving the focused row, and every
// scroll posts WM_REPORT_SCROLLED to the parent so it can redraw what
// follows the scroll position. A click ending on a header column sends the
// parent the notification NM_REPORT_HEADERCLICKED.
#pragma once

#include "platform/kit.h"
#include "trade/reports/ReportRecordIterator.h"

#include <utility>
#include <vector>

#define WM_REPORT_SCROLLED 0x401
#define NM_REPORT_HEADERCLICKED (-56)

class CAuthMatchReportCtrl : public CXTPReportControl {
    DECLARE_DYNCREATE(CAuthMatchReportCtrl)
public:
    CAuthMatchReportCtrl() = default;

    void OnDraw(CDC* pDC) override;
    CXTPReportRow* CreateRow() override;

    // bSpread shares spare width among the resizable columns; an overflow is
    // taken from the listed columns (item index, minimum width) in order.
    virtual void AutoFitColumnsList(BOOL bSpread, const std::vector<std::pair<int, int>>& shrinkList);
    // As above with one column; item index -1 takes nothing.
    virtual void AutoFitColumns(BOOL bSpread, const std::pair<int, int>& shrink);
    // No records, no columns, no scroll range.
    virtual void ClearReport();

    BOOL IsVScrollBarShown() const { return m_bVScrollBarVisible; }

    CReportRecordIterator BeginRecords() const { return CReportRecordIterator(GetRows(), GetRecords()); }
    CReportRecordIterator EndRecords() const { return CReportRecordIterator(); }

    // One width per column in order, and how many of them are resizable.
    std::pair<std::vector<int>, int> CalcBestFitWidths(const std::vector<CXTPReportColumn*>& columns);

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void Fit(BOOL bSpread, const std::vector<std::pair<int, int>>& shrinkList, BOOL bList);
    void FitOnce(BOOL bSpread, const std::vector<std::pair<int, int>>& shrinkList, BOOL bList);
    void TellParentScrolled();
};
