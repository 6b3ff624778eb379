/*
 * Carries a symbol or a symbol list from where it arrives (a pane, a link, the address) to the
 * panes, tabs and pages that have to follow it. A new symbol or list is first offered to
 * OpenMappedPage, which may open another page instead. Otherwise the active pane gets it by
 * message, ApplyPageSymbol passes it to the other pages, and the sync group of the active item
 * follows. Pages whose panes exist are reached by messages, the others keep the symbol as pane
 * text in their layout. ApplyAddressParams does the same for a page opened with a query. The
 * keyboard methods at the top decide what the active pane sees before the view.
 */
#include "pages/windows/PageViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "base/MainWindow.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/ZULXML.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageRuleMgr.h"
#include "pages/windows/PageRuleTarget.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewCommands.h"
#include "pages/windows/TabNameDlg.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {

// The text after KEY in the first ";"-separated piece holding it; the piece
// leaves the query with its leading ";". FALSE when no piece holds it.
BOOL TakeParam(CString& strQuery, LPCTSTR pszKey, CString& strValue)
{
    // Traced with key "PageTab,": "PageTab,2;600000" gives "2" and leaves ";600000", as a first
    // piece has no leading ";" to take along. With "PaneTab," the middle piece of "A;PaneTab,1;B"
    // goes with its leading ";" and leaves "A;B".
    int nStart = 0;
    while (nStart <= strQuery.GetLength()) {
        int nEnd = strQuery.Find(';', nStart);
        // The last piece has no ";" behind it and ends with the query.
        if (nEnd < 0)
            nEnd = strQuery.GetLength();
        const CString strPiece = strQuery.Mid(nStart, nEnd - nStart);
        // The key may stand anywhere in the piece; text in front of it is dropped with the piece.
        const int nKey = strPiece.Find(pszKey);
        if (nKey >= 0) {
            strValue = strPiece.Mid(nKey + static_cast<int>(strlen(pszKey)));
            const int nFrom = nStart > 0 ? nStart - 1 : 0;
            strQuery.Delete(nFrom, nEnd - nFrom);
            return TRUE;
        }
        nStart = nEnd + 1;
    }
    return FALSE;
}

// A page with this rule takes nothing from the address query, see ApplyQueryToPage.
const char kNoInitParam[] = "SyncType:NoInitParam";
// A page with this rule gets the component list of the symbol in place of the list the sender
// passed, see ApplyPageSymbol.
const char kComponentStocks[] = "SyncType:componentstocks";
const int kComponentListType = 2;
const int kSortListType = 5;
// The mode a shortcut cannot select while the application's trade type is 0.
const int kTradeMode = 14;

} // namespace

BOOL CPageViewWnd::PreTranslateMessage(MSG* pMsg)
{
    // F10 comes as a system key, which the frame's menu bar would otherwise take;
    // Ctrl+F10 stays the frame's, which shows or hides its menu bar.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_F10 && ::GetKeyState(VK_CONTROL) >= 0
        && OnHotKey(VK_F10))
        return TRUE;
    // Runs ahead of the key handling, so that keys taken further down are seen here too.
    StopPageRotationOn(pMsg);
    // TRUE ends the message here: it is neither translated nor dispatched, so this key press
    // yields no WM_CHAR.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_OEM_2) {
        OpenPaneMenu();
        return TRUE;
    }
    // A character the active pane wants skips CChildViewWnd's handling and goes straight to
    // CWnd's.
    if (pMsg->message == WM_CHAR && ActivePaneTakesChar(pMsg))
        return CWnd::PreTranslateMessage(pMsg);
    // While zoomed, Tab is left to the base class. A negative key state means Shift is down, which
    // is passed to CyclePane as TRUE.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && !IsZoomed()) {
        CyclePane(::GetKeyState(VK_SHIFT) < 0);
        return TRUE;
    }
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

BOOL CPageViewWnd::ActivePaneTakesChar(MSG* pMsg)
{
    // The cast gives NULL both for no active pane and for a window of another class; either way
    // the character stays with the view.
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    return pPane != NULL && pPane->WantKeyMessage(pMsg);
}

