/*
 * Turns quote notifications into raised price alerts and carries order requests to the manager's
 * window. WatchPriceAlerts resolves pending symbols to market codes, subscribes them and checks
 * them at once. Later price notifications for those codes go through CheckPriceAlerts, which reads
 * the quote, and RaisePriceAlert, which offers an entry to the sink and then to the history. Init
 * has to come first, because m_bInit gates the notifications, and Fini undoes it. Order requests
 * travel separately: PostAlertOrder allocates a record, which OnAlertOrder or Fini frees.
 */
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
#include <vector>

namespace {

// The market code a condition's symbol names; empty while the market does
// not list it (or is not open yet).
CString ResolveAlertCode(const CString& strSymbol)
{
    char* pRecords = NULL;
    int nCount = 0;
    CString strCode;
    // A failed lookup gives an empty code, so WatchPriceAlerts leaves the symbol out until a
    // status or exchange notification makes it try again.
    if (!ZNEX2KWID2(-1, strSymbol, &pRecords, &nCount) || pRecords == NULL)
        return strCode;
    CMuAlertCondition condition;
    condition.strSymbol = strSymbol;
    const auto* pInfos = reinterpret_cast<const ZNSymbolInfo*>(pRecords);
    // Takes the first record that IsAlertSymbolOf accepts, the same test that later matches
    // conditions to a quote, so a subscribed code is one its condition will recognise.
    for (int i = 0; i < nCount && strCode.IsEmpty(); ++i) {
        // The code is a fixed-size field that may fill its array without a terminator, so its
        // length is bounded by the array.
        CString strFound(pInfos[i].m_szCode, static_cast<int>(strnlen(pInfos[i].m_szCode, sizeof pInfos[i].m_szCode)));
        if (IsAlertSymbolOf(condition, strFound))
            strCode = strFound;
    }
    // The record buffer belongs to the caller after a successful lookup; strCode holds its own
    // copy by now.
    ZNFreeBuffer(pRecords);
    return strCode;
}

// Splits a time packed as decimal digits: 93015 gives 9 * 3600 + 30 * 60 + 15 = 34215. A quote
// without a time counts as midnight.
int SecondsOfDay(int nHhmmss)
{
    return nHhmmss == ZN_NOVALUE ? 0 : nHhmmss / 10000 * 3600 + nHhmmss / 100 % 100 * 60 + nHhmmss % 100;
}

}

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
    // A second Init keeps the existing window and only replaces the folders and parent, then reads
    // the alert lists again.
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
    // The home folder is watched first, then those its saved list names. Neither result is
    // checked, so a missing list does not fail Init.
    m_priceAlerts.WatchFolder(m_strDataFolder);
    m_priceAlerts.WatchSavedFolders(m_strDataFolder);
    WatchPriceAlerts();
    return TRUE;
}

