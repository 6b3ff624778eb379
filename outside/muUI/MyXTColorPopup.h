// CMyXTColorPopup: the drop-down palette of a colour button or cell: a row
// with the default colour over a grid of swatches. A pick sends the parent
// MYXTCP_PICKED with the colour as wParam; closing without one (Escape, a
// click elsewhere, the focus leaving) sends MYXTCP_CLOSED. Exactly one of the
// two is sent.
#pragma once

#include "platform/mfc/Wnd.h"

#include <vector>

enum : UINT {
    MYXTCP_PICKED = 10028,
    MYXTCP_CLOSED = 10029,
};

class CMyXTColorPopup : public CWnd {
public:
    // With bAutoDelete the object deletes itself once its window is gone.
    CMyXTColorPopup(BOOL bAutoDelete, DWORD dwPopup);
    ~CMyXTColorPopup() override;

    // Shown just below rcScreen (above it when the screen ends first).
    virtual BOOL Create(const CRect& rcScreen, CWnd* pParent, int nColors, const COLORREF* pColors,
        COLORREF clrCurrent, COLORREF clrDefault);

    int GetCellCount() const;
    COLORREF GetCellColor(int nCell) const;
    // Client rectangle of a cell; cell 0 is the default colour.
    CRect GetCellRect(int nCell) const;
    int GetSelectedCell() const;
    DWORD GetPopupStyle() const;

protected:
    BOOL CreateWithExtras(const CRect& rcScreen, CWnd* pParent, int nColors, const COLORREF* pColors,
        COLORREF clrCurrent, COLORREF clrDefault, const std::vector<COLORREF>& extras);
    virtual void DrawSwatch(CDC* pDC, const CRect& rect, COLORREF clr);

    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    struct Cell {
        COLORREF clr;
        CRect rect;
    };

    void Layout(int nColors, const COLORREF* pColors, COLORREF clrDefault, const std::vector<COLORREF>& extras);
    int HitTest(CPoint point) const;
    void Select(int nCell);
    void MoveSelection(int dx, int dy);
    void Finish(BOOL bPicked, COLORREF clr);

    BOOL m_bAutoDelete;
    DWORD m_dwPopup;
    std::vector<Cell> m_cells;
    int m_nColumns = 8;
    int m_nGridFirst = 1;
    int m_nGridCount = 0;
    int m_nSelected = -1;
    BOOL m_bFinished = FALSE;
    HWND m_hWndNotify = nullptr;
};
