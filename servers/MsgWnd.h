// A message over a pane's content: a child window that shows one line of
// text in the main window's colours, prints itself and tells whether it has
// a text at all.
#pragma once

#include "base/FontSetting.h"
#include "platform/mfc.h"

class CPaneFrame;

class CMsgWnd : public CWnd {
public:
    BOOL Create(CWnd* pParent, UINT nID);

    // The pane frame whose content the window replaces; not owned.
    void SetOwner(CPaneFrame* pOwner) { m_pOwner = pOwner; }
    CPaneFrame* GetOwner() const { return m_pOwner; }
    // The window is not repainted by this call.
    void SetText(const CString& strText) { m_strText = strText; }
    const CString& GetMessageText() const { return m_strText; }
    BOOL IsTextEmpty() const { return m_strText.IsEmpty(); }
    void Show(BOOL bShow);
    BOOL IsShown() const { return m_bShown; }
    // Without the main window's colour set nothing is drawn.
    virtual void DrawContent(CDC* pDC);
    // Draws what the window shows into pDC at the viewport origin.
    void Print(CDC* pDC, int nScale);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void Draw(CDC* pDC, const CRect& rect);

    CString m_strText;
    CPaneFrame* m_pOwner = NULL;
    BOOL m_bShown = FALSE;
    CFontSetting m_font;
};
