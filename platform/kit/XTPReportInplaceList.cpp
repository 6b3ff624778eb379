/*
 * Turns clicks and keys in the drop-down list into one of two calls on the report control:
 * OnInplaceListPick with the chosen index, or OnInplaceListCancel. The list doesn't hide itself or
 * store the choice.
 */
#include "platform/kit/XTPReportInplaceList.h"

#include "platform/controls/DialogCodes.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/win32.h"

IMPLEMENT_DYNAMIC(CXTPReportInplaceList, CListBox)

BEGIN_MESSAGE_MAP(CXTPReportInplaceList, CListBox)
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CXTPReportInplaceList::CXTPReportInplaceList() = default;

CXTPReportInplaceList::~CXTPReportInplaceList()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CXTPReportInplaceList::CreateFor(CXTPReportControl* pControl)
{
    m_pControl = pControl;
    if (m_hWnd != nullptr)
        return TRUE;
    return Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, CRect(0, 0, 0, 0), pControl, 0);
}

void CXTPReportInplaceList::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The base class goes first so that the list box has finished its own mouse handling before
    // the selection is read.
    CListBox::OnLButtonUp(nFlags, point);
    if (m_pControl != nullptr && GetCurSel() >= 0)
        m_pControl->OnInplaceListPick(GetCurSel());
}

void CXTPReportInplaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pControl != nullptr && nChar == VK_RETURN) {
        // Enter without a selected entry is swallowed and the list stays as it is.
        if (GetCurSel() >= 0)
            m_pControl->OnInplaceListPick(GetCurSel());
        return;
    }
    if (m_pControl != nullptr && nChar == VK_ESCAPE) {
        m_pControl->OnInplaceListCancel();
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CXTPReportInplaceList::OnKillFocus(CWnd* pNewWnd)
{
    CListBox::OnKillFocus(pNewWnd);
    // A list that is already hidden reports no cancel, so losing the focus after it was put away
    // has no further effect.
    if (m_pControl != nullptr && IsWindowVisible())
        m_pControl->OnInplaceListCancel();
}

UINT CXTPReportInplaceList::OnGetDlgCode()
{
    // Keeps a surrounding dialog from using Enter and Escape as its default and cancel keys.
    return DLGC_WANTALLKEYS;
}
