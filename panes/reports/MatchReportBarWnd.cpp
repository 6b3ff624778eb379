/*
 * Turns the settings and the login's state into subscriptions, and the notifications that follow
 * into lines of a child list. Login notices go through Subscribe to Resubscribe, the one place
 * that changes the members recording what is subscribed; OnMsgNotify admits new records by those
 * members through IsMyID. The settings live in the list window, so without m_pList there are none.
 * InitLayout must have run before ApplySettings takes effect.
 */
#include "panes/reports/MatchReportBarWnd.h"

#include "base/LoginEntitlements.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportListWnd.h"
#include "panes/reports/MatchReportQueryRequest.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"

#include <cstring>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CMatchReportBarWnd, CWnd)

namespace {

const CMULog s_log;

const UINT kToggleBar = 6262;
const UINT kBarSettings = 6263;
const UINT kBarMenu = 9420;
const UINT kColorSetChanged = 0x604;
const UINT kColorSetSwitched = 0x60B;
// The login server's broadcast of the trade connection's state.
const int kConnStateCommand = 18;
// The function the login grants for the subscription of fills.
const int kMatchReportFunction = 14;
const int kTableRebuilt = 1;

// The comparison is exact and case-sensitive.
BOOL Contains(const CStringArray& values, const CString& strValue)
{
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (values[i] == strValue)
            return TRUE;
    return FALSE;
}

}

BEGIN_MESSAGE_MAP(CMatchReportBarWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_MATCHREPORT_BAR_QUERY, OnQueryLink)
    ON_COMMAND(kToggleBar, OnToggleBar)
    ON_UPDATE_COMMAND_UI(kToggleBar, OnUpdateToggleBar)
    ON_COMMAND(kBarSettings, OnBarSettings)
    ON_UPDATE_COMMAND_UI(kBarSettings, OnUpdateBarSettings)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMessageData)
    ON_MESSAGE(kColorSetChanged, OnColorSetChange)
    ON_MESSAGE(kColorSetSwitched, OnColorSetChange)
END_MESSAGE_MAP()

CMatchReportBarWnd::CMatchReportBarWnd() = default;

// Defined here and not in the header because unique_ptr needs the complete list window type to
// delete it, and the header only declares that type.
CMatchReportBarWnd::~CMatchReportBarWnd() = default;

CMatchReportBarData* CMatchReportBarWnd::GetSettings() const
{
    return m_pList != NULL ? m_pList->GetBarSettings() : NULL;
}

void CMatchReportBarWnd::InitLayout()
{
    if (m_pList == NULL)
        return;
    m_pList->ResetLayout();
    // From here on ApplySettings accepts new settings.
    m_bInitialized = TRUE;
}

int CMatchReportBarWnd::GetHeaderHeight() const
{
    return m_pList != NULL ? m_pList->GetHeaderHeight() : 0;
}

int CMatchReportBarWnd::GetRowHeight() const
{
    return m_pList != NULL ? m_pList->GetRowHeight() : 0;
}

int CMatchReportBarWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto pList = std::make_unique<CMatchReportBarListWnd>();
    // Create returns 0 on success. If it fails, the bar itself still comes up without a list,
    // which is why the other methods test m_pList.
    if (pList->Create(this, CRect(0, 0, 0, 0), CMatchReportBarListWnd::LIST_ID) == 0)
        m_pList = std::move(pList);
    else if (pList->GetSafeHwnd() != NULL)
        pList->DestroyWindow();
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    // Made hidden, the bar leaves the keyboard where the user has it.
    if (m_pList != NULL)
        m_pList->EnableWindow(TRUE);
    return 0;
}

void CMatchReportBarWnd::OnDestroy()
{
    // The subscriptions are dropped first, which also empties the member arrays, so IsMyID refuses
    // a record that still comes in.
    Resubscribe(NULL, FALSE, FALSE);
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    // The window is destroyed before its C++ object is freed by the reset below.
    if (m_pList != NULL && m_pList->GetSafeHwnd() != NULL)
        m_pList->DestroyWindow();
    m_pList.reset();
    CWnd::OnDestroy();
}

void CMatchReportBarWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pList == NULL)
        return;
    // The list starts two pixels down, leaving a strip of the bar above it. SWP_NOACTIVATE keeps a
    // resize from moving the activation.
    m_pList->SetWindowPos(NULL, 0, 2, cx, cy, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CMatchReportBarWnd::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(kBarMenu))
        return;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, this);
}

