// The column header of a report control: draws the columns, the group-by
// area and the footer; a click sorts (increasing, then decreasing; Shift adds
// a column), a drag moves a column, a drag on a border sizes it. The kit
// sends no -56 itself: the program does, once, after the kit's handling.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"

#include <vector>

class CDC;
class CXTPReportColumn;
class CXTPReportColumns;
class CXTPReportControl;

class CXTPReportHeader : public CObject {
    DECLARE_DYNAMIC(CXTPReportHeader)
public:
    CXTPReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns);
    ~CXTPReportHeader() override;

    virtual void Draw(CDC* pDC, CRect rcHeader, int nLeftOffset);
    virtual void DrawGroupByControl(CDC* pDC, CRect rcGroupBy);
    virtual void DrawFooter(CDC* pDC, CRect rcFooter, int nLeftOffset);
    // The column under a client point of the header, or NULL.
    virtual CXTPReportColumn* HitTest(CPoint ptPoint) const;
    virtual void OnLButtonDown(CPoint ptClick);
    virtual void OnLButtonUp(UINT nFlags, CPoint ptClick);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    // -51 with the column (none right of the last) and the screen point.
    virtual void OnContextMenu(CPoint ptClick);
    // A click that sorts: increasing, the same column again decreasing.
    virtual void OnColumnClick(CXTPReportColumn* pColumn, BOOL bShiftKey);

    // Sum of the visible columns' widths.
    int GetWidth() const;
    // The automatic-sizing columns share nTotalWidth by their widths.
    void AdjustColumnsWidth(int nTotalWidth);
    void SetAutoColumnSizing(BOOL bAutoColumnSizing);
    BOOL IsAutoColumnSizing() const { return m_bAutoColumnSizing; }
    void AllowColumnSort(BOOL bAllow) { m_bAllowColumnSort = bAllow; }
    void AllowColumnReorder(BOOL bAllow) { m_bAllowColumnReorder = bAllow; }
    void AllowColumnResize(BOOL bAllow) { m_bAllowColumnResize = bAllow; }
    BOOL IsAllowColumnSort() const { return m_bAllowColumnSort; }
    // A click groups by the column instead of sorting by it.
    void ShowItemsInGroups(BOOL bShowInGroups) { m_bShowItemsInGroups = bShowInGroups; }
    BOOL IsShowItemsInGroups() const { return m_bShowItemsInGroups; }
    // True while a column is being moved or sized by the mouse.
    BOOL IsDragging() const { return m_pDragColumn != nullptr || m_pResizeColumn != nullptr; }
    CXTPReportColumn* GetDraggingColumn() const { return m_bDragMoved ? m_pDragColumn : nullptr; }
    // The column whose right border lies under the point, when it may be sized.
    CXTPReportColumn* HitTestResize(CPoint ptPoint) const;

    CXTPReportControl* GetControl() const { return m_pControl; }
    CXTPReportColumns* GetColumns() const { return m_pColumns; }

protected:
    CXTPReportControl* m_pControl;
    CXTPReportColumns* m_pColumns;
    BOOL m_bAutoColumnSizing = FALSE;
    BOOL m_bAllowColumnSort = TRUE;
    BOOL m_bAllowColumnReorder = TRUE;
    BOOL m_bAllowColumnResize = TRUE;
    BOOL m_bShowItemsInGroups = FALSE;

private:
    struct CColumnPlace {
        CXTPReportColumn* pColumn;
        CRect rc;
    };
    // The visible columns' cells across a band of the header's height.
    std::vector<CColumnPlace> PlaceColumns(const CRect& rcBand, int nLeftOffset) const;

    CXTPReportColumn* m_pDragColumn = nullptr;
    CXTPReportColumn* m_pResizeColumn = nullptr;
    BOOL m_bDragMoved = FALSE;
    CPoint m_ptStart;
    int m_nResizeStartWidth = 0;
};