// The active pane is tried first and the shortcut map second, so a pane can take a text that is
// also a shortcut.
BOOL CPageViewWnd::ExecuteCommandText(CString* pText)
{
    if (pText == NULL)
        return FALSE;
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    if (pPane != NULL && pPane->ExecuteCommandText(pText))
        return TRUE;
    UINT nCode = 0;
    if (m_pShortcutMap == NULL || !m_pShortcutMap->Lookup(*pText, &nCode))
        return FALSE;
    IAppContext* pApp = GetAppContext();
    // The map's codes are one below the modes: code 13 selects mode 14, which is kTradeMode.
    const int nMode = static_cast<int>(nCode) + 1;
    // Shortcuts do not change the modes of a system page.
    if (pApp == NULL || (nMode == kTradeMode && pApp->GetTradeType() == 0)
        || (m_pPageSet != NULL && m_pPageSet->IsSystemPage()))
        return FALSE;
    // The text counts as handled even when there is no active frame to switch.
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SelectMode(nMode, FALSE);
    return TRUE;
}

// The list becomes the second part of the map key. FALSE means no page was opened and the caller
// still has the step to handle.
BOOL CPageViewWnd::HandleListStep(const CString& strSymbol, const CString& strList)
{
    return OpenMappedPage(strSymbol, strList);
}

BOOL CPageViewWnd::OpenSymbolLink(const CString& strID)
{
    return OpenMappedPage(strID, CString());
}

BOOL CPageViewWnd::QueryPaneText(CString* pText, int* pn)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    // Without a pane the answer is TRUE, and neither output is written.
    return pPane != NULL ? pPane->QueryAcceptSymbol(pText, pn) : TRUE;
}

BOOL CPageViewWnd::PaneAcceptsSymbol(CString* pText, BOOL bAsk)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    if (pPane == NULL)
        return FALSE;
    // The pane is handed the text only with bAsk; otherwise TRUE just says that there is a pane.
    return bAsk ? pPane->AcceptSymbol(pText) : TRUE;
}

LRESULT CPageViewWnd::OnPageSymbol(WPARAM wParam, LPARAM lParam)
{
    CWnd* pPane = GetActivePaneWnd();
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pPane == NULL || m_pActiveFrame->GetActiveItem() == NULL || pszSymbol == NULL)
        return 0;
    const CString strSymbol(pszSymbol);
    // An opened page takes the place of this one, so the panes here do not get the symbol.
    if (OpenMappedPage(strSymbol, CString()))
        return 0;
    // Sent, not posted: the pane is done with the symbol before the steps below copy from the
    // active item.
    pPane->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
    if (IsWindowVisible())
        m_pActiveFrame->SetFocus();
    // The active frame is skipped in there, as its pane has the symbol from the line above.
    ApplyPageSymbol(FALSE, NULL, strSymbol);
    if (m_pActiveFrame->IsMultiSync())
        m_pActiveFrame->SyncToActiveItem();
    else
        m_pActiveFrame->UpdateTabTexts(TRUE);
    // A sync ID of -1 means the item belongs to no group.
    const int nSyncID = m_pActiveFrame->GetActiveItem()->GetSyncID();
    if (nSyncID != -1)
        SendSymbolToSyncGroup(GetCurrentSplit(), m_nPage, pPane, nSyncID, strSymbol);
    return 1;
}

