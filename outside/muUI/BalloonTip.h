// CBalloonTip: the hint window of a balloon edit: a title over a text, shown
// below its edit without taking the activation.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/Wnd.h"

class CBalloonTip : public CWnd {
public:
    CBalloonTip();
    ~CBalloonTip() override;

    // Shown with its top left at the screen point PT, sized to the texts.
    BOOL ShowAt(CWnd* pOwner, CPoint pt, const CString& strTitle, const CString& strContent);
    void Hide();
    BOOL IsShown() const;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CSize Measure(const CString& strTitle, const CString& strContent) const;

    CString m_strTitle;
    CString m_strContent;
};
