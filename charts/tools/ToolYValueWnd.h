// A small label window of the drawing tools: a point's value beside the value
// axis, or its time under the time axis. Uncreated until its host creates it.
#pragma once

#include "platform/mfc.h"

class CToolYValueWnd : public CWnd {
public:
    CToolYValueWnd() = default;
    ~CToolYValueWnd() override = default;

    // A hidden child of pParent with an empty rectangle.
    BOOL Create(CWnd* pParent, UINT nID);
    // The size strText needs in pFont, with a margin.
    static CSize CalcWindowSize(CDC* pDC, CFont* pFont, const CString& strText);
    // Keeps the text, font and colours it paints with; TRUE when the text changed.
    BOOL UpdateLayout(const CString& strText, CFont* pFont, COLORREF crText, COLORREF crBack);
    const CString& GetText() const { return m_strText; }
    // Shown at rc (not activated) and painted at once, unless it is already
    // shown there with its text; *pCovered gets what it covered before, or,
    // with NULL, the parent repaints it.
    BOOL ShowAt(const CRect& rc, BOOL bTextChanged, CRect* pCovered);
    void Hide(CRect* pCovered);

protected:
    void UncoverParent(const CRect& rcCovered);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strText;
    CFont* m_pFont = NULL;
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0;
};