// The settings' SyncTradeBar flag is the one that makes a pane follow.
LRESULT CPageViewWnd::OnLinkedSymbol(WPARAM wParam, LPARAM lParam)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol == NULL)
        return 1;
    // The flag is checked tab by tab, so one frame can hold tabs that follow and tabs that do not.
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        CPaneFrame* pFrame = GetPaneFrame(j);
        if (pFrame == NULL)
            continue;
        const BOOL bMultiSync = pFrame->IsMultiSync();
        for (int t = 0; t < pFrame->GetTabCount(); ++t) {
            CPaneWnd* pPane = pFrame->GetPaneWnd(t);
            CPaneItem* pItem = pFrame->GetItem(t);
            CModeData* pData = pPane != NULL && pItem != NULL ? pItem->GetActiveModeData() : NULL;
            if (pData == NULL || !pData->GetSyncTradeBar())
                continue;
            // In a multi-sync frame the hidden tabs follow as well. A tab whose window is not
            // ready gets no message; the symbol goes to its mode data instead.
            if (bMultiSync) {
                if (pPane->IsReady())
                    pPane->SendMessage(WM_PANE_SYMBOL, wParam, 0);
                else
                    pData->CheckSymbol(pszSymbol, TRUE, FALSE);
            } else if (t == pFrame->GetActiveTab() && pPane->IsReady()) {
                // Without multi-sync just the active tab follows, and lParam decides which of the
                // two messages it gets.
                pPane->SendMessage(lParam != 0 ? WM_PAGE_LINKED_SYMBOL : WM_PANE_SYMBOL, wParam, 0);
            }
        }
        pFrame->UpdateTabTexts(FALSE);
    }
    return 1;
}

LRESULT CPageViewWnd::OnPageList(WPARAM wParam, LPARAM lParam)
{
    auto* pID = reinterpret_cast<CListID*>(wParam);
    const CString strText(lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "");
    CPageRuleTarget target(this);
    // A text with "sort" in it reaches the rules unchanged, another one with a prefix: "abc"
    // becomes "SymbolListChange:abc". When a rule takes the list, the panes are not told.
    if (m_pRules != NULL
        && m_pRules->ApplySymbolRules(pID, &target, strText.Find("sort") >= 0 ? strText : "SymbolListChange:" + strText))
        return 1;
    CWnd* pPane = GetActivePaneWnd();
    if (pPane == NULL)
        return 0;
    const LRESULT lResult = pPane->SendMessage(WM_PANE_LIST, wParam, lParam);
    CStockList* pList = NULL;
    // The active pane has its list by now; without a stock list there is no first symbol to pass
    // on, and the other panes stay as they are.
    if (pID == NULL || g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(pID, &pList, 0) || pList == NULL)
        return 0;
    CString strFirst;
    if (pList->GetCount() > 0)
        pList->GetSymbolStr(0, strFirst, FALSE);
    // The list was created for this call alone and is given back once its first symbol is copied.
    pList->Release();
    // An empty list skips the symbol steps, but the tabs and the sync group below still get the
    // list.
    if (!strFirst.IsEmpty()) {
        CString strExtra;
        // A list of type 2 with ID "ABC" gives "2,ABC", so for symbol 600000 the map is asked for
        // "600000|2,ABC".
        strExtra.Format("%d,%s", pID->GetType(), static_cast<LPCTSTR>(pID->GetID()));
        if (OpenMappedPage(strFirst, strExtra))
            return 0;
        pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strFirst)), 0);
        ApplyPageSymbol(TRUE, pID, strFirst);
    }
    if (m_pActiveFrame != NULL && m_pActiveFrame->IsMultiSync())
        m_pActiveFrame->SyncListToItems();
    else if (m_pActiveFrame != NULL)
        m_pActiveFrame->UpdateTabTexts(TRUE);
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    if (pItem != NULL && pItem->GetSyncID() != -1)
        BroadcastListID(pPane, pItem->GetSyncID(), pID);
    return lResult;
}

void CPageViewWnd::BroadcastListID(CWnd* pSender, int nSyncID, CListID* pID)
{
    if (nSyncID == -1)
        return;
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = GetPaneFrame(i);
        CPaneItem* pItem = pFrame != NULL ? pFrame->GetActiveItem() : NULL;
        CWnd* pPane = pFrame != NULL ? pFrame->GetActivePaneWnd() : NULL;
        // Each frame is judged by its active tab alone. The sender is left out because it has the
        // list already.
        if (pItem != NULL && pPane != NULL && pPane != pSender && pItem->GetSyncID() == nSyncID)
            pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
    }
}