void CMuAlertMgr::Fini()
{
    // Cleared before the teardown so that a notification arriving during it is ignored by
    // OnZNSDataNotify.
    m_bInit = FALSE;
    if (m_hAlertQuote != 0)
        ZNRemoveQuote(m_hAlertQuote, 1, 1);
    m_hAlertQuote = 0;
    m_alertCodes.clear();
    m_priceAlerts.RemoveAll();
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

LRESULT CMuAlertMgr::OnZNSDataNotify(WPARAM nKind, LPARAM lRecord)
{
    if (!m_bInit || m_bSettingUp || lRecord == 0)
        return 0;
    switch (nKind) {
    case ZNS_SystemStatus:
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        WatchPriceAlerts();
        break;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick: {
        const auto* pNotify = reinterpret_cast<const ZNSymbolNotify*>(lRecord);
        // A record whose mask lacks the price bit cannot meet a price condition, so it costs no
        // quote request.
        if ((pNotify->m_dwMask & ZNFieldBit(ZNF_PRICE)) == 0)
            break;
        CString strCode(pNotify->m_szCode, static_cast<int>(strnlen(pNotify->m_szCode, sizeof pNotify->m_szCode)));
        if (std::find(m_alertCodes.begin(), m_alertCodes.end(), strCode) != m_alertCodes.end())
            CheckPriceAlerts(strCode);
        break;
    }
    default:
        break;
    }
    return 0;
}

void CMuAlertMgr::WatchPriceAlerts()
{
    // Rebuilds the code list from nothing. Two symbols that resolve to the same code are
    // subscribed once, and the codes are joined with commas for the quote library, as in "A,B".
    m_alertCodes.clear();
    CString strCodes;
    for (const CString& strSymbol : m_priceAlerts.GetPendingSymbols()) {
        const CString strCode = ResolveAlertCode(strSymbol);
        if (strCode.IsEmpty() || std::find(m_alertCodes.begin(), m_alertCodes.end(), strCode) != m_alertCodes.end())
            continue;
        m_alertCodes.push_back(strCode);
        strCodes += (strCodes.IsEmpty() ? "" : ",") + strCode;
    }
    // An open subscription is updated in place. It is removed when no codes are left or the update
    // fails, and in the second case the next step adds a fresh one.
    if (m_hAlertQuote != 0 && (strCodes.IsEmpty() || !ZNUpdateQuote(m_hAlertQuote, strCodes, 1, 1))) {
        ZNRemoveQuote(m_hAlertQuote, 1, 1);
        m_hAlertQuote = 0;
    }
    if (m_hAlertQuote == 0 && !strCodes.IsEmpty())
        m_hAlertQuote = ZNAddQuote(strCodes, 1, 1);
    // A condition already met when set up fires on the quote it has now.
    const std::vector<CString> codes = m_alertCodes;
    // Walks a copy because raising an alert calls the sink, and a notification handled there could
    // run WatchPriceAlerts again and rebuild m_alertCodes under the loop.
    for (const CString& strCode : codes)
        CheckPriceAlerts(strCode);
}

void CMuAlertMgr::CheckPriceAlerts(LPCTSTR lpszCode)
{
    // One request item is a head holding the code and attributes, followed by room for the values.
    // ZNGetQuote fills the same buffer in place.
    std::vector<BYTE> request(ZN_QUOTEITEM_HEAD + ZN_QUOTEDATA_SIZE, 0);
    // At most 18 characters are copied into the zeroed buffer, so byte 18 stays a terminator
    // before the attributes at offset 19.
    strncpy(reinterpret_cast<char*>(request.data()), lpszCode, 18);
    ZNQuoteAttr attr;
    memset(&attr, 0, sizeof attr);
    attr.m_nLength = ZN_QUOTEDATA_SIZE;
    // Copied bytewise, since offset 19 is not aligned for the structure.
    memcpy(request.data() + 19, &attr, sizeof attr);
    if (!ZNGetQuote(request.data(), static_cast<int>(request.size()), 1, ""))
        return;
    memcpy(&attr, request.data() + 19, sizeof attr);
    int values[ZNF_COUNT];
    memcpy(values, request.data() + ZN_QUOTEITEM_HEAD, sizeof values);
    const DWORD dwNeeded = ZNFieldBit(ZNF_PRICE) | ZNFieldBit(ZNF_DECIMALS);
    // Both fields are needed: a price is an integer that means nothing without its number of
    // decimals, so a quote lacking either one fires nothing.
    if ((attr.m_dwMask & dwNeeded) != dwNeeded)
        return;
    // OnPrice returns copies already marked fired, so a sink that causes another check does not
    // raise the same condition twice.
    for (const CMuAlertCondition& condition : m_priceAlerts.OnPrice(lpszCode, values[ZNF_PRICE], values[ZNF_DECIMALS]))
        RaisePriceAlert(condition, lpszCode, values);
}

void CMuAlertMgr::RaisePriceAlert(const CMuAlertCondition& condition, LPCTSTR lpszCode, const int* pValues)
{
    // Builds the power of ten that restores the decimal point: with 2 decimals dScale is 100, and
    // a price of 1234 is shown as 12.34.
    double dScale = 1;
    for (int i = 0; i < pValues[ZNF_DECIMALS]; ++i)
        dScale *= 10;
    CMuAlertHistEntry entry;
    entry.nTime = SecondsOfDay(pValues[ZNF_TIME]);
    entry.strSymbol = lpszCode;
    entry.strText.Format("%s  %g", FormatAlertCondition(condition).GetString(), pValues[ZNF_PRICE] / dScale);
    // The sink may refuse the entry, which then gets no row. The condition stays fired either way,
    // because OnPrice marked it earlier.
    if (m_alertSink && !m_alertSink(entry))
        return;
    AddAlertHistory(entry);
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
    // The length test leaves room for the terminator, which is what lets the strcpy below fit
    // szSymbol.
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
    // Ownership passes to the queued message only once the post succeeded; on failure the
    // unique_ptr still frees the record.
    pOrder.release();
    return TRUE;
}

LRESULT CMuAlertMgr::OnAlertOrder(WPARAM, LPARAM lParam)
{
    // Takes the record back at once, so it is freed even when the manager is not initialised and
    // no order is made.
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
    // The mutex is recursive, so nested locks on one thread must each be released. A null manager
    // locks nothing.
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
    // The dialog edits its own copy of the list, and a condition fired meanwhile would be
    // overwritten as unfired when OK saves that copy.
    m_bSettingUp = TRUE;
    const INT_PTR nResult = dlg.DoModal();
    m_bSettingUp = FALSE;
    // Tested after the modal loop, which can run Fini before it returns. The folder is read again
    // whatever button closed the dialog, and the check that follows catches up on quotes ignored
    // while it was open.
    if (m_bInit) {
        m_priceAlerts.WatchFolder(lpszDataFolder);
        m_priceAlerts.SaveWatchedFolders(m_strDataFolder);
        WatchPriceAlerts();
    }
    return nResult;
}

BOOL CMuAlertMgr::AlertHistory(LPCTSTR, CWnd* pParent, int)
{
    // Hiding keeps the window, but it can still be destroyed from outside, for example along with
    // its owner. The dead object is then dropped and a new one made.
    if (m_pHistDlg != nullptr && m_pHistDlg->GetSafeHwnd() == NULL)
        m_pHistDlg.reset();
    if (m_pHistDlg == nullptr) {
        auto pDlg = std::make_unique<CMuAlertHistDlg>(this);
        if (!pDlg->Create(MUALERT_IDD_HISTORY, pParent))
            return FALSE;
        // Stored only after Create succeeded, so a failure leaves the pointer null and a later
        // call can try again.
        m_pHistDlg = std::move(pDlg);
    }
    m_pHistDlg->ShowWindow(m_pHistDlg->IsIconic() ? SW_RESTORE : SW_SHOW);
    m_pHistDlg->SetForegroundWindow();
    return TRUE;
}

void CMuAlertMgr::AddAlertHistory(const CMuAlertHistEntry& entry)
{
    // Stored whether or not a window exists; a hidden window still gets the row.
    m_history.push_back(entry);
    if (m_pHistDlg != nullptr)
        m_pHistDlg->AddRow(entry);
}

BOOL CMuAlertMgr::AlertHistPreTranslateMessage(MSG* pMsg)
{
    // A hidden history window must not take keys meant for the host, so only a visible one sees
    // the message.
    if (m_pHistDlg == nullptr || m_pHistDlg->GetSafeHwnd() == NULL || !m_pHistDlg->IsWindowVisible())
        return FALSE;
    return ::IsDialogMessage(m_pHistDlg->GetSafeHwnd(), pMsg);
}
