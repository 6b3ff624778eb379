// The period strip of the term-rate page: a title, the chart's trading date,
// a prompt and five radio buttons, one a term. A press tells the view that
// holds the strip which term to chart; Tab moves the choice on without
// telling it. Its fonts follow the view's module settings, and the height
// it needs for a width is asked before it is placed.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Static.h"

#define BTNWND_PERIODS 5
#define BTNWND_FIRST_PERIOD_ID 11036
#define BTNWND_TITLE_ID 11041
#define BTNWND_DATE_ID 11042
#define BTNWND_PROMPT_ID 11043

class CModeData;

// What the strip asks of the view it lies in.
class CPeriodStripHost {
public:
    virtual ~CPeriodStripHost() = default;
    virtual void OnPeriodSelected(int nIndex) = 0;
    virtual CModeData* GetModeData() = 0;
};

class CbtnWnd : public CWnd {
    DECLARE_DYNCREATE(CbtnWnd)
public:
    CbtnWnd() = default;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void DrawBackground(CDC* pDC);

    // Only the check made at creation follows it.
    CbtnWnd* SetSelected(int nIndex);
    int GetSelected() const { return m_nSelected; }
    // The rectangle the strip needs in area's width; with bMove its controls
    // go there. Empty without the view's settings.
    CRect CalcLayout(CRect area, BOOL bMove);
    void SetDateText(CString strDate);
    void OnColorSetChange();
    void Print(CDC* pDC, int nUnused);
    void SelectNextButton();
    void ApplyFonts(CFont* pText, CFont* pLarge);
    CModeData* GetParentModeData();

    CButton& GetButton(int i) { return m_btnPeriod[i]; }
    CStatic& GetDateLabel() { return m_stcDate; }
    CStatic& GetTitleLabel() { return m_stcTitle; }
    CStatic& GetPromptLabel() { return m_stcPrompt; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void DrawControls(CDC* pDC);

    CButton m_btnPeriod[BTNWND_PERIODS];
    CRect m_rcWork;
    CStatic m_stcPrompt;
    CStatic m_stcDate;
    CStatic m_stcTitle;
    CBrush m_brBack;
    int m_nSelected = 0;
};