void CPageViewWnd::SyncActiveFrame()
{
    // The items are brought in line before the tab texts are refreshed from them.
    if (m_pActiveFrame != NULL && m_pActiveFrame->IsMultiSync()) {
        m_pActiveFrame->SyncToActiveItem();
        m_pActiveFrame->UpdateTabTexts(TRUE);
    }
}

void CPageViewWnd::PostListLink(CListID* pID)
{
    // The main window's link kind of a list.
    constexpr int kListLinkKind = 4;
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pID != NULL && pMain != NULL)
        pMain->PostLinkCommand(kListLinkKind, pID->GetString());
}

// Splits a text such as "SortColumn:3-IDs:1,2": the part behind "IDs:" becomes the list "1,2", and
// "SortColumn:3-" loses its name, the trailing "-" and the leading ":" to become "3". A text
// lacking either word is ignored.
void CPageViewWnd::ApplySortColumn(const CString& strText)
{
    const int nIDs = strText.Find("IDs:");
    if (strText.Find("SortColumn") < 0 || nIDs < 0)
        return;
    CListID id;
    id.SetData(kSortListType, strText.Mid(nIDs + 4), TRUE);
    CString strSort = strText.Left(nIDs);
    strSort.Replace("SortColumn", "");
    strSort.TrimRight('-');
    strSort.TrimLeft(':');
    // This has to be a sent message: both parameters point to locals that end with this method.
    SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strSort)));
}

void CPageViewWnd::SendSymbolToSyncGroup(CPageSplitWnd* pSplit, int nPage, CWnd* pSender, int nSyncID,
    LPCTSTR pszSymbol)
{
    // The rules come before the checks below, so they see the symbol even when the sender is in no
    // group.
    CPageRuleTarget target(this);
    if (m_pRules != NULL && m_pRules->ApplySymbolRules(NULL, &target, pszSymbol))
        return;
    CPageLayout* pPage = m_pPageSet != NULL ? m_pPageSet->GetPage(nPage) : NULL;
    if (pSplit == NULL || pPage == NULL || nSyncID == -1)
        return;
    for (int i = 0; i < pSplit->GetPaneCount(); ++i) {
        auto* pFrame = dynamic_cast<CPaneFrame*>(pSplit->GetPane(i));
        if (pFrame == NULL)
            continue;
        // Index i means the same pane in the split and in the page's layout. The layout keeps the
        // symbol as well for a multi-sync pane.
        if (pPage->IsMultiSync(i))
            pPage->SetPaneText(i, pszSymbol);
        pFrame->SendSymbolToTabs(pszSymbol, FALSE, pSender, nSyncID);
    }
}

// Works when the page set has its sync-symbol flag on. Callers have already served the active
// frame; this reaches the active pane of each other page and the panes grouped with it.
void CPageViewWnd::ApplyPageSymbol(BOOL bWithList, CListID* pID, const CString& strSymbol)
{
    if (m_pPageSet == NULL || !m_pPageSet->IsSyncSymbol() || strSymbol.IsEmpty())
        return;
    m_pPageSet->SetSyncSymbolText(strSymbol);
    for (int i = 0; i < m_pPageSet->GetPageCount(); ++i) {
        CPageLayout* pPage = m_pPageSet->GetPage(i);
        if (pPage == NULL)
            continue;
        const int a = pPage->GetActive();
        // Lives for one pass of the loop, which is long enough because the messages below are sent
        // and not posted.
        CListID components;
        // Copies for this page, so that a component list set here does not carry over to the next
        // page.
        BOOL bPageList = bWithList;
        CListID* pPageID = pID;
        if (pPage->GetPageRule() == kComponentStocks) {
            const CString strList = GetComponentList(strSymbol);
            if (!strList.IsEmpty()) {
                components.SetData(kComponentListType, strList, TRUE);
                pPageID = &components;
                bPageList = TRUE;
            }
        }
        CPaneItem* pActiveItem = pPage->GetActiveItem(a);
        CPageSplitWnd* pSplit = GetSplit(i);
        if (ArePanesCreated(i)) {
            auto* pFrame = dynamic_cast<CPaneFrame*>(pSplit->GetPane(a));
            if (pFrame == NULL || pFrame == m_pActiveFrame)
                continue;
            // The list goes ahead of the symbol, the same order as in OnPageList.
            if (bPageList && pPageID != NULL)
                pFrame->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pPageID), 0);
            pFrame->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
            if (pActiveItem != NULL)
                SendSymbolToSyncGroup(pSplit, i, pFrame->GetActivePaneWnd(), pActiveItem->GetSyncID(), strSymbol);
            continue;
        }
        // Pages without panes keep the symbol for their first show.
        if (pActiveItem == NULL)
            continue;
        // With the active pane in group 2, the panes of group 2 get the text too; with -1 the
        // active pane alone does.
        const int g = pActiveItem->GetSyncID();
        for (int j = 0; j < pPage->GetPaneNo(); ++j) {
            CPaneItem* pItem = pPage->GetActiveItem(j);
            if (pItem != NULL && (j == a || (g != -1 && pItem->GetSyncID() == g)))
                pPage->SetPaneText(j, strSymbol);
        }
    }
}

