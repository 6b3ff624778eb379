// CMUTabCtrl: a strip of tabs drawn in a colour style, with a rotation button
// at its right end. It tells its parent with WM_COMMAND and its id: a new
// selection, and the rotation switch flipped by the button.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/Wnd.h"

#include <vector>

#define MUUI_TCN_SELCHANGE 1
#define MUUI_TCN_ROTATE 7

// Tab pictures: tabs hanging from the top edge, standing on the bottom one,
// or flat cells.
#define MUUI_TABS_TOP 0
#define MUUI_TABS_BOTTOM 1
#define MUUI_TABS_FLAT 2

class CMUTabCtrl : public CWnd {
public:
    CMUTabCtrl();
    ~CMUTabCtrl() override;

    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The tab's index, or -1.
    int InsertTab(int nIndex, LPCTSTR lpszText, BOOL bRedraw = TRUE);
    void RemoveAllTabs();
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    CString GetTabText(int nIndex) const;
    // The previous selection; -1 when NINDEX is no tab.
    int SetCurSel(int nIndex, BOOL bNotify = FALSE);
    int GetCurSel() const { return m_nCurSel; }

    void SetTabBitmap(int nPicture);
    void SetShowRotationBtn(BOOL bShow);
    BOOL GetShowRotationBtn() const { return m_bShowRotation; }
    // The rotation switch; the button shows it pressed while on.
    void SetTabRotate(BOOL bRotate);
    BOOL GetTabRotate() const { return m_bRotate; }
    // Dark styles draw light text.
    void SetBKColor(int nColorStyle, COLORREF crBack);
    int GetColorStyle() const { return m_nColorStyle; }
    COLORREF GetBKColor() const { return m_crBack; }

    void SetToolTipText(int nIndex, LPCTSTR lpszTip);
    // The tab's tip, or its text without one.
    CString GetToolTipText(int nIndex) const;

    CRect GetTabRect(int nIndex) const;
    CRect GetRotationBtnRect() const;
    // The tab under PT, or -1.
    int HitTest(CPoint pt) const;

    // What a strip of another look replaces: the layout run whenever the
    // tabs or the size change, a tab's width, the buttons' room at the right,
    // the tabs' hit test and their painting.
    virtual void RecalcLayout();
    virtual int MeasureTab(int nIndex, BOOL bSelected, const CString& strText);
    virtual int GetButtonAreaWidth();
    virtual void GetTabListRect(LPRECT lpRect) const;
    virtual int HitTestTab(CPoint pt, LPRECT pRect);
    virtual void DrawTabs(CDC* pDC, const CRect& rect);

    int GetTabWidth(int nIndex) const { return m_tabs[static_cast<size_t>(nIndex)].width; }
    // TRUE while the tabs do not fit; then only the visible run is drawn.
    BOOL IsOverflow() const { return m_bOverflow; }
    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetVisibleCount() const { return m_nVisibleCount; }

protected:
    void SetTabWidth(int nIndex, int nWidth) { m_tabs[static_cast<size_t>(nIndex)].width = nWidth; }

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Tab {
        CString text;
        CString tip;
        int width = 0;
    };
    void Notify(UINT nCode);
    void Redraw();

    std::vector<Tab> m_tabs;
    int m_nCurSel = -1;
    int m_nPicture = MUUI_TABS_TOP;
    BOOL m_bShowRotation = TRUE;
    BOOL m_bRotate = FALSE;
    int m_nColorStyle = 0;
    COLORREF m_crBack;

protected:
    BOOL m_bOverflow = FALSE;
    int m_nFirstVisible = 0;
    int m_nVisibleCount = 0;
};
