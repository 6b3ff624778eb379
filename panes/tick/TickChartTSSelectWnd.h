// Two titled groups of radio buttons, six options and three, inside a tick
// pane. The controls flow into as many rows as the width needs; each click
// is posted to the notify window (0x800 first group, 0x801 second, wParam
// the option's index). The options mean what the notify window makes of them.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"

class CMemDCCache;
class CModeData;

#define TSSELECT_TEXT_SIZE 64
#define TSSELECT_FIRST_OPTIONS 6
#define TSSELECT_SECOND_OPTIONS 3

class CTickChartTSSelectWnd : public CWnd {
    DECLARE_DYNCREATE(CTickChartTSSelectWnd)
public:
    CTickChartTSSelectWnd();
    ~CTickChartTSSelectWnd() override;

    BOOL SetNotifyWnd(HWND hWnd);
    int GetFirstSel() const { return m_nFirstSel; }
    int GetSecondSel() const { return m_nSecondSel; }

    // A DC of at least cx by cy shared by every selector; NULL on failure.
    virtual CDC* GetBufferDC(int cx, int cy, BOOL bRecreate);
    // The background in the main window's colours, then the controls over it;
    // nothing without a colour set.
    virtual void Draw(CDC* pDC);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnFirstGroupClicked(UINT nID);
    afx_msg void OnSecondGroupClicked(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CModeData* GetParentModeData();
    // In the tick mode's larger text font on a DC of the parent; (0, 0)
    // without the parent, its settings or the font.
    CSize GetTextSize(CString strText);
    // 11 when the widest control does not fit; -1 without a parent, its
    // settings or a client area.
    int CalcRowCount();
    void RecalcLayout();
    // The controls in their order: first title, its options, second title, its options.
    CWnd* GetControl(int i);

    char m_szFirstTexts[1 + TSSELECT_FIRST_OPTIONS][TSSELECT_TEXT_SIZE];
    CButton m_btnFirst[TSSELECT_FIRST_OPTIONS];
    CStatic m_wndFirstTitle;
    char m_szSecondTexts[1 + TSSELECT_SECOND_OPTIONS][TSSELECT_TEXT_SIZE];
    CButton m_btnSecond[TSSELECT_SECOND_OPTIONS];
    CStatic m_wndSecondTitle;
    HWND m_hNotifyWnd = NULL;
    int m_nFirstSel = 0;
    int m_nSecondSel = 0;

    // Shared by every selector, all on the main thread: the tick mode's text
    // font last taken (the font cache's), and the brush of the controls' background.
    static HFONT s_hControlFont;
    static HBRUSH s_hBackBrush;
};
