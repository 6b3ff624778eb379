// CBalloonEdit: an edit that shows a hint balloon below itself while it has
// the focus, until a key is typed or its time-out runs out.
#pragma once

#include "outside/muUI/BalloonTip.h"
#include "platform/mfc/Edit.h"

class CBalloonEdit : public CEdit {
    DECLARE_DYNAMIC(CBalloonEdit)
public:
    CBalloonEdit();
    ~CBalloonEdit() override;

    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    void SetContent(LPCTSTR lpszContent) { m_strContent = lpszContent; }
    // 0 keeps the balloon until the focus leaves.
    void SetTimeout(UINT nMilliseconds) { m_nTimeout = nMilliseconds; }
    CString GetTitle() const { return m_strTitle; }
    CString GetContent() const { return m_strContent; }

    // Nothing without a title or a text.
    void ShowBalloon();
    void HideBalloon();
    BOOL IsBalloonShown() const { return m_tip.IsShown(); }

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CBalloonTip m_tip;
    CString m_strTitle;
    CString m_strContent;
    UINT m_nTimeout = 0;
};
