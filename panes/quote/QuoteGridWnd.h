// One tile of a quote pane: a header line of field numbers over plain text
// rows, from its top row on, as many as fit. A changed cell is drawn at once,
// since a steady stream of ticks would keep WM_PAINT from ever coming.
#pragma once

#include "platform/mfc.h"

#include <vector>

class CQuoteCellSource {
public:
    virtual ~CQuoteCellSource() = default;
    virtual int GetGridRowCount() = 0;
    // FALSE for a row that is not there.
    virtual BOOL GetCellText(int nRow, int nField, CString* pText, COLORREF* pColor) = 0;
    virtual COLORREF GetGridColor(int nIndex) = 0;
};

class CQuoteGridWnd : public CWnd {
public:
    static constexpr int kRowHeight = 18;
    static constexpr int kHeaderHeight = 20;
    static constexpr int kColumnWidth = 72;

    BOOL Create(CWnd* pParent, UINT nID, CQuoteCellSource* pSource);

    void SetFields(const std::vector<int>& fields) { m_fields = fields; }
    const std::vector<int>& GetFields() const { return m_fields; }
    int GetTopRow() const { return m_nTopRow; }
    void SetTopRow(int nRow) { m_nTopRow = nRow; }
    void SetFocusFlag(BOOL bFocus) { m_bFocus = bFocus; }
    BOOL HasFocusFlag() const { return m_bFocus; }
    void SetCursorRow(int nRow) { m_nCursorRow = nRow; }
    int GetCursorRow() const { return m_nCursorRow; }

    // The row at y below the header; for y of 0 or less the whole rows that
    // fit below the header.
    int RowFromY(int y) const;
    CRect GetCellRect(int nVisibleRow, int nColumn) const;
    void RedrawCell(int nVisibleRow, int nColumn);
    // One device context for all the cells of the row.
    void RedrawCells(int nVisibleRow, const std::vector<int>& columns);
    // Every column of the visible row that shows the field.
    void RedrawFieldCells(int nVisibleRow, int nField);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCell(CDC* pDC, int nVisibleRow, int nColumn);

    CQuoteCellSource* m_pSource = NULL;
    std::vector<int> m_fields;
    int m_nTopRow = 0;
    int m_nCursorRow = 0;
    BOOL m_bFocus = FALSE;
};
