// A header arrow of the option tables: a small owner-drawn button with a
// triangle pointing the way it steps the columns, framed raised while
// enabled and sunken while pressed.
#pragma once

#include "platform/mfc/Button.h"

class CColorSet;

class COptionArrowButton : public CButton {
public:
    // bForward: the arrow points right, one column on.
    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID, BOOL bForward, CColorSet* pColors);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void SetColorSet(CColorSet* pColors) { m_pColors = pColors; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF Color(int nIndex, COLORREF crDefault) const;

    BOOL m_bForward = TRUE;
    CColorSet* m_pColors = NULL;
};
