/*
 * Draws a bordered field with an optional caption on a bar and lays an edit window over it once
 * the bar has a window. OnBarWindowChanged creates, moves, shows or hides that window. While the
 * window exists it holds the current text, and before that m_strEditText does, so GetEditText and
 * SetEditText are the way to reach it. OnSetFocus stores the text that OnEditCancel puts back.
 */
#include "platform/kit/XTPControlEdit.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControlEditCtrl.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNCREATE(CXTPControlEdit, CXTPControl)

CXTPControlEdit::CXTPControlEdit() : m_nWidth(100)
{
    m_controlType = xtpControlEdit;
}

CXTPControlEdit::~CXTPControlEdit()
{
    // The window goes first, while the object that handles its messages is still whole.
    if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
        m_pEdit->DestroyWindow();
}

CString CXTPControlEdit::GetEditText() const
{
    return CXTPControlEditCtrl::GetTextOf(m_pEdit.get(), m_strEditText);
}

void CXTPControlEdit::SetEditText(LPCTSTR lpszText)
{
    CXTPControlEditCtrl::SetTextOf(m_pEdit.get(), m_strEditText, lpszText);
}

BOOL CXTPControlEdit::IsFocused() const
{
    return m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr && ::GetFocus() == m_pEdit->m_hWnd;
}

CSize CXTPControlEdit::GetSize(CDC* pDC)
{
    CSize szCaption(0, 0);
    if (m_buttonStyle == xtpButtonCaption && !m_strCaption.IsEmpty())
        szCaption = pDC->GetTextExtent(m_strCaption);
    // m_nWidth covers the field alone; a caption adds its own width and a gap of 6, so a 40 pixel
    // caption beside a width of 100 gives 146.
    return CSize(m_nWidth + (szCaption.cx > 0 ? szCaption.cx + 6 : 0), 22);
}

void CXTPControlEdit::Draw(CDC* pDC)
{
    CRect rc = GetRect();
    if (m_buttonStyle == xtpButtonCaption && !m_strCaption.IsEmpty()) {
        CRect rcCaption = rc;
        rcCaption.right = rc.right - m_nWidth;
        GetPaintManager()->DrawControlText(pDC, this, rcCaption, TRUE, FALSE, TRUE, FALSE);
    }
    CRect rcEdit(rc.right - m_nWidth, rc.top + 1, rc.right, rc.bottom - 1);
    GetPaintManager()->Rectangle(pDC, rcEdit, XPCOLOR_EDITCTRLBORDER, COLOR_WINDOW);
}

void CXTPControlEdit::OnClick(BOOL bKeyboard, CPoint pt)
{
    (void)bKeyboard;
    (void)pt;
    if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
        m_pEdit->SetFocus();
}

CXTPControlEditCtrl* CXTPControlEdit::CreateEditControl()
{
    return new CXTPControlEditCtrl;
}

void CXTPControlEdit::OnBarWindowChanged()
{
    // A control hidden for want of room hides its window too.
    if (GetRect().IsRectEmpty()) {
        if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
            m_pEdit->ShowWindow(SW_HIDE);
        return;
    }
    if (m_pParent == nullptr || m_pParent->m_hWnd == nullptr)
        return;
    CRect rc = GetRect();
    // Two pixels inside the field that Draw paints, on all four sides, so the border stays visible
    // around the window.
    CRect rcEdit(rc.right - m_nWidth + 2, rc.top + 3, rc.right - 2, rc.bottom - 3);
    if (m_pEdit == nullptr) {
        m_pEdit.reset(CreateEditControl());
        // Set before Create, so that messages sent while the window is being made already find
        // their control.
        m_pEdit->m_pControl = this;
    }
    if (m_pEdit->m_hWnd == nullptr) {
        // On failure the object stays without a window, and the next call tries again.
        if (!m_pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rcEdit, m_pParent, 0))
            return;
        m_pEdit->SetFont(GetPaintManager()->GetRegularFont(), FALSE);
        m_pEdit->SetWindowText(m_strEditText);
    } else {
        m_pEdit->MoveWindow(&rcEdit);
        m_pEdit->ShowWindow(SW_SHOWNA);
    }
}

void CXTPControlEdit::OnSetFocus(HWND hwndOld)
{
    m_strLastText = GetEditText();
    if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
        m_pEdit->SetSel(0, -1);
    CXTPControl::OnSetFocus(hwndOld);
}

void CXTPControlEdit::OnEditCancel()
{
    SetEditText(m_strLastText);
}

void CXTPControlEdit::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControl::Copy(pControl, bRecursive);
    if (auto* pEdit = DYNAMIC_DOWNCAST(CXTPControlEdit, pControl)) {
        // Asks for the text through GetEditText because what was typed into the source's window
        // may not be in its m_strEditText.
        m_strEditText = pEdit->GetEditText();
        m_nWidth = pEdit->m_nWidth;
    }
}