LRESULT CMatchReportBarWnd::OnQueryLink(WPARAM wParam, LPARAM)
{
    // The message carries a bare pointer, so the request must stay alive until this handler has
    // returned.
    return OpenMatchReportQuery(this, reinterpret_cast<const MatchReportQueryRequest*>(wParam));
}

void CMatchReportBarWnd::PostToMainWindow(UINT nCommand)
{
    if (CWnd* pMain = GetTopLevelParent())
        pMain->PostMessage(WM_COMMAND, nCommand, 0);
}

void CMatchReportBarWnd::OnToggleBar()
{
    PostToMainWindow(kToggleBar);
}

void CMatchReportBarWnd::OnUpdateToggleBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(TRUE);
}

void CMatchReportBarWnd::OnBarSettings()
{
    PostToMainWindow(kBarSettings);
}

void CMatchReportBarWnd::OnUpdateBarSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

LRESULT CMatchReportBarWnd::OnQuoteData(WPARAM wParam, LPARAM)
{
    // GetSettings gives NULL without a list, so this test also covers the use of m_pList below.
    if (wParam == kTableRebuilt && GetSettings() != NULL) {
        m_pList->ClearReports();
        m_pList->Invalidate();
    }
    return 0;
}

BOOL CMatchReportBarWnd::ReadConnState(WPARAM wParam, LPARAM lParam, int* pState)
{
    if (wParam != MUS_NOTIFY_COMMAND || lParam == 0 || pState == NULL)
        return FALSE;
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(lParam);
    int nCommand = 0;
    // The code is copied out by memcpy because the record is a byte buffer with no promise of
    // alignment.
    memcpy(&nCommand, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCommand));
    const char* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    if (nCommand != kConnStateCommand || pszText[0] == '\0')
        return FALSE;
    char szWord[64] = {};
    // The number alone is enough: "2 up" and "2" both give state 2, while text that does not start
    // with a number gives FALSE. The width 63 leaves room for the terminator in szWord.
    return sscanf(pszText, "%d %63s", pState, szWord) >= 1;
}

LRESULT CMatchReportBarWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    // A trade service's login or logout changes the accounts of the login.
    if (wParam == MUS_NOTIFY_TSLOGIN) {
        Subscribe();
        return 0;
    }
    int nState = 0;
    if (!ReadConnState(wParam, lParam, &nState))
        return 0;
    // States 2 and 3 subscribe and 0 drops everything. Any other state leaves the subscriptions
    // alone but still counts as handled.
    if (nState == 2 || nState == 3)
        Subscribe();
    else if (nState == 0)
        Resubscribe(NULL, FALSE, FALSE);
    return 1;
}

LRESULT CMatchReportBarWnd::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    return OnMsgNotify(static_cast<UINT>(wParam), reinterpret_cast<CMsgSymbol*>(lParam));
}

LRESULT CMatchReportBarWnd::OnMsgNotify(UINT nKind, CMsgSymbol* pSymbol)
{
    // Kinds above NOTIFY_KINDS are not handled. Kind 0 is acknowledged before the symbol is looked
    // at, so it may come without one.
    if (m_pList == NULL || nKind > NOTIFY_KINDS)
        return 0;
    if (nKind == 0)
        return 1;
    if (pSymbol == NULL)
        return 0;
    // Kinds 1 and 4 take a record off the list, 2 and 3 add one. Removal does not ask IsMyID, so a
    // line can still go after its account has left the subscriptions.
    if (nKind == 1 || nKind == 4) {
        CStringArray ids;
        CStringArray accounts;
        ids.Add(pSymbol->m_strMsgID);
        accounts.Add(pSymbol->m_strMsgKey);
        m_pList->RemoveReports(ids, accounts);
        m_pList->Invalidate();
    }
    s_log(MULOG_LEVEL_TRACE).Write("CMatchReportBarWnd::OnMsgNotify:%d, ID=%s, Key=%s\n", nKind,
        pSymbol->m_strMsgID.GetString(), pSymbol->m_strMsgKey.GetString());
    if (nKind == 2 || nKind == 3)
        AddNotify(nKind, pSymbol);
    return 1;
}

BOOL CMatchReportBarWnd::AddNotify(UINT, CMsgSymbol* pSymbol)
{
    if (!IsMyID(pSymbol)) {
        s_log(MULOG_LEVEL_TRACE).Write("CMatchReportBarWnd::AddNotify:!IsMyID, ID=%s",
            pSymbol != NULL ? pSymbol->m_strMsgID.GetString() : "");
        return FALSE;
    }
    if (m_pList == NULL)
        return FALSE;
    m_pList->AddReports(pSymbol);
    m_pList->Invalidate();
    return TRUE;
}

