#include "outside/MuAlert/MuAlertMgr.h"

#include "outside/MuAlert/MuAlertConstants.h"
#include "outside/MuAlert/MuAlertHistDlg.h"
#include "outside/MuAlert/MuAlertSetupDlg.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Messages.h"

#include <algorithm>
#include <cstring>
#include <memory>

BEGIN_MESSAGE_MAP(CMuAlertMgr, CWnd)
    ON_MESSAGE(MUALERT_WM_ALERTORDER, OnAlertOrder)
END_MESSAGE_MAP()

CMuAlertMgr::CMuAlertMgr(BOOL bOwnKeys)
    : m_bOwnKeys(bOwnKeys)
{
}

CMuAlertMgr::~CMuAlertMgr()
{
    Fini();
}

BOOL CMuAlertMgr::Init(LPCTSTR lpszDataFolder, LPCTSTR lpszAppID, CWnd* pParent, LPCTSTR lpszSoundFolder)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0' || lpszAppID == NULL || *lpszAppID == '\0')
        return FALSE;
    if (GetSafeHwnd() == NULL) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0);
        HWND hOwner = pParent != NULL ? pParent->GetSafeHwnd() : NULL;
        if (!CreateEx(0, lpszClass, "MuAlertMgr", WS_POPUP, 0, 0, 0, 0, hOwner, NULL))
            return FALSE;
    }
    m_pParent = pParent;
    m_strDataFolder = lpszDataFolder;
    m_strSoundFolder = lpszSoundFolder != NULL ? lpszSoundFolder : "";
    m_bInit = TRUE;
    return TRUE;
}

void CMuAlertMgr::Fini()
{
    m_bInit = FALSE;
    if (m_pHistDlg != nullptr && m_pHistDlg->GetSafeHwnd() != NULL)
        m_pHistDlg->DestroyWindow();
    m_pHistDlg.reset();
    if (GetSafeHwnd() != NULL) {
        // Alerts still queued die with the window; free their records first.
        MSG msg;
        while (PeekMessage(&msg, GetSafeHwnd(), MUALERT_WM_ALERTORDER, MUALERT_WM_ALERTORDER, PM_REMOVE))
            delete reinterpret_cast<MUALERT_ORDER*>(msg.lParam);
        DestroyWindow();
    }
    m_pParent = NULL;
}

LRESULT CMuAlertMgr::OnZNSDataNotify(WPARAM, LPARAM)
{
    return 0;
}

void CMuAlertMgr::OrderFromAlert(CString, char, double, int)
{
}

BOOL CMuAlertMgr::SetKWAlertConditionInfo(LPCTSTR lpszInfo)
{
    if (!m_bInit)
        return FALSE;
    m_strConditionInfo = lpszInfo != NULL ? lpszInfo : "";
    return TRUE;
}

CStockKey* CMuAlertMgr::GetNewStockKey()
{
    return NULL;
}

BOOL CMuAlertMgr::PostAlertOrder(LPCTSTR lpszSymbol, char cPriceFlag, double dPrice, int nSide)
{
    HWND hWnd = GetSafeHwnd();
    if (hWnd == NULL || lpszSymbol == NULL || *lpszSymbol == '\0' || strlen(lpszSymbol) >= MUALERT_SYMBOL_SIZE)
        return FALSE;
    auto pOrder = std::make_unique<MUALERT_ORDER>();
    memset(pOrder.get(), 0, sizeof *pOrder);
    strcpy(pOrder->szSymbol, lpszSymbol);
    pOrder->cPriceFlag = cPriceFlag;
    pOrder->dPrice = dPrice;
    pOrder->nSide = nSide;
    if (!::PostMessage(hWnd, MUALERT_WM_ALERTORDER, 0, reinterpret_cast<LPARAM>(pOrder.get())))
        return FALSE;
    pOrder.release();
    return TRUE;
}

LRESULT CMuAlertMgr::OnAlertOrder(WPARAM, LPARAM lParam)
{
    std::unique_ptr<MUALERT_ORDER> pOrder(reinterpret_cast<MUALERT_ORDER*>(lParam));
    if (pOrder != NULL && m_bInit)
        OrderFromAlert(CString(pOrder->szSymbol), pOrder->cPriceFlag, pOrder->dPrice, pOrder->nSide);
    return 0;
}

BOOL CMuAlertMgr::AddAlertHistDlg(IKWApp* pApp)
{
    if (pApp == NULL || std::find(m_histHosts.begin(), m_histHosts.end(), pApp) != m_histHosts.end())
        return FALSE;
    m_histHosts.push_back(pApp);
    return TRUE;
}

BOOL CMuAlertMgr::RemoveAlertHistDlg(IKWApp* pApp)
{
    auto it = std::find(m_histHosts.begin(), m_histHosts.end(), pApp);
    if (it == m_histHosts.end())
        return FALSE;
    m_histHosts.erase(it);
    return TRUE;
}

CMuAlertMgr::AlertWLock::AlertWLock(CMuAlertMgr* pMgr)
    : m_pMgr(pMgr)
{
    if (m_pMgr != NULL)
        m_pMgr->m_alertLock.lock();
}

CMuAlertMgr::AlertWLock::~AlertWLock()
{
    if (m_pMgr != NULL)
        m_pMgr->m_alertLock.unlock();
}

INT_PTR CMuAlertMgr::SetupAlert(LPCTSTR lpszDataFolder, LPCTSTR lpszSymbol, CWnd* pParent, int)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0')
        return IDCANCEL;
    CMuAlertSetupDlg dlg(lpszDataFolder, lpszSymbol != NULL ? lpszSymbol : "", pParent);
    return dlg.DoModal();
}

BOOL CMuAlertMgr::AlertHistory(LPCTSTR, CWnd* pParent, int)
{
    if (m_pHistDlg != nullptr && m_pHistDlg->GetSafeHwnd() == NULL)
        m_pHistDlg.reset();
    if (m_pHistDlg == nullptr) {
        auto pDlg = std::make_unique<CMuAlertHistDlg>(this);
        if (!pDlg->Create(MUALERT_IDD_HISTORY, pParent))
            return FALSE;
        m_pHistDlg = std::move(pDlg);
    }
    m_pHistDlg->ShowWindow(m_pHistDlg->IsIconic() ? SW_RESTORE : SW_SHOW);
    m_pHistDlg->SetForegroundWindow();
    return TRUE;
}

void CMuAlertMgr::AddAlertHistory(const CMuAlertHistEntry& entry)
{
    m_history.push_back(entry);
    if (m_pHistDlg != nullptr)
        m_pHistDlg->AddRow(entry);
}

BOOL CMuAlertMgr::AlertHistPreTranslateMessage(MSG* pMsg)
{
    if (m_pHistDlg == nullptr || m_pHistDlg->GetSafeHwnd() == NULL || !m_pHistDlg->IsWindowVisible())
        return FALSE;
    return ::IsDialogMessage(m_pHistDlg->GetSafeHwnd(), pMsg);
}
