/*
 * Runs one refresh at a time on a worker thread while a modal wait dialog keeps the user from the
 * tabs. OnRefresh fixes the page and its selection, then opens the wait dialog, which calls
 * StartWorker; the worker refreshes through the page and posts its result to the wait dialog,
 * which sends it on to OnRefreshDone. The handle m_hThread marks a run: StartWorker sets it and
 * JoinWorker clears it. The pages must outlive the worker, so teardown joins before it deletes
 * them.
 */
#include "servers/RefreshDlg.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "base/Refresher.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "html/AppSettings.h"
#include "servers/MgrZn.h"
#include "servers/RefreshPageDlg.h"
#include "servers/RefreshWaitDlg.h"
#include "servers/ServerModules.h"

namespace {
const CMULog s_log;
const DWORD kAbortWaitMs = 30000;
// Indexed like m_pages, whose index is also the page's kind: 0 settings, 1 exchanges, 2 groups.
const UINT kTabCaptions[] = {37122, 37123, 37124};
}

BEGIN_MESSAGE_MAP(CRefreshDlg, CDialog)
    ON_BN_CLICKED(IDC_REFRESH_START, OnRefresh)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_REFRESH_PROGRESS, OnRefreshDone)
END_MESSAGE_MAP()

CRefreshDlg::CRefreshDlg(CWnd* pParent)
    : CDialog(IDD_REFRESH, pParent), m_pages{}, m_nCurrent(0), m_hThread(NULL), m_pWaitDlg(NULL)
{
}

CRefreshDlg::~CRefreshDlg()
{
    JoinWorker();
    DestroyPages();
}

CRefreshPageDlg* CRefreshDlg::CreatePage(int nKind)
{
    return new CRefreshPageDlg(nKind, this);
}

void ThemeRefreshButton(CXTButton& button, CWnd* pDlg, UINT nID)
{
    if (::IsWindow(::GetDlgItem(pDlg->GetSafeHwnd(), static_cast<int>(nID))) && button.SubclassDlgItem(nID, pDlg))
        button.SetXButtonStyle(BS_XT_THEMED | BS_XT_SHOWFOCUS);
}

CRefreshPageDlg* CRefreshDlg::GetPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < 3 ? m_pages[nIndex] : NULL;
}

BOOL CRefreshDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ThemeRefreshButton(m_btnRefresh, this, IDC_REFRESH_START);
    ThemeRefreshButton(m_btnClose, this, IDOK);
    if (!CreatePages()) {
        DestroyPages();
        EndDialog(IDCANCEL);
    }
    return TRUE;
}

// The tab control takes the place the template keeps for it.
BOOL CRefreshDlg::CreatePages()
{
    CRect rcTabs(7, 7, 300, 200);
    if (CWnd* pPlace = GetDlgItem(IDC_REFRESH_TABS)) {
        pPlace->GetWindowRect(rcTabs);
        ScreenToClient(rcTabs);
        pPlace->DestroyWindow();
    }
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rcTabs, this, IDC_REFRESH_TABS))
        return FALSE;
    CXTPTabPaintManager* pPaint = m_tabs.GetPaintManager();
    pPaint->SetAppearance(xtpTabAppearancePropertyPageSelected);
    pPaint->SetPadding(CSize(7, 4));
    m_tabs.FindNavigateButton(xtpTabNavigateButtonLeft)->SetFlags(xtpTabNavigateButtonNone);
    m_tabs.FindNavigateButton(xtpTabNavigateButtonRight)->SetFlags(xtpTabNavigateButtonNone);
    for (int i = 0; i < 3; ++i) {
        try {
            m_pages[i] = CreatePage(i);
        } catch (...) {
            return FALSE;
        }
        if (m_pages[i] == NULL || !m_pages[i]->Create(IDD_REFRESH_PAGE, &m_tabs))
            return FALSE;
        m_tabs.InsertItem(i, LoadResString(kTabCaptions[i]), m_pages[i]->GetSafeHwnd());
    }
    if (m_nCurrent >= 0 && m_nCurrent < m_tabs.GetItemCount())
        m_tabs.SetCurSel(m_nCurrent);
    return TRUE;
}

