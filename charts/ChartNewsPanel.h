// The news panel over a K-line chart's news area (the sixth sub-chart slot).
// Its least form: the area's background, and the date range it is asked to
// list kept for when the list comes.
#pragma once

#include "platform/mfc.h"

#define CHART_NEWS_PANEL_ID 9090

class CChartNewsPanel : public CWnd {
public:
    CChartNewsPanel() = default;

    BOOL Create(CWnd* pParent);
    void SetNewsRange(const CString& strSymbol, const CString& strDate, int nDays, int nMode);
    CString GetSymbol() const { return m_strSymbol; }
    CString GetDate() const { return m_strDate; }
    void Print(CDC* pDC, int nScale);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    void Draw(CDC* pDC);

    CString m_strSymbol;
    CString m_strDate;
    int m_nDays = 0;
    int m_nMode = 0;
};
