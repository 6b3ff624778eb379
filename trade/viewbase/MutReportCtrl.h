// CMutReportCtrl: the grid of every account view, basket and query list:
// the kit's report control with columns built from a description table,
// check-box columns, width fitting, a numeric in-place edit, a hover list,
// one spin button for the spin cells, a header that cycles increasing,
// decreasing and unsorted, mouse hooks for the focused row's cells, rows 6
// pixels taller, and the shared look.
#pragma once

#include "outside/muTrade/TableNumSpinCtrl.h"
#include "platform/kit.h"

#include <utility>
#include <vector>

class CColorSet;

// The grid's notifications to its parent (WM_NOTIFY) and its messages.
#define NM_ITEMBUTTONCLICK 0x560
#define NM_ITEMCHOICECLICK 0x561
#define NM_ITEMPREDRAW 0x563
#define MUT_WM_LINKQUERY 0x564
#define MUT_WM_HEADERCLICKED 0x698
// The flags of the grid's mouse hooks on the focused row's cells.
#define MUT_MOUSE_PRESSED 0x8000
#define MUT_MOUSE_RELEASED 0x4000

// One column of a view's table, in display order.
struct COLUMNDESC {
    CRuntimeClass* pColumnClass;
    int nItemIndex;
    UINT nCaptionID;
    int nWidth;
    int nIconID;
    bool bSortable;
    int nAlignment;
    bool bEditable;
    bool bVisible;
    bool bResizable;
};

class CMutReportCtrl : public CXTPReportControl {
    DECLARE_DYNCREATE(CMutReportCtrl)
public:
    CMutReportCtrl();
    ~CMutReportCtrl() override;

    // The window, the shared look, editing on, single selection; bitmap 76
    // takes the small image list, any other the wide one.
    BOOL CreateReport(CWnd* pParent, UINT nID, const RECT& rc, UINT nBitmapID, DWORD dwStyle);

    // bSpread shares spare width out; shrink lists (item index, minimum)
    // pairs in the order they give width up.
    virtual void AdjustColumnWidths(BOOL bSpread, const std::vector<std::pair<int, int>>& shrink);
    virtual void AdjustColumnWidths(BOOL bSpread, const std::pair<int, int>& shrink);
    virtual void ClearReport();
    // Raises *pWidth to what the cell of pRecord in pColumn needs.
    virtual void CalcItemWidth(CXTPReportColumn* pColumn, CXTPReportRecord* pRecord, int* pWidth);

    // Check boxes, by item index.
    void SetItemCheck(CXTPReportRecord* pRecord, int nColumn, BOOL bCheck);
    BOOL ToggleItemCheck(CXTPReportRecord* pRecord, int nColumn);
    CXTPReportRecord* FindFirstChecked(int nColumn) const;
    BOOL CheckAllItems(BOOL bCheck, int nColumn);

    BOOL SetRecordAt(CXTPReportRecord* pRecord, BOOL bInsert, int nIndex);
    void FocusRecordRow(CXTPReportRecord* pRecord);
    BOOL ApplyColorSet(CColorSet* pColorSet);
    void SetCustomBackground(BOOL bCustom) { m_bCustomBackground = bCustom; }

    CTableNumSpinCtrl* GetSpin() { return &m_wndSpin; }
    // A column's picker is on screen.
    BOOL IsPickerShown() const;
    // The edited item checks the in-place edit's text (at each change).
    void ValidateInplaceEdit();

    void OnDraw(CDC* pDC) override;
    CXTPReportRow* CreateRow() override;

    CTableNumSpinCtrl m_wndSpin;
    BOOL m_bCustomBackground = FALSE;
    COLORREF m_clrCustomBackground = RGB(255, 255, 255);

protected:
    // Each visible column's width as measured; empty when nothing measures.
    std::vector<int> MeasureColumns(const std::vector<CXTPReportColumn*>& columns, BOOL bVirtual, int& nResizable);
    void FitOnce(BOOL bSpread, const std::vector<std::pair<int, int>>& shrink, BOOL bSinglePair);
    void FitColumns(BOOL bSpread, const std::vector<std::pair<int, int>>& shrink, BOOL bSinglePair);
    // The DC a fit measures with, its header font selected; NULL between fits.
    CDC* m_pMeasureDC = nullptr;
    // Every item of a row gets the hook's flag and point.
    void HookRowItems(CXTPReportRow* pRow, UINT nFlags, CPoint point);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnPickerValue(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// Builds pReport's columns from the table; FALSE at the first bad entry,
// the columns made before it kept.
BOOL InitReportColumns(CXTPReportControl* pReport, const COLUMNDESC* pDesc, int nCount);