// TRUE means another page was opened and the caller should stop. This happens just for a non-empty
// symbol, and while the current page is one the map lists as special.
BOOL CPageViewWnd::OpenMappedPage(const CString& strSymbol, const CString& strExtra)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuDoc* pDoc = GetDocument();
    // A page the map opened carries its symbol as the query: the page is the
    // part before it.
    CString strPage = pDoc != NULL ? pDoc->GetAddress() : CString();
    const int nQuery = strPage.Find('?');
    if (nQuery >= 0)
        strPage = strPage.Left(nQuery);
    if (strSymbol.IsEmpty() || pMain == NULL || strPage.IsEmpty()
        || !GetZULXML()->GetSymbolPageMap()->IsSpecialPage(strPage))
        return FALSE;
    // The key is "600000" alone, or "600000|2,ABC" with a list.
    const CString strKey = strExtra.IsEmpty() ? strSymbol : strSymbol + "|" + strExtra;
    CString strUrl;
    if (!pMain->GetSymbolMapPage(strKey, strUrl)) {
        // A symbol the map does not place opens the page of its kind.
        IAppContext* pApp = GetAppContext();
        const int nType = GetZULXML()->GetSymbolUrlType(strSymbol, 0, -1, 0);
        if (pApp == NULL || !GetZULXML()->GetUrlItem(nType, strUrl) || strUrl.IsEmpty())
            return FALSE;
        strUrl = pApp->ExpandMacros(strUrl, strKey);
    }
    pMain->OpenUrl(strUrl, 0);
    return TRUE;
}

