/*
 * Runs a dialog whose three tab pages are child dialogs, made when the window is initialised and
 * owned by m_pages until DestroyPages. An option asked for from outside is held until the versions
 * page has a window, then posted to it as a command and cleared; showing the dialog tries again.
 * Answers to a version check are passed to that same page.
 */
#include "html/user/UserInfoDlg.h"

#include "base/TextUtil.h"
#include "html/user/UserAuthDlg.h"
#include "html/user/UserUpDlg.h"
#include "html/user/UserVerDlg.h"

namespace {
const int kTabID = 6639;
const int kNameID = 6638;
const UINT kVersionInfo = 0x46E;
const WPARAM kCheckAnswer = 5;
const UINT kWindowIcon = 2;
const WPARAM kBigIcon = 1;
const WPARAM kSmallIcon = 0;
const DWORD kKitButtonStyle = 0x1010;
const UINT kDownloadCommand = 6657;
const UINT kCheckCommand = 6645;
const UINT kTabCaptions[] = {37095, 37096, 37097};
}

BEGIN_MESSAGE_MAP(CUserInfoDlg, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_NOTIFY(TCN_SELCHANGE, kTabID, OnTabChange)
    ON_MESSAGE(kVersionInfo, OnVersionInfo)
END_MESSAGE_MAP()

CUserInfoDlg::CUserInfoDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hIcon(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kWindowIcon))),
      m_nActivePage(0), m_nPendingOption(0)
{
}

// Does nothing if OnDestroy has already emptied the array.
CUserInfoDlg::~CUserInfoDlg()
{
    DestroyPages();
}

// The name may be set before the window exists; OnInitDialog then writes it to the control.
void CUserInfoDlg::SetLoginName(const CString& strName)
{
    m_strLoginName = strName;
    if (::IsWindow(m_hWnd))
        SetDlgItemText(kNameID, m_strLoginName);
}

BOOL CUserInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, kBigIcon, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, kSmallIcon, reinterpret_cast<LPARAM>(m_hIcon));
    if (CWnd* pOK = GetDlgItem(IDOK)) {
        m_btnOK.SubclassWindow(pOK->GetSafeHwnd());
        m_btnOK.SetXButtonStyle(kKitButtonStyle);
    }
    SetDlgItemText(kNameID, m_strLoginName);
    // The tab control takes the place its template placeholder holds.
    if (CWnd* pPlace = GetDlgItem(kTabID)) {
        CRect rc;
        pPlace->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // The placeholder goes only after its rectangle is read, and the new control takes over
        // its id, which the TCN_SELCHANGE entry depends on.
        pPlace->DestroyWindow();
        m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rc, this, kTabID);
    }
    if (m_tabs.GetSafeHwnd() == NULL || !CreatePages()) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    SelectPage(m_nActivePage);
    CenterWindow(GetOwner());
    return FALSE;
}

BOOL CUserInfoDlg::CreatePages()
{
    // The order here must match the page constants, the templates and the captions.
    CDialog* pages[] = {new CUserAuthDlg(&m_tabs), new CUserUpDlg(&m_tabs), new CUserVerDlg(&m_tabs)};
    const UINT templates[] = {CUserAuthDlg::IDD, CUserUpDlg::IDD, CUserVerDlg::IDD};
    BOOL bMade = TRUE;
    for (int i = 0; i < kPageCount; ++i) {
        // Every page is stored, even after one has failed, so that DestroyPages frees them all.
        m_pages.Add(pages[i]);
        if (bMade && !pages[i]->Create(templates[i], &m_tabs))
            bMade = FALSE;
    }
    if (!bMade) {
        DestroyPages();
        return FALSE;
    }
    for (int i = 0; i < kPageCount; ++i)
        m_tabs.InsertItem(i, LoadResString(kTabCaptions[i]), pages[i]->GetSafeHwnd(), i);
    return TRUE;
}

void CUserInfoDlg::DestroyPages()
{
    for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
        auto* pPage = static_cast<CDialog*>(m_pages[i]);
        // A page whose window was not made is only deleted.
        if (::IsWindow(pPage->GetSafeHwnd()))
            pPage->DestroyWindow();
        delete pPage;
    }
    m_pages.RemoveAll();
}

CDialog* CUserInfoDlg::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < m_pages.GetSize() ? static_cast<CDialog*>(m_pages[nPage]) : NULL;
}

CUserVerDlg* CUserInfoDlg::GetVersionsPage() const
{
    return static_cast<CUserVerDlg*>(GetPage(kVersionsPage));
}

BOOL CUserInfoDlg::SelectPage(int nPage)
{
    if (nPage < 0 || nPage >= kPageCount)
        return FALSE;
    // The choice is kept even when FALSE follows because the tabs do not exist yet; OnInitDialog
    // selects it later.
    m_nActivePage = nPage;
    if (m_tabs.GetSafeHwnd() == NULL || nPage >= m_tabs.GetItemCount())
        return FALSE;
    if (m_tabs.GetCurSel() != nPage)
        m_tabs.SetCurSel(nPage);
    return TRUE;
}

// An option of 0 drops a waiting one but still turns to the versions tab.
void CUserInfoDlg::SetPendingOption(int nOpt)
{
    m_nPendingOption = nOpt;
    if (SelectPage(kVersionsPage))
        ApplyPendingOption();
}

void CUserInfoDlg::ApplyPendingOption()
{
    CUserVerDlg* pPage = GetVersionsPage();
    if (m_nPendingOption == 0 || pPage == NULL || !::IsWindow(pPage->GetSafeHwnd()))
        return;
    // Posted, not sent, so the page acts after the current handler has returned. Option 1 posts
    // 6657 and option 2, for example, 6645; clearing the option afterwards makes it run once.
    pPage->PostMessage(WM_COMMAND, m_nPendingOption == 1 ? kDownloadCommand : kCheckCommand);
    m_nPendingOption = 0;
}

void CUserInfoDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow || !IsWindowEnabled())
        return;
    // The check result is reset before a waiting option is posted, so the reset cannot wipe out
    // that command's outcome.
    if (CUserVerDlg* pPage = GetVersionsPage())
        pPage->OnCheckResult(FALSE);
    if (m_nPendingOption != 0 && SelectPage(kVersionsPage))
        ApplyPendingOption();
}

// The pages go while their parent still exists, and GetPage returns NULL from then on.
void CUserInfoDlg::OnDestroy()
{
    DestroyPages();
    CDialog::OnDestroy();
}

void CUserInfoDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    m_nActivePage = m_tabs.GetCurSel();
    *pResult = 0;
}

LRESULT CUserInfoDlg::OnVersionInfo(WPARAM wParam, LPARAM lParam)
{
    if (wParam == kCheckAnswer)
        if (CUserVerDlg* pPage = GetVersionsPage())
            pPage->OnCheckResult(lParam != 0);
    return 0;
}