// Runs from WM_DESTROY and again from the destructor; the reference in the loop sets each slot to
// NULL, so a second pass finds nothing to free.
void CRefreshDlg::DestroyPages()
{
    for (CRefreshPageDlg*& pPage : m_pages) {
        if (pPage != NULL && ::IsWindow(pPage->GetSafeHwnd()))
            pPage->DestroyWindow();
        delete pPage;
        pPage = NULL;
    }
}

void CRefreshDlg::OnDestroy()
{
    Abort();
    DestroyPages();
    CDialog::OnDestroy();
}

void CRefreshDlg::OnRefresh()
{
    int nSelected = m_tabs.GetCurSel();
    if (nSelected < 0 || nSelected >= 3)
        return;
    // The worker and OnRefreshDone both read m_nCurrent, so it is set once here rather than taken
    // from the tab control later.
    m_nCurrent = nSelected;
    CRefreshPageDlg* pPage = m_pages[m_nCurrent];
    if (pPage == NULL || !::IsWindow(pPage->GetSafeHwnd()) || !pPage->CollectSelection())
        return;
    m_strResult.Empty();
    // An earlier cancelled refresh leaves the flag set, which would end an exchange refresh before
    // its first item.
    pPage->SetStopFlag(FALSE);
    CRefreshWaitDlg dlg(this);
    // Set before DoModal, because the wait dialog starts the worker while it initialises and the
    // worker posts to that window.
    m_pWaitDlg = &dlg;
    dlg.DoModal();
    m_pWaitDlg = NULL;
    JoinWorker();
}

BOOL CRefreshDlg::StartWorker()
{
    if (m_hThread != NULL)
        return FALSE;
    DWORD dwThreadId = 0;
    m_hThread = ::CreateThread(NULL, 0, WorkerProc, this, 0, &dwThreadId);
    return m_hThread != NULL;
}

DWORD WINAPI CRefreshDlg::WorkerProc(LPVOID pParam)
{
    static_cast<CRefreshDlg*>(pParam)->RunWorker();
    return 0;
}

void CRefreshDlg::RunWorker()
{
    BOOL bDone = FALSE;
    CRefreshPageDlg* pPage = m_pages[m_nCurrent];
    if (pPage != NULL && ::IsWindow(pPage->GetSafeHwnd())) {
        ZNRefreshBegin(GetMgrZn()->GetRecordText(MUS_ZNS_DB_OFFSET), GetAppSettings()->GetSetKey(), "");
        bDone = pPage->DoRefresh();
        ZNRefreshEnd();
    }
    // Posted, not sent: the window's thread may be waiting in JoinWorker, and a sent message would
    // then block both threads for good.
    HWND hNotify = m_pWaitDlg != NULL ? m_pWaitDlg->GetSafeHwnd() : GetSafeHwnd();
    ::PostMessage(hNotify, WM_REFRESH_PROGRESS, bDone ? 1 : 0, 0);
}

// The wait dialog hands the worker's report on with wParam 1.
LRESULT CRefreshDlg::OnRefreshDone(WPARAM wParam, LPARAM)
{
    // The text is built from what the worker confirmed; with 0, as Abort passes, it stays empty,
    // as OnRefresh left it.
    if (wParam == 1 && m_pages[m_nCurrent] != NULL)
        m_strResult = m_pages[m_nCurrent]->BuildResultText();
    JoinWorker();
    return 0;
}

// Without a handle there is nothing to wait for, so OnRefreshDone, Abort and the destructor may
// all call this for the same run.
void CRefreshDlg::JoinWorker()
{
    if (m_hThread == NULL)
        return;
    if (::WaitForSingleObject(m_hThread, kAbortWaitMs) != WAIT_OBJECT_0) {
        s_log(MULOG_LEVEL_ERROR).Write("CRefreshDlg - the refresh worker did not end in %u ms", kAbortWaitMs);
        ::WaitForSingleObject(m_hThread, INFINITE);
        ZNRefreshEnd();
    }
    ::CloseHandle(m_hThread);
    m_hThread = NULL;
}

void CRefreshDlg::Abort()
{
    if (m_hThread == NULL)
        return;
    if (CRefreshPageDlg* pPage = m_pages[m_nCurrent])
        pPage->SetStopFlag(TRUE);
    ZNRefreshAbort();
    JoinWorker();
    OnRefreshDone(0, 0);
}
