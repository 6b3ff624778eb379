#include "frame/PopupMsgEdit.h"

BEGIN_MESSAGE_MAP(CPopupMsgEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CPopupMsgEdit::CPopupMsgEdit()
    : m_clrText(RGB(0, 0, 0)), m_clrBack(RGB(255, 255, 255))
{
    m_brBack.CreateSolidBrush(m_clrBack);
}

CPopupMsgEdit::~CPopupMsgEdit()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

void CPopupMsgEdit::SetBkColor(COLORREF clrBack)
{
    m_clrBack = clrBack;
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(clrBack);
    if (m_hWnd != NULL)
        Invalidate();
}

void CPopupMsgEdit::SetTextColor(COLORREF clrText)
{
    m_clrText = clrText;
    if (m_hWnd != NULL)
        Invalidate();
}

void CPopupMsgEdit::SetFont(const LOGFONT* pLogFont)
{
    if (pLogFont == NULL)
        return;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(pLogFont);
    if (m_hWnd != NULL)
        CEdit::SetFont(&m_font);
}

HBRUSH CPopupMsgEdit::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_clrText);
    pDC->SetBkColor(m_clrBack);
    return static_cast<HBRUSH>(m_brBack.GetSafeHandle());
}
