// The tab manager in a window of its own. Selecting another tab, by a click
// or by the program, sends the owner TCN_SELCHANGING (TRUE keeps the old tab)
// and then TCN_SELCHANGE; selecting the selected tab sends nothing. The
// selected tab's window is shown over the page, the others are hidden.
#pragma once

#include "platform/kit/XTPTabManager.h"
#include "platform/mfc/Wnd.h"

class CXTPTabControl : public CWnd, public CXTPTabManager {
    DECLARE_DYNAMIC(CXTPTabControl)
public:
    CXTPTabControl();
    ~CXTPTabControl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A tab captioned lpszItem showing hwndChild; pItemObject (a plain item
    // when NULL) is owned by the control from now on.
    CXTPTabManagerItem* InsertItem(int nItem, LPCTSTR lpszItem, HWND hwndChild = nullptr, int nImage = -1,
        CXTPTabManagerItem* pItemObject = nullptr);

    void SetSelectedItem(CXTPTabManagerItem* pItem) override;
    void Reposition() override;
    void RedrawControl() override;

protected:
    // The owner's answer: non-zero refuses a change.
    LRESULT NotifyOwner(UINT nCode);
    // Only the selected item's window shows, over the page.
    void ShowSelectedWindow();

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();

    DECLARE_MESSAGE_MAP()
};
