/*
 * Passes what happens in the cell's edit window on to the report control, which decides what to do
 * with the text. Enter and Escape, the loss of focus and changes of the text each call one of the
 * control's OnInplace handlers; other keys go to the standard edit.
 */
#include "platform/kit/XTPReportInplaceEdit.h"

#include "platform/controls/DialogCodes.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/win32.h"

IMPLEMENT_DYNAMIC(CXTPReportInplaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CXTPReportInplaceEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_CONTROL_REFLECT(EN_CHANGE, OnEditChange)
END_MESSAGE_MAP()

CXTPReportInplaceEdit::CXTPReportInplaceEdit() = default;

CXTPReportInplaceEdit::~CXTPReportInplaceEdit()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

// An existing window is reused and only the control pointer is renewed, so a repeated call is
// cheap and returns TRUE.
BOOL CXTPReportInplaceEdit::CreateFor(CXTPReportControl* pControl)
{
    m_pControl = pControl;
    if (m_hWnd != nullptr)
        return TRUE;
    return Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), pControl, 0);
}

void CXTPReportInplaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pControl != nullptr && (nChar == VK_RETURN || nChar == VK_ESCAPE)) {
        m_pControl->OnInplaceEditKey(nChar);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CXTPReportInplaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter and Escape were handled as keys; the edit must not beep or insert them.
    if (nChar == '\r' || nChar == 0x1B)
        return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CXTPReportInplaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    if (m_pControl != nullptr)
        m_pControl->OnInplaceEditKillFocus(pNewWnd);
}

UINT CXTPReportInplaceEdit::OnGetDlgCode()
{
    // Without this a dialog would take Enter, Escape and Tab for itself before OnKeyDown saw them.
    return DLGC_WANTALLKEYS;
}

void CXTPReportInplaceEdit::OnEditChange()
{
    // Text set while the edit is hidden also raises EN_CHANGE; the test keeps that from being
    // reported as typing.
    if (m_pControl != nullptr && IsWindowVisible()) {
        CString strText;
        GetWindowText(strText);
        m_pControl->OnInplaceEditChanged(strText);
    }
}
