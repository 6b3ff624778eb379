// The colour swatch of the comment dialog: a click opens the colour set's
// palette under it, kept inside the dialog, and a pick tells the dialog.
#pragma once

#include "platform/mfc.h"

class CCommentColorBtn : public CWnd {
public:
    // To the parent, wParam the colour picked.
    static constexpr UINT WM_COMMENT_COLOR = 1223;

    COLORREF GetColor() const { return m_crColor; }
    void SetColor(COLORREF crColor);
    // The palette popup, or NULL when it could not be made.
    CWnd* ShowColorPopup();

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnColorSelected(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crColor = RGB(255, 0, 0);
};
