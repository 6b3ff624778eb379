// CColorListCtrl: an owner-drawn report list whose marked columns hold
// colours: a framed swatch with a drop-down arrow, the colour kept in the
// cell text as six hexadecimal digits. A click on a colour cell opens the
// colour popup; the parent hears WM_COMMAND with code CLC_COLORCHOSEN or
// CLC_POPUPCLOSED. Derived lists give the popup its colours.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ListCtrl.h"

class CMyXTColorPopup;

enum : UINT {
    CLC_COLORCHOSEN = 10028,
    CLC_POPUPCLOSED = 10029,
};

// The cell values that are marks rather than colours.
const COLORREF CLC_NOCOLOR = static_cast<COLORREF>(-1);
const COLORREF CLC_MARK_REDGREEN = static_cast<COLORREF>(-2);
const COLORREF CLC_MARK_GREENRED = static_cast<COLORREF>(-3);

class CColorListCtrl : public CListCtrl {
public:
    CColorListCtrl();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual BOOL SetItemColor(int nRow, int nCol, COLORREF clr);
    // FALSE for a plain column, an empty cell or no colour.
    virtual BOOL GetItemColor(int nRow, int nCol, COLORREF* pColor);
    // The popup's colours; the base list offers none.
    virtual BOOL GetPopupColors(int nRow, int nCol, int* pCount, const COLORREF** ppColors, COLORREF* pDefault);
    virtual BOOL ShowColorPopup(int nRow, int nCol);
    virtual CString ColorToText(COLORREF clr);
    // CLC_NOCOLOR for a text shorter than six; only 0-9 and A-F count.
    virtual COLORREF TextToColor(const CString& str);

    BOOL SetColorColumn(int nCol);
    BOOL IsColorColumn(int nCol) const;
    int GetColumnCount() const;
    BOOL GetEditCell(int* pRow, int* pCol) const;
    void ResetEditCell();
    int GetSelectedRow() const { return m_nSelectedRow; }
    // Makes the list ask again for its row height.
    void RefreshItemHeight();
    // The drawn cell: the sub-item's bounds less 4 pixels left and right.
    CRect GetCellRect(int nRow, int nCol) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    // A self-deleting popup for ShowColorPopup.
    virtual CMyXTColorPopup* NewColorPopup();

    afx_msg void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnColorChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopupClosed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DrawColorCell(CDC* pDC, CRect rect, COLORREF clr, BOOL bDisabled);
    void NotifyParent(UINT nCode);

    CUIntArray m_colorColumns;
    int m_nSelectedRow = -1;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
};
