// A tip over a child window: a bold title and lines of text in a small
// window of its own that shows at a point and goes when the cursor leaves
// the child's rectangle (or after a time, when one is given).
#pragma once

#include "platform/mfc/Wnd.h"

#include <functional>

#define TWS_XT_THICKBORDER 0x0001
#define TWS_XT_DROPSHADOW 0x0002
#define TWS_XT_ALPHASHADOW 0x0004

class CXTTipWindow : public CWnd {
public:
    CXTTipWindow() = default;
    ~CXTTipWindow() override;

    // Hidden, over pParentWnd, whose client coordinates the tip is shown in.
    BOOL Create(CWnd* pParentWnd);
    void SetMargins(CSize size) { m_szMargin = size; }
    void SetLineSpace(int nLineSpace) { m_nLineSpace = nLineSpace; }
    // Text lines are split at "\n".
    void SetTipText(LPCTSTR lpszTitle, LPCTSTR lpszText, BOOL bRedraw = FALSE);
    const CString& GetTipTitle() const { return m_strTitle; }
    const CString& GetTipText() const { return m_strText; }

    // Shows the tip below the point, nDelay ms from now; it hides when the
    // cursor leaves rectChild or, for a non-zero nElapse, that many ms after
    // it showed. Only the thick border of the style is drawn.
    virtual BOOL ShowTipWindow(const CRect& rectChild, const CPoint& point, DWORD dwTipStyle = TWS_XT_DROPSHADOW,
        UINT nDelay = 0, UINT nElapse = 0, BOOL bCenterHorz = FALSE, BOOL bShowTitle = TRUE);
    void HideTipWindow();

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The title (when shown) and each line of the text, with its font.
    void ForEachLine(const std::function<void(const CString&, CFont*)>& fnLine) const;
    CSize MeasureTip(CDC* pDC) const;
    void ShowNow();

    CWnd* m_pParentWnd = nullptr;
    CString m_strTitle;
    CString m_strText;
    CSize m_szMargin = CSize(2, 2);
    int m_nLineSpace = 2;
    CRect m_rcChild;
    CPoint m_ptShow;
    DWORD m_dwStyle = 0;
    UINT m_nElapse = 0;
    BOOL m_bCenterHorz = FALSE;
    BOOL m_bShowTitle = TRUE;
};
