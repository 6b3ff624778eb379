// A shown line of the control: a record (or, in virtual mode, the template
// at an index), its child rows, and its place among the rows shown.
#pragma once

#include "platform/controls/NotifyHeader.h"
#include "platform/core/Object.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/kit/XTPReportRecordItemClickArgs.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"

#include <memory>

class CDC;
class CXTPReportControl;
class CXTPReportColumn;
class CXTPReportRecord;
class CXTPReportRecordItem;
class CXTPReportRows;

class CXTPReportRow : public CObject {
    DECLARE_DYNAMIC(CXTPReportRow)
public:
    CXTPReportRow();
    ~CXTPReportRow() override;
    CXTPReportRow(const CXTPReportRow&) = delete;
    CXTPReportRow& operator=(const CXTPReportRow&) = delete;

    void InitRow(CXTPReportControl* pControl, CXTPReportRecord* pRecord);

    // The paint manager's FillRow, then each visible column's cell.
    virtual void Draw(CDC* pDC, CRect rcRow, int nLeftOffset);
    // pDC is NULL when the control only measures (scrolling, hit tests).
    virtual int GetHeight(CDC* pDC, int nWidth);
    virtual void OnClick(CPoint ptClicked);
    virtual void OnDblClick(CPoint ptClicked);
    // The item under a client point, with its rectangle and column.
    virtual CXTPReportRecordItem* HitTest(CPoint ptPoint, CRect* pRectItem = nullptr, CXTPReportColumn** ppColumn = nullptr);
    // The paint manager's defaults, the record's metrics, then -61 to the parent.
    virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
    virtual BOOL IsGroupRow() const { return FALSE; }
    // The cell's tool tip: the item's tip in pTI, the item as its id; -1 for none.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI);

    CXTPReportControl* GetControl() const { return m_pControl; }
    CXTPReportRecord* GetRecord() const { return m_pRecord; }
    CXTPReportRow* GetParentRow() const { return m_pParentRow; }
    CXTPReportRows* GetChilds();
    BOOL HasChildren() const;
    // Depth below the top level; group rows count.
    int GetTreeDepth() const { return m_nRowLevel; }
    // Place among the rows shown, expanded children included; -1 when hidden.
    int GetIndex() const { return m_nIndex; }

    BOOL IsExpanded() const { return m_bExpanded; }
    virtual void SetExpanded(BOOL bExpanded);
    void ToggleExpand() { SetExpanded(!m_bExpanded); }
    BOOL IsSelected() const;
    void SetSelected(BOOL bSelected);
    BOOL IsFocused() const;

    // Where it was last drawn, in client coordinates.
    CRect GetRect() const { return m_rcRow; }
    CRect GetItemRect(CXTPReportRecordItem* pItem);
    // The expand glyph's place, last drawn; empty without children.
    CRect GetCollapseRect() const { return m_rcCollapse; }
    // The click's cell under the point; FALSE when there is none.
    BOOL GetClickArgs(CPoint ptClicked, XTP_REPORTRECORDITEM_CLICKARGS& clickArgs);

protected:
    // The column that shows the tree.
    CXTPReportColumn* GetTreeColumn() const;
    // Each visible column's cell rectangle inside rcRow.
    CRect GetColumnRect(CXTPReportColumn* pColumn, const CRect& rcRow, int nLeftOffset) const;

    CXTPReportControl* m_pControl = nullptr;
    CXTPReportRecord* m_pRecord = nullptr;
    CXTPReportRow* m_pParentRow = nullptr;
    std::unique_ptr<CXTPReportRows> m_pChilds;
    int m_nIndex = -1;
    int m_nRowLevel = 0;
    BOOL m_bExpanded = FALSE;
    CRect m_rcRow;
    CRect m_rcCollapse;

private:
    friend class CXTPReportControl;
    friend class CXTPReportRows;
};
