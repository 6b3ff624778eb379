// What the tabs of a pane share of symbols and lists: the symbol each tab
// shows or will take when it is first shown.
#include "panes/PaneFrame.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"

#include <cstring>

namespace {

const UINT kNameUsedText = 59325;

} // namespace

// m_tabSymbols may be shorter than the tab count until SetTabSymbol resizes it, so the bound is
// its own size and a tab without an entry gives an empty string.
CString CPaneFrame::GetTabSymbol(int i) const
{
    return i >= 0 && i < static_cast<int>(m_tabSymbols.size()) ? m_tabSymbols[static_cast<size_t>(i)] : CString();
}

void CPaneFrame::SetTabSymbol(int i, const CString& strSymbol)
{
    if (i < 0 || i >= GetTabCount())
        return;
    // Growing the vector adds empty strings for tabs that had no entry yet, so index i exists
    // before it is written.
    m_tabSymbols.resize(static_cast<size_t>(GetTabCount()));
    m_tabSymbols[static_cast<size_t>(i)] = strSymbol;
    CPaneItem* pItem = GetItem(i);
    if (CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL)
        pData->CheckSymbol(strSymbol, TRUE, FALSE);
    // Only the active tab is redrawn here, and only once the frame has a window; before that the
    // symbol is just stored.
    if (m_hWnd != NULL && i == GetActiveIndex()) {
        UpdateTab(i, TRUE);
        if (CPaneWnd* pWnd = GetPaneWnd(i))
            pWnd->Invalidate();
    }
}

