// The read-only message box of a system popup: an edit with its own text
// and background colours and font, coloured through its reflected
// WM_CTLCOLOR.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class CPopupMsgEdit : public CEdit {
public:
    CPopupMsgEdit();
    ~CPopupMsgEdit() override;

    void SetBkColor(COLORREF clrBack);
    void SetTextColor(COLORREF clrText);
    // NULL keeps the font there is.
    void SetFont(const LOGFONT* pLogFont);
    COLORREF GetBkColor() const { return m_clrBack; }
    COLORREF GetTextColor() const { return m_clrText; }

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_clrText;
    COLORREF m_clrBack;
    CBrush m_brBack;
    CFont m_font;
};