BOOL CMatchReportBarWnd::IsUserAccount(const CString& strAccount)
{
    return g_pStockMgr != NULL && g_pStockMgr->IsAuthorizedAccount(strAccount);
}

BOOL CMatchReportBarWnd::IsMyID(CMsgSymbol* pSymbol)
{
    // ID and account are looked up separately, which suffices because Resubscribe takes up every
    // account under every type. IsUserAccount is asked again for each record, since the login's
    // accounts can change after the subscription was made.
    return pSymbol != NULL && Contains(m_arMsgIDs, pSymbol->m_strMsgID) && Contains(m_arAccounts, pSymbol->m_strMsgKey)
        && IsUserAccount(pSymbol->m_strMsgKey);
}

void CMatchReportBarWnd::CollectAccounts(CMatchReportBarData* pSettings, CStringArray* pAccounts)
{
    pAccounts->RemoveAll();
    CStringArray listed;
    // The result is ignored on purpose of the empty list: settings stored under another query
    // server give no accounts and so count as none chosen.
    if (pSettings != NULL)
        pSettings->GetAccounts(&listed);
    for (INT_PTR i = 0; i < listed.GetSize(); ++i)
        if (IsUserAccount(listed[i]) && !Contains(*pAccounts, listed[i]))
            pAccounts->Add(listed[i]);
    // The test is on the listed accounts, not on those that passed. If accounts are listed but
    // none is the user's, the result stays empty and does not widen to all accounts of the login.
    if (!listed.IsEmpty() || g_pStockMgr == NULL)
        return;
    // With none chosen, the bar shows the fills of every account of the login.
    for (int nMarket = 0; nMarket < 2; ++nMarket) {
        std::vector<std::pair<CString, CString>> names;
        g_pStockMgr->CopyTradeNames(nMarket, &names);
        for (const auto& name : names)
            if (!Contains(*pAccounts, name.first))
                pAccounts->Add(name.first);
    }
    MUSCopyAnnouncedAccounts(pAccounts);
}

void CMatchReportBarWnd::Resubscribe(CMatchReportBarData* pSettings, BOOL bOn, BOOL bRelist)
{
    CStringArray accounts;
    CUIntArray types;
    // When switched off, or without settings or a manager, both lists stay empty, and the steps
    // below then amount to dropping all that was subscribed.
    if (bOn && pSettings != NULL && g_pStockMgr != NULL) {
        CollectAccounts(pSettings, &accounts);
        pSettings->GetDisType(&types);
    }
    CStringArray ids;
    // ids runs parallel to types, and the relisting below relies on the shared index. The manager
    // needs no test here because types is filled only when there is one.
    for (INT_PTR i = 0; i < types.GetSize(); ++i) {
        CString strID;
        CString strName;
        g_pStockMgr->GetVexInfo(strID, strName, static_cast<int>(types[i]), FALSE);
        ids.Add(strID);
    }
    CString strLine;
    for (INT_PTR j = 0; j < accounts.GetSize(); ++j)
        strLine += accounts[j] + ", ";
    s_log(MULOG_LEVEL_SUMMARY).Write("CMatchReportBarWnd::Resubscribe(%s): %s\n", bOn ? "true" : "false", strLine.GetString());
    // A subscription hands over the records held at once: the bar knows its own first.
    CStringArray oldAccounts;
    CUIntArray oldTypes;
    // The old state is kept in copies because the members are overwritten before the calls that
    // need to compare old with new.
    oldAccounts.Copy(m_arAccounts);
    oldTypes.Copy(m_arTypes);
    m_arAccounts.Copy(accounts);
    m_arTypes.Copy(types);
    m_arMsgIDs.Copy(ids);
    if (g_pStockMgr == NULL)
        return;
    // An account kept under a type kept keeps its channel as it is.
    for (INT_PTR i = 0; i < oldTypes.GetSize(); ++i) {
        BOOL bKept = FALSE;
        for (INT_PTR j = 0; j < types.GetSize() && !bKept; ++j)
            bKept = types[j] == oldTypes[i];
        // Going from accounts {A, B} under types {1, 2} to {B, C} under {2}, type 1 is synced from
        // {A, B} to nothing and type 2 from {A, B} to {B, C}. The loop after this one takes up
        // types that are new.
        g_pStockMgr->SyncAIDSubscriptions(bKept ? &accounts : NULL, &oldAccounts, static_cast<int>(oldTypes[i]), FALSE);
    }
    for (INT_PTR i = 0; i < types.GetSize(); ++i) {
        BOOL bHad = FALSE;
        for (INT_PTR j = 0; j < oldTypes.GetSize() && !bHad; ++j)
            bHad = types[i] == oldTypes[j];
        if (!bHad)
            g_pStockMgr->SyncAIDSubscriptions(&accounts, NULL, static_cast<int>(types[i]), FALSE);
        else if (bRelist)
            for (INT_PTR j = 0; j < accounts.GetSize(); ++j)
                if (Contains(oldAccounts, accounts[j])) {
                    // A subscriber more is handed every record held.
                    g_pStockMgr->SubscribeMsgKey(ids[i], accounts[j], TRUE);
                    // The extra subscription is given back at once, so the pair does not gather
                    // one more with each relisting.
                    g_pStockMgr->SubscribeMsgKey(ids[i], accounts[j], FALSE);
                }
    }
}

