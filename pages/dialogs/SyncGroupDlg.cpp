#include "pages/dialogs/SyncGroupDlg.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "pages/layout/PageLayout.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"

BEGIN_MESSAGE_MAP(CSyncGroupDlg, CDialog)
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace {

bool IsClientMouse(UINT message)
{
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

bool IsNonClientMouse(UINT message)
{
    return message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK;
}

bool IsSwallowedButton(UINT message)
{
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

CPoint ScreenPointOf(const MSG* pMsg)
{
    CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    if (IsClientMouse(pMsg->message))
        ::ClientToScreen(pMsg->hwnd, &pt);
    return pt;
}

} // namespace

CSyncGroupDlg::CSyncGroupDlg(CPageViewWnd* pView, CPaneFrame* pFrame)
    : CDialog(SYNCGROUPDLG_IDD, pView != NULL ? pView->GetTopLevelParent() : NULL), m_pView(pView), m_pFrame(pFrame)
{
    CPaneItem* pItem = pFrame != NULL ? pFrame->GetActiveItem() : NULL;
    m_nGroup = pItem != NULL ? pItem->GetSyncID() : -1;
    if (m_nGroup != -1 || pView == NULL)
        return;
    CPageLayout* pPage = pView->GetActivePageLayout();
    m_nGroup = pPage != NULL ? pPage->FindFreeSyncID() : -1;
    SetFrameGroup(pFrame, m_nGroup);
}

void CSyncGroupDlg::SetFrameGroup(CPaneFrame* pFrame, int nGroup)
{
    for (int i = 0; i < pFrame->GetTabCount(); ++i) {
        if (CPaneItem* pItem = pFrame->GetItem(i))
            pItem->SetSyncID(nGroup);
    }
    pFrame->Invalidate();
    pFrame->UpdateWindow();
}

BOOL CSyncGroupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The run disabled the owner; the page's panes must stay clickable.
    if (m_pParentWnd != NULL)
        m_pParentWnd->EnableWindow(TRUE);
    m_bDragging = FALSE;
    return TRUE;
}

void CSyncGroupDlg::OnCancelMode()
{
}

CSyncGroupDlg::Part CSyncGroupDlg::HitPart(CPoint ptScreen, CPaneFrame** ppFrame) const
{
    *ppFrame = NULL;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    if (rcWindow.PtInRect(ptScreen)) {
        CRect rcOK;
        if (CWnd* pOK = GetDlgItem(IDOK)) {
            pOK->GetWindowRect(&rcOK);
            if (rcOK.PtInRect(ptScreen))
                return kOK;
        }
        const LRESULT hit = const_cast<CSyncGroupDlg*>(this)->SendMessage(
            WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
        return hit == HTCAPTION ? kCaption : hit == HTCLOSE ? kClose : kNone;
    }
    for (int i = 0; m_pView != NULL && i < m_pView->GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = m_pView->GetPaneFrame(i);
        CPaneWnd* pPane = pFrame != NULL ? pFrame->GetActivePaneWnd() : NULL;
        CRect rcPane;
        if (pPane == NULL || pPane->GetSafeHwnd() == NULL || !pPane->IsWindowVisible())
            continue;
        pPane->GetWindowRect(&rcPane);
        if (rcPane.PtInRect(ptScreen)) {
            *ppFrame = pFrame;
            return kPane;
        }
    }
    return kNone;
}

void CSyncGroupDlg::SetPartCursor(Part part) const
{
    HCURSOR hCursor = NULL;
    if (part == kPane) {
        CColorSet* pColors = GetColorSetOf(m_pView);
        const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
        const int nID = nStyle == 0 ? 996 : nStyle == 1 ? 997 : 998;
        hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
        if (hCursor == NULL)
            hCursor = ::LoadCursor(NULL, IDC_CROSS);
    } else {
        hCursor = ::LoadCursor(NULL, part == kNone ? IDC_NO : IDC_ARROW);
    }
    ::SetCursor(hCursor);
}

BOOL CSyncGroupDlg::OnMouse(const MSG* pMsg)
{
    const CPoint pt = ScreenPointOf(pMsg);
    CPaneFrame* pFrame = NULL;
    switch (pMsg->message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        if (m_bDragging) {
            CRect rc;
            GetWindowRect(&rc);
            SetWindowPos(NULL, rc.left + pt.x - m_ptLast.x, rc.top + pt.y - m_ptLast.y, 0, 0,
                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            m_ptLast = pt;
        } else {
            SetPartCursor(HitPart(pt, &pFrame));
        }
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        switch (HitPart(pt, &pFrame)) {
        case kOK:
            EndDialog(IDOK);
            return TRUE;
        case kCaption:
            m_bDragging = TRUE;
            m_ptLast = pt;
            SetCapture();
            return TRUE;
        case kClose:
            return FALSE;
        case kPane:
            JoinPane(pFrame);
            return TRUE;
        case kNone:
            return TRUE;
        }
        return TRUE;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        if (m_bDragging) {
            m_bDragging = FALSE;
            ::ReleaseCapture();
            return TRUE;
        }
        return HitPart(pt, &pFrame) != kClose;
    default:
        return IsSwallowedButton(pMsg->message);
    }
}

BOOL CSyncGroupDlg::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    if (IsClientMouse(message) || IsNonClientMouse(message))
        return OnMouse(pMsg);
    if (message == WM_CHAR || message == WM_SYSCHAR || message == WM_DEADCHAR || message == WM_SYSDEADCHAR)
        return TRUE;
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
            EndDialog(IDOK);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CSyncGroupDlg::JoinPane(CPaneFrame* pClicked)
{
    CPaneItem* pItem = pClicked->GetActiveItem();
    if (pItem == NULL || (pItem->GetSyncID() == m_nGroup && pClicked != m_pFrame))
        return;
    SetFrameGroup(pClicked, m_nGroup);
    CPaneItem* pOwn = m_pFrame != NULL ? m_pFrame->GetActiveItem() : NULL;
    CModeData* pData = pOwn != NULL ? pOwn->GetActiveModeData() : NULL;
    CPaneWnd* pPane = pClicked->GetActivePaneWnd();
    if (pData == NULL || pPane == NULL)
        return;
    if (CListID* pID = pData->GetListID(1))
        pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
    CString strSymbol;
    if (pData->QuerySymbolID(&strSymbol)) {
        CWnd* pPageActive = m_pView->GetActivePaneWnd();
        for (int i = 0; i < pClicked->GetTabCount(); ++i) {
            CPaneWnd* pTab = pClicked->GetPaneWnd(i);
            CPaneItem* pTabItem = pClicked->GetItem(i);
            const BOOL bServed = pTab == pPane
                || (pClicked->IsMultiSync() && pTabItem != NULL && pTabItem->GetSyncID() == m_nGroup);
            if (bServed && pTab != pPageActive && pTab->GetSafeHwnd() != NULL)
                pTab->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
        }
    }
    pClicked->Invalidate();
    pClicked->UpdateWindow();
}
