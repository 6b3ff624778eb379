// A message over a pane's content: a child window that shows one text,
// prints itself and tells whether it has a text at all.
#pragma once

#include "platform/mfc.h"

class CMsgWnd : public CWnd {
public:
    BOOL Create(CWnd* pParent, UINT nID);

    void SetMessageText(const CString& strText);
    const CString& GetMessageText() const { return m_strText; }
    BOOL IsTextEmpty() const { return m_strText.IsEmpty(); }
    // Draws what the window shows into pDC at the viewport origin.
    void Print(CDC* pDC, int nScale);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void Draw(CDC* pDC, const CRect& rect);

    CString m_strText;
};
