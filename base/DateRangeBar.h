// The date-range strip of the performance pane: a label, a button that opens
// the pane's period menu, and a read-only edit that shows the compared
// period as "yyyy/mm/dd - yyyy/mm/dd".
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Edit.h"

class CDateRangeEdit : public CEdit {
public:
    // The range ends on the given day and starts one of ten periods back:
    // 1, 2, 3 and 6 months, the year so far, one to five years. A day the
    // start month lacks becomes its last. A bad date or period is ignored.
    void SetRangeByPeriod(int nPeriod, int nYear, int nMonth, int nDay);
    // The fields only; the text stays.
    void SetRange(const CTime& start, const CTime& end);
    CString GetRangeText() const;
    void Print(CDC* pDC);

    static CString FormatRange(int nY1, int nM1, int nD1, int nY2, int nM2, int nD2);
    static BOOL IsLeapYear(int nYear);

protected:
    afx_msg void OnLButtonDown(UINT, CPoint) {}
    afx_msg void OnLButtonDblClk(UINT, CPoint) {}
    afx_msg void OnRButtonDown(UINT, CPoint) {}
    afx_msg void OnChar(UINT, UINT, UINT) {}
    DECLARE_MESSAGE_MAP()

private:
    int m_nStartYear = 0;
    int m_nStartMonth = 0;
    int m_nStartDay = 0;
    int m_nEndYear = 0;
    int m_nEndMonth = 0;
    int m_nEndDay = 0;
};

class CDateRangeBar : public CWnd {
public:
    static constexpr UINT ID_BUTTON = 60036;
    static constexpr UINT ID_EDIT = 60065;
    static constexpr UINT ID_MENU = 60025;
    static constexpr UINT ID_LABEL = 60037;

    CDateRangeBar() = default;
    ~CDateRangeBar() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
    void SetRangeByPeriod(int nPeriod, int nYear, int nMonth, int nDay);
    void SetRange(const CTime& start, const CTime& end);
    CString GetRangeText() const { return m_edit.GetRangeText(); }
    void Print(CDC* pDC, int nScale);
    // The width the strip needs for its label, button and range.
    static int MeasureWidth(CDC* pDC);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg void OnPeriodButton();
    DECLARE_MESSAGE_MAP()

private:
    void DrawBackground(CDC* pDC);
    void Layout(int cx, int cy);

    CRect m_rcLabel;
    CRect m_rcEdit;
    CMUIconButton m_button;
    CDateRangeEdit m_edit;
    CFont m_fontEdit;
    CFont m_fontLabel;
};
