#include "html/NoticeBar.h"

#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "html/MuDockFrame.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/kit/XTPDrawHelpers.h"

#include <algorithm>
#include <memory>

namespace {
const UINT kHtmlID = 9605;
const UINT kCheckID = 9606;
const UINT kCheckText = 47356;
const int kColorStyle = 2;
const int kCheckHeight = 20;
const int kCheckWidthWithoutText = 150;
const LPCTSTR kSection = "Settings";
const LPCTSTR kNotAgainKey = "NotNotice";
const LPCTSTR kUrlKey = "NoticeUrl";
const LPCTSTR kCookieKey = "NoticeCookie";

// A window that would open partly off its work area is moved into it, its
// size kept; one larger than the area keeps its left and top edges in it.
void KeepInsideWorkArea(CWnd* pWnd)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    const CRect rcWork = CXTPDrawHelpers::GetWorkArea(&rc);
    const CPoint pt(std::max(rcWork.left, std::min(rc.left, rcWork.right - rc.Width())),
        std::max(rcWork.top, std::min(rc.top, rcWork.bottom - rc.Height())));
    if (pt != rc.TopLeft())
        pWnd->SetWindowPos(NULL, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

CNoticeBar::CNoticeBar() {}

CNoticeBar::~CNoticeBar() {}

BOOL CNoticeBar::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, const CFontSetting& font)
{
    m_font = font;
    CFont* pFont = m_font.GetFontSize() != 0 ? m_font.GetFont(0) : NULL;
    if (!CreateFloatingBar(pFrame, nTitleID, nBarID, pFont, CSize(1, 1), CSize(3, 3)))
        return FALSE;
    m_colors.SetStyle(kColorStyle);
    m_colors.SelectStyle(kColorStyle);
    CRect rcClient;
    GetClientRect(&rcClient);
    auto pHtml = std::make_unique<CMUHtmlCtrl>();
    if (!pHtml->Create(rcClient, this, kHtmlID, 0, m_colors.GetStyle(), WS_CHILD | WS_VISIBLE))
        return FALSE;
    m_pHtml = std::move(pHtml);
    m_pHtml->SetNoKeyDown(TRUE);
    m_pHtml->Set3DBorder(FALSE);
    m_pHtml->Navigate("about:blank");
    if (!m_wndCheck.Create(LoadResString(kCheckText), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 0, 0), this,
            kCheckID))
        return FALSE;
    if (pFont != NULL)
        m_wndCheck.SetFont(pFont, FALSE);
    CAppRegConfig* pStore = GetUserRegConfig();
    if (pStore != NULL) {
        SetNotAgainChecked(pStore->LoadInt(kSection, kNotAgainKey, 0) != 0);
        m_strUrl = pStore->LoadString(kSection, kUrlKey, "");
        m_strCookie = pStore->LoadString(kSection, kCookieKey, "");
    }
    ModifyStyleEx(0xFFFFFFFF, WS_EX_TRANSPARENT);
    // The floating frame and its dock bar paint around the bar, whose own
    // painting then reaches the check box too; else the box is painted over.
    CMuDockFrame* pDock = GetDockFrame();
    for (CWnd* pAbove = GetParent(); pDock != NULL && pAbove != NULL; pAbove = pAbove->GetParent()) {
        pAbove->ModifyStyle(0, WS_CLIPCHILDREN);
        if (pAbove == pDock)
            break;
    }
    ResetColors();
    return TRUE;
}

void CNoticeBar::ResetColors()
{
    m_colors.SelectStyle(kColorStyle);
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL) {
        m_pHtml->SetScrollBarColor(m_colors.GetStyle());
        m_pHtml->Invalidate();
    }
}

BOOL CNoticeBar::IsNotAgainChecked() const
{
    return m_wndCheck.GetSafeHwnd() != NULL && m_wndCheck.GetCheck() == BST_CHECKED;
}

void CNoticeBar::SetNotAgainChecked(BOOL bChecked)
{
    if (m_wndCheck.GetSafeHwnd() != NULL)
        m_wndCheck.SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CNoticeBar::ShowNotice(const CNoticeInfo* pInfo)
{
    if (pInfo == NULL || pInfo->m_strUrl.IsEmpty() || pInfo->m_strCookie.IsEmpty() || m_pHtml == NULL)
        return FALSE;
    if (IsNotAgainChecked()) {
        if (pInfo->m_strUrl == m_strUrl && pInfo->m_strCookie == m_strCookie)
            return FALSE;
        SetNotAgainChecked(FALSE);
    }
    m_pHtml->SetScrollBarColor(m_colors.GetStyle());
    CFrameWnd* pOwner = m_pDockSite;
    CRect rcOwner(0, 0, 0, 0);
    // Below the main window's caption, whose buttons stay in reach.
    CPoint ptOwnerClient(0, 0);
    if (pOwner != NULL) {
        pOwner->GetWindowRect(&rcOwner);
        pOwner->ClientToScreen(&ptOwnerClient);
    }
    int x = 0;
    if (pInfo->m_nWidth > 0) {
        m_sizeFloating.cx = pInfo->m_nWidth;
        x = std::max(0, static_cast<int>(rcOwner.left + rcOwner.Width() - m_sizeFloating.cx - 20));
    } else {
        x = rcOwner.left + rcOwner.Width() * 2 / 3;
    }
    if (pInfo->m_nHeight > 0)
        m_sizeFloating.cy = pInfo->m_nHeight;
    CMuDockFrame* pDock = GetDockFrame();
    const BOOL bPlaced = pDock != NULL && !pDock->IsWindowVisible();
    if (bPlaced)
        pDock->SetWindowPos(NULL, x, std::max(rcOwner.top + 20, ptOwnerClient.y), 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    if (pOwner != NULL) {
        pOwner->ShowControlBar(this, TRUE, FALSE);
        pOwner->RecalcLayout();
    }
    // Its floating size is known once shown.
    if (bPlaced)
        KeepInsideWorkArea(pDock);
    CRect rcClient;
    GetClientRect(&rcClient);
    LayoutControls(rcClient.Width(), rcClient.Height());
    UpdateWindow();
    m_strUrl = pInfo->m_strUrl;
    m_strCookie = pInfo->m_strCookie;
    m_pHtml->Navigate(m_strUrl);
    return TRUE;
}

BOOL CNoticeBar::SaveSettings()
{
    if (CAppRegConfig* pStore = GetUserRegConfig()) {
        pStore->SaveInt(kSection, kNotAgainKey, IsNotAgainChecked() ? 1 : 0);
        pStore->SaveString(kSection, kUrlKey, m_strUrl);
        pStore->SaveString(kSection, kCookieKey, m_strCookie);
    }
    return TRUE;
}

void CNoticeBar::LayoutControls(int cx, int cy)
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->MoveWindow(2, 0, std::max(0, cx - 4), std::max(0, cy - 24));
    if (m_wndCheck.GetSafeHwnd() == NULL)
        return;
    int nWidth = 0;
    {
        CClientDC dc(&m_wndCheck);
        CFont* pOld = dc.SelectObject(m_wndCheck.GetFont());
        CString strText;
        m_wndCheck.GetWindowText(strText);
        nWidth = dc.GetTextExtent(strText).cx;
        dc.SelectObject(pOld);
    }
    m_wndCheck.MoveWindow(7, cy - 22, nWidth > 0 ? nWidth + 20 : kCheckWidthWithoutText, kCheckHeight);
}
