// CStrategyPLTip: the top-most popup that follows the cursor over the payoff
// chart: the price and the value under the cursor, the series, and one line
// per curve ("label,value,colour") in the curve's colour. Clicks on it go
// through to the window beneath.
#pragma once

#include "platform/core/StringArray.h"
#include "platform/mfc/Wnd.h"

class CStrategyPLTip : public CWnd {
public:
    CStrategyPLTip() = default;

    BOOL Create(CWnd* pOwner);
    // Sized to its lines, moved by (11, 22) from the point and kept inside
    // the point's work area; shown without activation.
    void ShowAt(CPoint ptScreen);
    // The rectangle ShowAt gives for a point, in screen coordinates.
    CRect PlaceAt(CPoint ptScreen);

    int m_nSeries = 0;
    int m_nPrice = 0;
    double m_dValue = 0;
    CStringArray m_lines;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ForwardClick(UINT nMessage, UINT nFlags, CPoint point);

    CString m_seriesCaptions[6];
    CString m_strValueCaption;
    CString m_strPriceCaption;
    CString m_strGreekPrefix;
};
