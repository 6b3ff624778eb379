// The choice panel a money-market rate chart places above itself: a centred
// title, a right-aligned date line, a label and five radio buttons. A choice
// reaches the parent as WM_COMMAND of its radio button's id; the parent
// moves the panel to GetLayoutRect after RecalcLayout and puts its chart
// below it.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Static.h"

#define CTRLWND_TITLE_ID 3200
#define CTRLWND_DATE_ID 3201
#define CTRLWND_LABEL_ID 3202
#define CTRLWND_FIRST_CHOICE_ID 3203
#define CTRLWND_CHOICES 5

class CCtrlWnd : public CWnd {
    DECLARE_DYNAMIC(CCtrlWnd)
public:
    CCtrlWnd() = default;

    // Nothing for NULL or a font object without a font; the owner calls them
    // again after each font-size change.
    void SetTitleFont(CFont* pFont);
    void SetControlFont(CFont* pFont);
    void SetBkColor(COLORREF cr);
    void SetTextColor(COLORREF cr);
    // The date line reads its caption followed by strDate.
    void SetDateText(CString strDate);
    void RecalcLayout();
    CRect GetLayoutRect() const { return m_rcLayout; }
    // The panel and its controls as they show, into pDC.
    void Print(CDC* pDC);

    int GetChoice() const { return m_nChoice; }
    CWnd* GetControl(UINT nID) { return GetDlgItem(static_cast<int>(nID)); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void Choose(int nChoice);
    // The controls' own font, or the panel's made at creation.
    static void SetFontOf(CFont& font, CFont* pFrom, CWnd* const* ppControls, int nCount);
    CSize TextExtent(CWnd& control, CFont& font, const CString& strText);
    void DrawControls(CDC* pDC);

    CStatic m_wndTitle;
    CStatic m_wndDate;
    CStatic m_wndLabel;
    CButton m_btnChoices[CTRLWND_CHOICES];
    CFont m_fontTitle;
    CFont m_fontControl;
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crText = RGB(0, 0, 0);
    CBrush m_brushBack;
    CRect m_rcLayout;
    int m_nChoice = 0;
};
