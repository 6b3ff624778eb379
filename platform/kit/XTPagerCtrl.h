// A pager: one child window taller than the pager, scrolled by arrow
// buttons at the top and bottom. The parent tells the child's height
// (PGN_CALCSIZE) and may change the step of a scroll (PGN_SCROLL).
#pragma once

#include "platform/controls/NotifyHeader.h"
#include "platform/mfc/Wnd.h"

#define PGN_FIRST (0U - 900U)
#define PGN_SCROLL (PGN_FIRST - 1)
#define PGN_CALCSIZE (PGN_FIRST - 2)
#define PGF_CALCWIDTH 1
#define PGF_CALCHEIGHT 2
#define PGF_SCROLLUP 1
#define PGF_SCROLLDOWN 2

typedef struct {
    NMHDR hdr;
    DWORD dwFlag;
    int iWidth;
    int iHeight;
} NMPGCALCSIZE, *LPNMPGCALCSIZE;

typedef struct {
    NMHDR hdr;
    WORD fwKeys;
    RECT rcParent;
    int iDir;
    int iXpos;
    int iYpos;
    int iScroll;
} NMPGSCROLL, *LPNMPGSCROLL;

class CXTPagerCtrl : public CWnd {
    DECLARE_DYNAMIC(CXTPagerCtrl)
public:
    CXTPagerCtrl() = default;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetChild(HWND hwndChild);
    HWND GetChild() const { return m_hwndChild; }
    void SetButtonSize(int nSize);
    int GetButtonSize() const { return m_nButtonSize; }
    void SetBorder(int nBorder);
    int GetBorder() const { return m_nBorder; }
    // Asks the parent for the child's height again and lays it out.
    void RecalcSize();
    int GetPos() const { return m_nPos; }
    void SetPos(int nPos);
    // The child's height the parent gave at the last layout.
    int GetChildHeight() const { return m_nChildHeight; }

protected:
    int ScrollRange() const;
    CRect ButtonRect(BOOL bUp) const;
    void Scroll(int nDir);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    HWND m_hwndChild = nullptr;
    int m_nButtonSize = 12;
    int m_nBorder = 0;
    int m_nPos = 0;
    int m_nChildHeight = 0;
};
