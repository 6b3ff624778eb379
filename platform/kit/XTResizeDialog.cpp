/*
 * Passes a dialog's sizing messages on to its CXTResize part, after the base class has handled
 * them. OnInitDialog changes the frame before it calls Init, so the first layout already sees the
 * client area the sizing frame leaves.
 */
#include "platform/kit/XTResizeDialog.h"

IMPLEMENT_DYNAMIC(CXTResizeDialog, CDialog)

BEGIN_MESSAGE_MAP(CXTResizeDialog, CDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CXTResizeDialog::CXTResizeDialog() : CXTResize(this, 0)
{
}

CXTResizeDialog::CXTResizeDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT nFlags)
    : CDialog(nIDTemplate, pParentWnd), CXTResize(this, nFlags)
{
}

CXTResizeDialog::CXTResizeDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd, UINT nFlags)
    : CDialog(lpszTemplateName, pParentWnd), CXTResize(this, nFlags)
{
}

BOOL CXTResizeDialog::OnInitDialog()
{
    BOOL result = CDialog::OnInitDialog();
    // The frame takes its border from the client area, so the window keeps its outer size.
    if ((GetStyle() & WS_THICKFRAME) == 0)
        ModifyStyle(DS_MODALFRAME, WS_THICKFRAME, SWP_FRAMECHANGED);
    Init();
    return result;
}

void CXTResizeDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // Size messages can arrive before OnInitDialog has called Init; Size ignores those itself.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        Size();
}

void CXTResizeDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CDialog::OnGetMinMaxInfo(lpMMI);
    GetMinMaxInfo(lpMMI);
}

LRESULT CXTResizeDialog::OnNcHitTest(CPoint point)
{
    LRESULT hit = CDialog::OnNcHitTest(point);
    // Answering HTBOTTOMRIGHT makes the system start a corner resize. Only client hits are
    // replaced, so borders and caption keep their own answers.
    return hit == HTCLIENT && IsOnSizeGrip(point) ? HTBOTTOMRIGHT : hit;
}
