// The report control: a window drawn wholly by the kit (header, group-by
// area, rows, footer, scroll bars) over records, columns and rows it owns.
// Populate builds the rows: filtered records out, grouped, sorted (stable),
// child records under their parents. The kit never keeps a row or item
// across a notification to the parent: handlers may rebuild the rows.
#pragma once

#include "platform/kit/XTPReportNotify.h"
#include "platform/kit/XTPReportRecordItemArgs.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/mfc/Wnd.h"

#include <memory>
#include <set>
#include <vector>

class CXTPImageManager;
class CXTPReportColumn;
class CXTPReportColumns;
class CXTPReportHeader;
class CXTPReportInplaceButton;
class CXTPReportInplaceEdit;
class CXTPReportInplaceList;
class CXTPReportPaintManager;
class CXTPReportRecord;
class CXTPReportRecordItem;
class CXTPReportRecordItemEditOptions;
class CXTPReportRecords;
class CXTPReportRow;
class CXTPReportRows;
class CCreateContext;
class CXTPReportGroupRow;

class CXTPReportControl : public CWnd {
    DECLARE_DYNCREATE(CXTPReportControl)
public:
    CXTPReportControl();
    ~CXTPReportControl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);

    // Records and columns.
    CXTPReportRecords* GetRecords() const { return m_pRecords; }
    CXTPReportRecord* AddRecord(CXTPReportRecord* pRecord);
    CXTPReportColumns* GetColumns() const { return m_pColumns; }
    CXTPReportColumn* AddColumn(CXTPReportColumn* pColumn);
    // Shown rows, in order, expanded children included.
    CXTPReportRows* GetRows() const { return m_pRows; }
    void ResetContent(BOOL bUpdateControl = TRUE);

    // Rebuilds the rows; the focused record and top row stay when they still exist.
    virtual void Populate();
    // pTemplate stands for nCount rows, owned; NULL leaves virtual mode.
    void SetVirtualMode(CXTPReportRecord* pTemplate, int nCount);
    BOOL IsVirtualMode() const;

    // The replaceable parts; each Set takes the object over (the managers by reference).
    CXTPReportHeader* GetReportHeader() const { return m_pReportHeader; }
    void SetReportHeader(CXTPReportHeader* pReportHeader);
    CXTPReportPaintManager* GetPaintManager() const { return m_pPaintManager; }
    void SetPaintManager(CXTPReportPaintManager* pPaintManager);
    CXTPImageManager* GetImageManager() const { return m_pImageManager; }
    void SetImageManager(CXTPImageManager* pImageManager);
    CXTPReportInplaceEdit* GetInplaceEdit() const { return m_pInplaceEdit; }
    void SetInplaceEdit(CXTPReportInplaceEdit* pInplaceEdit);
    CXTPReportInplaceList* GetInplaceList() const { return m_pInplaceList; }
    void SetInplaceList(CXTPReportInplaceList* pInplaceList);

    // Options.
    void AllowEdit(BOOL bAllowEdit) { m_bAllowEdit = bAllowEdit; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void SetMultipleSelection(BOOL bMultipleSelection) { m_bMultipleSelection = bMultipleSelection; }
    BOOL IsMultipleSelection() const { return m_bMultipleSelection; }
    void SetAutoCheckItems(BOOL bAutoCheck) { m_bAutoCheckItems = bAutoCheck; }
    BOOL IsAutoCheckItems() const { return m_bAutoCheckItems; }
    void ShowHeader(BOOL bShow = TRUE);
    BOOL IsHeaderVisible() const { return m_bHeaderVisible; }
    void ShowFooter(BOOL bShow = TRUE);
    BOOL IsFooterVisible() const { return m_bFooterVisible; }
    void ShowGroupBy(BOOL bShow = TRUE);
    BOOL IsGroupByVisible() const { return m_bGroupByEnabled; }
    void SetGridStyle(BOOL bVertical, int nGridStyle);
    void SetTreeIndent(int nIndent);
    void ShowFocusRect(BOOL bShow) { m_bShowFocusRect = bShow; }
    BOOL HasFocusRect() const { return m_bShowFocusRect; }

    // Focus and selection, by the rows' indexes.
    CXTPReportRow* GetFocusedRow() const;
    int GetFocusedRowIndex() const { return m_nFocusedRow; }
    void SetFocusedRow(CXTPReportRow* pRow, BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    void SetFocusedRow(CXTPReportRow* pRow, BOOL bSelectBlock, BOOL bIgnoreSelection, BOOL bEnsureVisible);
    BOOL IsRowSelected(const CXTPReportRow* pRow) const;
    void SelectRow(CXTPReportRow* pRow, BOOL bSelected);
    void ClearSelection();
    // The selected rows' indexes, in order.
    std::vector<int> GetSelectedRowIndexes() const;
    int GetSelectedCount() const { return static_cast<int>(m_selected.size()); }
    void ExpandAll(BOOL bExpand = TRUE);
    void CollapseAll() { ExpandAll(FALSE); }

    // Scrolling.
    int GetTopRowIndex() const { return m_nTopRow; }
    void SetTopRow(int nIndex);
    void EnsureVisible(CXTPReportRow* pRow);
    int GetScrollLimit() const;
    // How many rows fit from the top row on.
    int GetPageRowCount() const;
    int GetLeftOffset() const { return m_nLeftOffset; }
    void SetLeftOffset(int nOffset);

    // Layout and drawing.
    void AdjustLayout();
    void AdjustScrollBars();
    void RedrawControl();
    void BeginUpdate() { ++m_nLockUpdateCount; }
    BOOL IsUpdateLocked() const { return m_nLockUpdateCount > 0; }
    void EndUpdate();
    void SetChanged(BOOL bChanged = TRUE) { m_bChanged = bChanged; }
    CRect GetReportRectangle() const { return m_rcReportArea; }
    CRect GetHeaderRect() const { return m_rcHeaderArea; }
    CRect GetFooterRect() const { return m_rcFooterArea; }
    CRect GetGroupByRect() const { return m_rcGroupByArea; }
    CXTPReportRow* HitTest(CPoint pt) const;
    BOOL HasFocusOrShowsSelection() const;
    BOOL IsTreeShown() const { return m_bHasChildRows; }

    // Editing: the item of the args opens the in-place edit by its edit options;
    // NULL ends the edit without commit.
    void EditItem(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    CXTPReportRecordItem* GetActiveItem() const;
    // Used by the items and the in-place windows.
    void OpenInplaceEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemEditOptions* pOptions, LPCTSTR lpszText);
    void CloseInplaceEdit(BOOL bApply);
    BOOL OpenInplaceList();
    BOOL TypeIntoInplaceEdit(UINT nChar);
    CString GetInplaceEditText() const;
    void OnInplaceEditKey(UINT nChar);
    void OnInplaceEditChanged(LPCTSTR lpszText);
    void OnInplaceEditKillFocus(CWnd* pNewWnd);
    void OnInplaceListPick(int nIndex);
    void OnInplaceListCancel();
    void OnInplaceButtonClick(CXTPReportInplaceButton* pButton);
    // The in-place buttons of the cell being edited.
    std::vector<CXTPReportInplaceButton*> GetInplaceButtons() const;

    // WM_NOTIFY to the parent with XTP_NM_REPORTRECORDITEM; its answer.
    LRESULT SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem, CXTPReportColumn* pColumn,
        UINT nMessage, CPoint* pPoint, int nHyperlink = -1);
    LRESULT SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR = nullptr);
    // -61 with the draw arguments and the metrics so far.
    void SendItemMetricsToParent(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);

    // Told by the collections before a record or column goes.
    void OnRecordRemoving(CXTPReportRecord* pRecord);
    void OnColumnRemoving(CXTPReportColumn* pColumn);
    void OnRowExpandChanged(CXTPReportRow* pRow);

    // The tip of the cell under the point, as its row gives it.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    virtual BOOL IsEditMode() const;
    virtual void OnDraw(CDC* pDC);
    // Filtered records stay out of the rows.
    virtual BOOL ApplyFilter(CXTPReportRecord* pRecord);
    virtual CXTPReportRow* CreateRow();
    virtual CXTPReportGroupRow* CreateGroupRow();
    virtual void DrawRows(CDC* pDC, CRect& rcClient);
    virtual void DrawDropMarker(CDC* pDC);
    // The order Populate sorts by: group order, then sort order; 0 keeps record order.
    virtual int CompareRecords(CXTPReportRecord* pRecord1, CXTPReportRecord* pRecord2);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg UINT OnGetDlgCode();

    // Moves the focus by key; Shift extends, Ctrl keeps the selection.
    void MoveFocus(int nIndex, BOOL bShift, BOOL bControl);
    void RebuildShownRows();
    void ClearRows();
    // The row, item and column of the cell being edited, looked up again; FALSE when gone.
    BOOL GetEditArgs(XTP_REPORTRECORDITEM_ARGS& args) const;
    void HideInplaceWindows();
    // The key a row's selection is kept under across a Populate.
    uintptr_t SelectionKey(int nRowIndex) const;
    int VirtualRowHeight() const;

    CXTPReportRecords* m_pRecords;
    CXTPReportColumns* m_pColumns;
    CXTPReportRows* m_pPlainTree;
    CXTPReportRows* m_pRows;
    CXTPReportHeader* m_pReportHeader;
    CXTPReportPaintManager* m_pPaintManager;
    CXTPImageManager* m_pImageManager = nullptr;
    CXTPReportInplaceEdit* m_pInplaceEdit;
    CXTPReportInplaceList* m_pInplaceList;

    CRect m_rcHeaderArea;
    CRect m_rcGroupByArea;
    CRect m_rcReportArea;
    CRect m_rcFooterArea;
    int m_nLeftOffset = 0;
    int m_nTopRow = 0;
    int m_nFocusedRow = -1;
    int m_nDropPos = -1;
    BOOL m_bVScrollBarVisible = FALSE;
    BOOL m_bHScrollBarVisible = FALSE;
    BOOL m_bChanged = TRUE;

private:
    BOOL m_bAllowEdit = FALSE;
    BOOL m_bMultipleSelection = TRUE;
    BOOL m_bAutoCheckItems = TRUE;
    BOOL m_bHeaderVisible = TRUE;
    BOOL m_bFooterVisible = FALSE;
    BOOL m_bGroupByEnabled = FALSE;
    BOOL m_bShowFocusRect = TRUE;
    BOOL m_bHasChildRows = FALSE;
    int m_nLockUpdateCount = 0;
    int m_nSelectionAnchor = -1;
    std::set<uintptr_t> m_selected;

    // Mouse state between a press and its release.
    BOOL m_bHeaderPressed = FALSE;
    int m_nPressedRow = -1;
    BOOL m_bPressedOnFocused = FALSE;

    // The cell being edited, by record, column and row index.
    BOOL m_bEditing = FALSE;
    CXTPReportRecord* m_pEditRecord = nullptr;
    CXTPReportColumn* m_pEditColumn = nullptr;
    int m_nEditRow = -1;
    CXTPReportRecordItemEditOptions* m_pEditOptions = nullptr;
    CRect m_rcEditItem;

    DECLARE_MESSAGE_MAP()
};