// Takes the query apart in order: page tab, pane tab, page symbol, and what is left is the symbol
// with its parameters. Each part is cut out of strQuery, so the next step sees a shorter text.
void CPageViewWnd::ApplyAddressParams(CString& strQuery)
{
    if (m_pPageSet == NULL)
        return;
    CString strValue;
    int nPage = 0;
    if (TakeParam(strQuery, "PageTab,", strValue)) {
        const int nTab = atoi(strValue);
        // A number outside the pages is dropped, and page 0 stays the one the pane tab below
        // applies to.
        if (nTab >= 0 && nTab < m_pPageSet->GetPageCount()) {
            nPage = nTab;
            m_pPageSet->SetActive(nTab);
            m_nPage = nTab;
            // FALSE keeps the bar from sending its page-selected message back to this view.
            m_pTabBar->SetActiveTab(nTab, FALSE);
        }
    }
    CPageLayout* pPage = m_pPageSet->GetPage(nPage);
    if (pPage == NULL || pPage->GetActive() < 0)
        return;
    if (TakeParam(strQuery, "PaneTab,", strValue)) {
        for (int i = 0; i < pPage->GetPaneNo(); ++i) {
            CPaneLayout* pEntry = pPage->GetEntry(i);
            if (pEntry == NULL || !pEntry->m_bAssignTab)
                continue;
            const int nTab = atoi(strValue);
            if (nTab >= 0 && pEntry->m_pItems != NULL && nTab < pEntry->m_pItems->GetSize())
                pEntry->m_nActive = nTab;
            // The first pane marked m_bAssignTab is the one meant; the search ends there even if
            // the number does not fit its tabs.
            break;
        }
    }
    CString strPageSymbol;
    const int nPG = strQuery.Find(";PG,");
    if (nPG >= 0) {
        // "600000;PG,000001" splits into the page symbol "000001" and the query "600000".
        strPageSymbol = strQuery.Mid(nPG + 4);
        strQuery = strQuery.Left(nPG);
    }
    // What the first piece taken out left in front of the symbol.
    strQuery.TrimLeft(';');
    CStringArray kinds;
    GetPageKinds(kinds);
    const int nSymbolBar = strPageSymbol.Find('|');
    if (nSymbolBar >= 0)
        strPageSymbol = strPageSymbol.Left(nSymbolBar);
    CPageLayout* pActive = m_pPageSet->GetActivePage();
    // A page carries over only a symbol of its own kind.
    if (pActive != NULL && pActive->GetInherit() && !strPageSymbol.IsEmpty() && IsOfPageKind(kinds, strPageSymbol)) {
        // With page symbol 000001, "600000|2,X" becomes "000001|2,X". A query without a bar moves
        // behind the bar as a whole, and an empty one becomes "000001".
        const int nQueryBar = strQuery.Find('|');
        if (nQueryBar < 0)
            strQuery = strQuery.IsEmpty() ? strPageSymbol : strPageSymbol + "|" + strQuery;
        else
            strQuery = strPageSymbol + strQuery.Mid(nQueryBar);
    }
    // Without a symbol, a page of a kind opens on its own one, else on the
    // first listed symbol of its kind.
    if ((strQuery.IsEmpty() || strQuery[0] == '|') && kinds.GetSize() > 0 && GetOwnPageSymbol().IsEmpty())
        strQuery = GetFirstSymbolOfKind(kinds) + strQuery;
    if (strQuery.IsEmpty())
        return;
    for (int j = 0; j < m_pPageSet->GetPageCount(); ++j) {
        // With the sync-symbol flag every page opens on the query, otherwise the active one does.
        if (m_pPageSet->IsSyncSymbol() || j == m_pPageSet->GetActive())
            ApplyQueryToPage(j, strQuery);
    }
}

void CPageViewWnd::ApplyQueryToPage(int nPage, const CString& strQuery)
{
    CPageLayout* pPage = m_pPageSet->GetPage(nPage);
    if (pPage == NULL || strQuery.IsEmpty() || pPage->GetPageRule() == kNoInitParam)
        return;
    CPaneItem* pActiveItem = pPage->GetActiveItem(pPage->GetActive());
    // The group of the page's active item decides who follows; -1 lets the query through to all
    // panes and tabs.
    const int nSyncID = pActiveItem != NULL ? pActiveItem->GetSyncID() : -1;
    const int nBar = strQuery.Find('|');
    // For "600000|2,X" the pane text is "600000", while the tabs below get the whole query.
    const CString strSymbol = nBar >= 0 ? strQuery.Left(nBar) : strQuery;
    for (int i = 0; i < pPage->GetPaneNo(); ++i) {
        CPaneItem* pItem = pPage->GetActiveItem(i);
        if (pItem != NULL && (nSyncID == -1 || pItem->GetSyncID() == nSyncID))
            pPage->SetPaneText(i, strSymbol);
        CPaneLayout* pEntry = pPage->GetEntry(i);
        for (INT_PTR j = 0; pEntry != NULL && pEntry->m_pItems != NULL && j < pEntry->m_pItems->GetSize(); ++j) {
            CPaneItem* pTab = pEntry->m_pItems->GetAt(j);
            // Tabs are checked one by one, so a hidden tab of the group gets the query even if its
            // pane's active tab is in another group.
            if (nSyncID == -1 || pTab->GetSyncID() == nSyncID)
                pTab->SetParam(strQuery, TRUE);
        }
    }
}