void CMatchReportBarWnd::Subscribe()
{
    // Without a login or the granted function, the existing subscriptions are left as they are and
    // not dropped.
    if (MUSIsLogin() && IsFunctionAllowed(kMatchReportFunction))
        Resubscribe(GetSettings(), TRUE, FALSE);
}

// Compares without regard to order: {1, 2} and {2, 1} are the same, {1} and {2} differ. With equal
// sizes, one direction is enough as long as a list does not repeat a type.
BOOL CMatchReportBarWnd::TypesDiffer(const CUIntArray& a, const CUIntArray& b)
{
    if (a.GetSize() != b.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        BOOL bFound = FALSE;
        for (INT_PTR j = 0; j < b.GetSize() && !bFound; ++j)
            bFound = a[i] == b[j];
        if (!bFound)
            return TRUE;
    }
    return FALSE;
}

BOOL CMatchReportBarWnd::UpdateSubscription(CMatchReportBarData* pOld, CMatchReportBarData* pNew)
{
    if (pOld == NULL || pNew == NULL || m_pList == NULL)
        return FALSE;
    CStringArray oldAccounts;
    CStringArray newAccounts;
    pOld->GetAccounts(&oldAccounts);
    pNew->GetAccounts(&newAccounts);
    BOOL bSameAccounts = oldAccounts.GetSize() == newAccounts.GetSize();
    for (INT_PTR i = 0; i < newAccounts.GetSize() && bSameAccounts; ++i)
        bSameAccounts = Contains(oldAccounts, newAccounts[i]);
    CUIntArray oldTypes;
    CUIntArray newTypes;
    pOld->GetDisType(&oldTypes);
    pNew->GetDisType(&newTypes);
    if (bSameAccounts && !TypesDiffer(oldTypes, newTypes))
        return FALSE;
    // The list is cleared before subscribing, because records held may arrive during the call and
    // clearing later would wipe them.
    m_pList->ClearReports();
    m_pList->Invalidate();
    if (MUSIsLogin())
        Resubscribe(pNew, TRUE, TRUE);
    return TRUE;
}

BOOL CMatchReportBarWnd::ApplySettings(CObject* pNew)
{
    auto* pData = dynamic_cast<CMatchReportBarData*>(pNew);
    CMatchReportBarData* pOld = GetSettings();
    if (pOld == NULL || pData == NULL || !m_bInitialized)
        return FALSE;
    const BOOL bRows = pOld->GetRows() != pData->GetRows();
    // Runs before CopySettings: pOld is the list's own settings object, so after the copy old and
    // new would be equal and no change would be found. The row and font comparisons are taken
    // early for the same reason.
    UpdateSubscription(pOld, pData);
    const BOOL bFont = pOld->GetFontSize() != pData->GetFontSize()
        || pOld->GetTextFontFace() != pData->GetTextFontFace() || pOld->GetDigitFontFace() != pData->GetDigitFontFace();
    m_pList->CopySettings(pData);
    if (bFont)
        m_pList->ApplyFont();
    // New accounts or types alone give FALSE although they have been applied, since they do not
    // alter the bar's height.
    return bRows || bFont;
}

LRESULT CMatchReportBarWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (m_pList != NULL)
        m_pList->OnColorSetChange();
    return 0;
}
