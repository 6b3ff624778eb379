// CDetailHeaderStatic: the order detail dialog's summary: a badge of the
// order's side and four lines (date and time, order number, the order and
// its symbol, the price and conditions), painted through a buffer.
#pragma once

#include "platform/mfc.h"

class CDetailHeaderStatic : public CStatic {
public:
    // A side of 'N' keeps the badge unless bClearEmpty; an empty line keeps
    // the one shown unless bClearEmpty. Nothing is repainted.
    void SetContent(int nSide, CString strLine0, CString strLine1, CString strLine2, CString strLine3,
        BOOL bClearEmpty);
    // The last line, repainted.
    void SetLastLine(CString strText);

    int GetSide() const { return m_nSide; }
    CString GetLine(int nIndex) const { return nIndex >= 0 && nIndex < 4 ? m_strLine[nIndex] : CString(); }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void PaintBadge(CDC& dc, const CRect& rcBadge);

    int m_nSide = 'N';
    CString m_strLine[4];
};