LRESULT CPaneFrame::OnPaneSymbol(WPARAM wParam, LPARAM lParam)
{
    // The shown pane takes the symbol itself and records it on its tab: a tab
    // that already held it would leave the pane's data on the old one.
    if (CPaneWnd* pWnd = GetActivePaneWnd(); pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        return pWnd->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
    // Without a pane window the symbol is kept for the active tab. A null pointer counts as an
    // empty symbol.
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    SetTabSymbol(GetActiveIndex(), pszSymbol != NULL ? CString(pszSymbol) : CString());
    return 1;
}

// Refreshes the list of each tab found to use the list named in the notification, and returns TRUE
// if at least one tab matched. The record is read in place, so its name is measured within the
// array's bounds before it becomes a string.
BOOL CPaneFrame::ApplyListChange(const void* pNotify)
{
    const auto* pChange = static_cast<const ZNGroupChange*>(pNotify);
    if (pChange == NULL)
        return FALSE;
    // A name that does not end inside the record names no list.
    const size_t nLength = strnlen(pChange->m_szName, sizeof(pChange->m_szName));
    if (nLength == sizeof(pChange->m_szName))
        return FALSE;
    const CString strName(pChange->m_szName, static_cast<int>(nLength));
    // Group types 1, 3 and 6 become kinds 2, 3 and 6; other types are passed on as 0.
    const int nKind = pChange->m_nGroupType == 1 ? 2 : pChange->m_nGroupType == 3 ? 3 : pChange->m_nGroupType == 6 ? 6 : 0;
    BOOL bMatched = FALSE;
    for (int i = 0; i < GetTabCount(); ++i) {
        CPaneItem* pItem = GetItem(i);
        CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
        CListID* pID = pData != NULL && pData->HasListID() ? pData->GetListID(0) : NULL;
        if (pID == NULL)
            break;
        // Only list IDs of type 6 are compared, by the part after the first comma: an ID of
        // "4,Energy" matches the name "Energy". An ID without a comma never matches.
        const CString strID = pID->GetID();
        const int nComma = strID.Find(',');
        if (pID->GetType() == 6 && nComma >= 0 && strID.Mid(nComma + 1) == strName) {
            pData->RefreshListID(nKind);
            bMatched = TRUE;
        }
    }
    return bMatched;
}

// Gives the item's symbol to the other tabs. A tab whose window is ready gets a message and
// handles it itself; for one not ready yet the symbol goes into its mode data and m_tabSymbols, to
// be used when it is first shown. The tab at nActive is skipped as the source.
void CPaneFrame::SyncItemsToItem(CPaneItem* pItem, int nActive)
{
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (pData == NULL)
        return;
    CString strSymbol;
    // The symbol is read only for a mode with a list ID or for mode 6; for others it stays empty,
    // and the call then only refreshes the tab texts.
    if (pData->HasListID() || pItem->GetMode() == 6)
        pData->GetSymbolID(&strSymbol);
    // An empty symbol would blank the other tabs.
    if (!strSymbol.IsEmpty()) {
        if (IsMultiSync())
            SetPaneSyncSymbol(strSymbol);
        for (int i = 0; i < GetTabCount(); ++i) {
            CPaneWnd* pWnd = GetPaneWnd(i);
            if (i == nActive || pWnd == NULL)
                continue;
            if (pWnd->GetSafeHwnd() != NULL && pWnd->IsReady()) {
                pWnd->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
                continue;
            }
            CPaneItem* pOther = GetItem(i);
            CModeData* pOtherData = pOther != NULL ? pOther->GetActiveModeData() : NULL;
            // A locked symbol is respected here because no window receives the message; a ready
            // pane gets it without this test.
            if (pOtherData != NULL && !pOtherData->IsSymbolLocked()) {
                pOtherData->CheckSymbol(strSymbol, TRUE, FALSE);
                m_tabSymbols.resize(static_cast<size_t>(GetTabCount()));
                m_tabSymbols[static_cast<size_t>(i)] = strSymbol;
            }
        }
    }
    for (int i = 0; i < GetTabCount(); ++i)
        UpdateTab(i, TRUE);
    RedrawTabBar();
}

void CPaneFrame::SyncToActiveItem()
{
    SyncItemsToItem(GetActiveItem(), GetActiveIndex());
}

// Copies the active tab's list to the other tabs, by message to ready windows and straight into
// the mode data otherwise. With no list on the active tab, pID is NULL and the loop only updates
// the tab texts.
void CPaneFrame::SyncListToItems()
{
    CPaneItem* pActive = GetActiveItem();
    CModeData* pActiveData = pActive != NULL ? pActive->GetActiveModeData() : NULL;
    if (pActive == NULL)
        return;
    const int nActive = GetActiveIndex();
    CListID* pID = pActiveData != NULL ? pActiveData->GetListID(1) : NULL;
    for (int i = 0; i < GetTabCount(); ++i) {
        CPaneWnd* pWnd = GetPaneWnd(i);
        CPaneItem* pItem = GetItem(i);
        if (pID == NULL || i == nActive) {
            UpdateTab(i, TRUE);
            continue;
        }
        if (pWnd == NULL || pItem == NULL)
            continue;
        if (pWnd->GetSafeHwnd() != NULL && pWnd->IsReady()) {
            pWnd->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
        } else {
            CModeData* pData = pItem->GetActiveModeData();
            // A mode without a list ID of its own has nowhere to keep the list and is left as it
            // is.
            CListID* pOwn = pData != NULL && pData->HasListID() ? pData->GetListID(1) : NULL;
            if (pOwn != NULL)
                pOwn->SetData(pID->GetType(), pID->GetID(), 1);
        }
        UpdateTab(i, FALSE);
    }
    RedrawTabBar();
    CString strSymbol;
    CPageViewWnd* pView = GetPageViewWnd();
    // A non-null pID can only have come from pActiveData, so that pointer needs no test of its own
    // here.
    if (IsMultiSync() && pID != NULL && pView != NULL && pActiveData->GetSymbolID(&strSymbol))
        pView->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
}

// With bAll every tab is addressed; otherwise the sender is left out, as are tabs whose sync ID
// differs from nSyncID. While multi-sync is off, only the active tab can receive the symbol.
void CPaneFrame::SendSymbolToTabs(const CString& strSymbol, BOOL bAll, CWnd* pSender, int nSyncID)
{
    const int nActive = GetActiveIndex();
    const BOOL bMultiSync = IsMultiSync();
    // This points into strSymbol's own buffer. It holds because SendMessage returns only after the
    // receiver is done; a posted message could outlive the string.
    const auto wSymbol = reinterpret_cast<WPARAM>(strSymbol.GetString());
    for (int i = 0; i < GetTabCount(); ++i) {
        CPaneWnd* pWnd = GetPaneWnd(i);
        CPaneItem* pItem = GetItem(i);
        if (pWnd == NULL || pItem == NULL)
            continue;
        if (!bAll && (pWnd == pSender || pItem->GetSyncID() != nSyncID))
            continue;
        const BOOL bReady = pWnd->GetSafeHwnd() != NULL && pWnd->IsReady();
        // With multi-sync on, an active pane that is not ready falls through to SetTabSymbol,
        // which stores the symbol for later. With it off, the pane gets the message as soon as it
        // has a window.
        if (i == nActive && (bReady || !bMultiSync)) {
            if (pWnd->GetSafeHwnd() != NULL)
                pWnd->SendMessage(WM_PANE_SYMBOL, wSymbol, 0);
        } else if (bMultiSync) {
            SetTabSymbol(i, strSymbol);
        }
    }
    UpdateTabTexts(TRUE);
}

// Compares with the names stored on the items, case included, and not with the titles shown on the
// tabs. A pane showing its mode's title therefore does not count as using that text.
BOOL CPaneFrame::IsPaneNameUsed(const CString& strName, BOOL bWarn) const
{
    for (CPaneItem* pItem : m_items) {
        if (pItem == NULL || pItem->GetPaneName() != strName)
            continue;
        if (bWarn)
            muShowMessage(m_hWnd, kNameUsedText, MB_OK | MB_ICONWARNING);
        return TRUE;
    }
    return FALSE;
}

// An empty result means that strName is free and can be used unchanged. Otherwise the result is
// the first free numbered form: with "Chart" and "Chart(1)" taken, it is "Chart(2)". The search
// ends because there are finitely many items. pResult must not point to strName, which is still
// read after the result is emptied.
void CPaneFrame::MakeUniquePaneName(const CString& strName, CString* pResult) const
{
    if (pResult == NULL)
        return;
    pResult->Empty();
    if (!IsPaneNameUsed(strName, FALSE))
        return;
    CString strTry;
    for (int n = 1;; ++n) {
        strTry.Format("%s(%d)", static_cast<LPCTSTR>(strName), n);
        if (!IsPaneNameUsed(strTry, FALSE))
            break;
    }
    *pResult = strTry;
}
