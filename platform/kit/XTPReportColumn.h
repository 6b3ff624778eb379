// A column: which item it shows, its caption, width (never below its
// minimum, 10 by default), alignment, sort direction, and what the user may
// do with it (sort, move, size, edit). The columns collection owns it.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"

#include <memory>

class CDC;
class CXTPReportColumns;
class CXTPReportControl;
class CXTPReportRecordItemEditOptions;

class CXTPReportColumn : public CObject {
    DECLARE_DYNAMIC(CXTPReportColumn)
public:
    CXTPReportColumn(int nItemIndex, LPCTSTR lpszName, int nWidth, BOOL bAutoSize = TRUE, int nIconID = -1,
        BOOL bSortable = TRUE, BOOL bVisible = TRUE);
    ~CXTPReportColumn() override;
    CXTPReportColumn(const CXTPReportColumn&) = delete;
    CXTPReportColumn& operator=(const CXTPReportColumn&) = delete;

    int GetItemIndex() const { return m_nItemIndex; }
    void SetItemIndex(int nItemIndex) { m_nItemIndex = nItemIndex; }
    // Place in the columns collection (display order).
    int GetIndex() const;

    CString GetCaption() const { return m_strName; }
    void SetCaption(LPCTSTR lpszCaption) { m_strName = lpszCaption != nullptr ? lpszCaption : ""; }
    int GetCaptionWidth(CDC* pDC) const;
    CString GetFooterText() const { return m_strFooterText; }
    void SetFooterText(LPCTSTR lpszText) { m_strFooterText = lpszText != nullptr ? lpszText : ""; }

    int GetWidth() const { return m_nWidth; }
    // Never below the minimum; returns the old width.
    int SetWidth(int nNewWidth);
    int GetMinWidth() const { return m_nMinWidth; }
    void SetMinWidth(int nMinWidth);
    // The width automatic sizing shares the client width by.
    int GetAutoWidth() const { return m_nAutoWidth; }
    BOOL IsAutoSize() const { return m_bAutoSize; }
    void SetAutoSize(BOOL bAutoSize) { m_bAutoSize = bAutoSize; }

    int GetIconID() const { return m_nIconID; }
    void SetIconID(int nIconID) { m_nIconID = nIconID; }
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int nAlignment) { m_nAlignment = nAlignment; }
    int GetHeaderAlignment() const { return m_nHeaderAlignment; }
    void SetHeaderAlignment(int nAlignment) { m_nHeaderAlignment = nAlignment; }

    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible = TRUE);
    BOOL IsSortable() const { return m_bSortable; }
    void SetSortable(BOOL bSortable) { m_bSortable = bSortable; }
    BOOL IsGroupable() const { return m_bGroupable; }
    void SetGroupable(BOOL bGroupable) { m_bGroupable = bGroupable; }
    BOOL IsResizable() const { return m_bResizable; }
    void EnableResize(BOOL bResizable) { m_bResizable = bResizable; }
    BOOL IsAllowDragging() const { return m_bAllowDrag; }
    void SetAllowDrag(BOOL bAllowDrag) { m_bAllowDrag = bAllowDrag; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsTreeColumn() const { return m_bTreeColumn; }
    void SetTreeColumn(BOOL bTreeColumn) { m_bTreeColumn = bTreeColumn; }

    // Direction of this column in the sort or group order.
    BOOL IsSortedIncreasing() const { return m_bSortIncreasing; }
    BOOL IsSortedDecreasing() const { return !m_bSortIncreasing; }
    void SetSortIncreasing(BOOL bIncreasing) { m_bSortIncreasing = bIncreasing; }
    BOOL IsSorted() const;
    BOOL IsGrouped() const;
    // A sorted column shows its triangle.
    BOOL HasSortTriangle() const { return IsSorted(); }

    // The column's edit options, owned.
    CXTPReportRecordItemEditOptions* GetEditOptions() const { return m_pEditOptions.get(); }

    // The header cell last drawn, in client coordinates.
    CRect GetRect() const { return m_rcColumn; }
    void SetRect(const CRect& rc) { m_rcColumn = rc; }
    // The tree indent the header draws the caption after.
    int GetIndent() const;

    CXTPReportColumns* GetColumns() const { return m_pColumns; }
    CXTPReportControl* GetControl() const;

private:
    friend class CXTPReportColumns;
    friend class CXTPReportHeader;

    int m_nItemIndex;
    CString m_strName;
    CString m_strFooterText;
    int m_nWidth;
    int m_nAutoWidth;
    int m_nMinWidth = 10;
    BOOL m_bAutoSize;
    int m_nIconID;
    int m_nAlignment = 0;
    int m_nHeaderAlignment = -1;
    BOOL m_bSortable;
    BOOL m_bVisible;
    BOOL m_bGroupable = TRUE;
    BOOL m_bResizable = TRUE;
    BOOL m_bAllowDrag = TRUE;
    BOOL m_bEditable = TRUE;
    BOOL m_bTreeColumn = FALSE;
    BOOL m_bSortIncreasing = TRUE;
    CRect m_rcColumn;
    std::unique_ptr<CXTPReportRecordItemEditOptions> m_pEditOptions;
    CXTPReportColumns* m_pColumns = nullptr;
};
