/*
 * Answers the pane's quote, login-server, list, colour and mouse messages and decides which of
 * them force a rebuild. Where the pane has a list holder, quote messages other than an outright
 * reset go to the view first, and an answer of 0 from it ends the handling. Symbol texts are kept
 * by exchange id, and a later notification for that exchange compares them with the list. A reset
 * may replace both the view and the holder, so pointers taken before one must not be used after
 * it.
 */
#include "panes/tick/RUVPaneWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/PaneFrame.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/RUVColumnButton.h"
#include "panes/tick/RUVModeData.h"
#include "quotedata/StockListHolder.h"

#include <cstring>

namespace {

// Kind 2's record: the symbol text at 4, the exchange id at 196.
const size_t kExchSymbolTextOffset = 4;
const size_t kExchSymbolExchOffset = 196;
// A login-server command of kind 4 at offset 72: the lists may have changed.
const WPARAM kMUSCommand = 3;
const size_t kMUSKindOffset = 72;
const int kMUSListKind = 4;

// Copies the bytes, so the read works whatever the record's alignment. The value is signed: bytes
// FF FF give -1, also once widened to int.
short ReadShort(const void* pRecord, size_t nOffset)
{
    short nValue = 0;
    memcpy(&nValue, static_cast<const BYTE*>(pRecord) + nOffset, sizeof(nValue));
    return nValue;
}

} // namespace

// A plain substring test, in which a hit inside a longer symbol counts too; the answer only leads
// to a reset. Needs a list holder.
BOOL RUVPaneWnd::ListMeetsText(const CString& strText)
{
    CString strSymbol;
    for (int i = 0; i < m_pListHolder->GetCount(); ++i)
        if (m_pListHolder->GetSymbol(i, strSymbol) && strText.Find(strSymbol) >= 0)
            return TRUE;
    return FALSE;
}

LRESULT RUVPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    if (nKind == 1) {
        RequestReset();
        return 1;
    }
    // A table without the product filter has no holder, so its quote messages end here and do not
    // reach the view.
    if (m_pListHolder == nullptr)
        return 0;
    RUVModeData* pData = GetTSModeData();
    if (nKind == 14 && pData != NULL) {
        CPaneFrame* pFrame = GetPaneFrameOf(this);
        if (pFrame != NULL && pFrame->ApplyListChange(pRecord))
            pData->BindListID(pData->GetListID(1));
    }
    const LRESULT r = m_pView != nullptr ? m_pView->OnZNDataNotify(wParam, lParam) : 0;
    if (r == 0)
        return 0;
    // A refresh that succeeds keeps the view and the subscription; only a failed one costs a
    // reset.
    if ((nKind == 13 || nKind == 14) && !m_pListHolder->Refresh()) {
        RequestReset();
        return r;
    }
    if (pRecord == nullptr)
        return r;
    if (nKind == 2) {
        const int nExch = ReadShort(pRecord, kExchSymbolExchOffset);
        const char* pszText = static_cast<const char*>(pRecord) + kExchSymbolTextOffset;
        // The length is capped at 196 - 4 = 192 bytes, so a text without a terminator stops before
        // the exchange id.
        CString strText(pszText, static_cast<int>(strnlen(pszText, kExchSymbolExchOffset - kExchSymbolTextOffset)));
        const auto it = m_mapExchChangeText.find(nExch);
        if (it != m_mapExchChangeText.end() && !it->second.IsEmpty())
            it->second.Format("%s %s", it->second.GetString(), strText.GetString());
        else if (it != m_mapExchChangeText.end())
            it->second = strText;
        else
            m_mapExchChangeText.emplace(nExch, strText);
    } else if (nKind == 35) {
        // emplace changes nothing for an exchange that already has an entry.
        m_mapExchChangeText.emplace(ReadShort(pRecord, 0), CString());
    } else if (nKind == 36) {
        const auto it = m_mapExchChangeText.find(ReadShort(pRecord, 0));
        if (it != m_mapExchChangeText.end() && !it->second.IsEmpty() && ListMeetsText(it->second))
            RequestReset();
    }
    return r;
}

LRESULT RUVPaneWnd::OnMuSymbolListChange(WPARAM wParam, LPARAM)
{
    auto* pID = reinterpret_cast<CListID*>(wParam);
    RUVModeData* pData = GetTSModeData();
    if (pID == NULL || pData == NULL || pID->GetType() == 3 || pData->IsSymbolLocked())
        return 0;
    CListID* pOwn = pData->GetListID(1);
    // Compared by name and type, so being told of the list already shown neither marks the page
    // nor rebuilds.
    if (pOwn == NULL || pOwn->GetName() != pID->GetName() || pOwn->GetType() != pID->GetType()) {
        pData->SetListID(*pID);
        pData->BindListID(pData->GetListID(1));
        SetPageModified(1);
        // Without a holder the table does not depend on the list, and the new id is only stored.
        if (UsesListHolder(pData))
            ResetView();
    }
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->RefreshModeTabs(this);
    return 0;
}

LRESULT RUVPaneWnd::OnMuColorSetChange(WPARAM, LPARAM)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (!IsReady() || pColors == NULL)
        return 0;
    Invalidate();
    if (m_pView != nullptr)
        m_pView->OnColorSetChange();
    m_pBtnNext->Invalidate();
    m_pBtnPrev->Invalidate();
    return 0;
}

LRESULT RUVPaneWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    CRect client;
    GetClientRect(&client);
    if (m_pView != nullptr)
        m_pView->Refresh(client, CalcTitleRect(client));
    Invalidate();
    return 0;
}

LRESULT RUVPaneWnd::OnMUSNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    if (m_pView != nullptr)
        m_pView->OnMUSNotify(wParam, lParam);
    RUVModeData* pData = GetTSModeData();
    if (wParam != kMUSCommand || lParam == 0 || m_pListHolder == nullptr || pData == NULL || pData->GetUIType() != 0)
        return 0;
    int nKind = 0;
    memcpy(&nKind, reinterpret_cast<const BYTE*>(lParam) + kMUSKindOffset, sizeof(nKind));
    if (nKind != kMUSListKind || m_pListHolder->Refresh())
        return 0;
    // A copy, not a reference: ResetView deletes the holder it comes from.
    const CListID idOld = m_pListHolder->GetListID();
    ResetView();
    // The rebuild leaves no holder when the list can't be created.
    if (m_pListHolder == nullptr)
        return 0;
    const CListID idNew = m_pListHolder->GetListID();
    if (idNew.GetType() != idOld.GetType() || idNew.GetID() != idOld.GetID()) {
        pData->SetListID(idNew);
        pData->BindListID(pData->GetListID(1));
        SetPageModified(1);
    }
    return 0;
}

void RUVPaneWnd::ResetRows()
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    RUVModeData* pData = GetTSModeData();
    if (pTable == nullptr || pData == NULL || pData->GetUIType() != 1)
        return;
    pTable->SetTopItem(0);
    SetPageModified(2);
    // Deletes the table pTable points to; the calls below fetch the new one for themselves.
    Rebuild();
    SetScrollRange(0, GetLastRowIndex(), 0, GetVisibleRowCount());
    Invalidate();
}

LRESULT RUVPaneWnd::OnResetRows(WPARAM, LPARAM)
{
    ResetRows();
    return 1;
}

void RUVPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // One request reports one leave, so the flag saves asking on each move; a failed request
    // leaves it FALSE and the next move tries again.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT track {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 1};
        m_bTrackingLeave = ::TrackMouseEvent(&track);
    }
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (pTable != nullptr && !m_rcTitleLink.IsRectEmpty()) {
        const BOOL bHot = m_rcTitleLink.PtInRect(point);
        ::SetCursor(::LoadCursor(NULL, bHot ? IDC_HAND : IDC_ARROW));
        pTable->SetTitleLinkHot(bHot);
        InvalidateRect(&m_rcTitleLink, FALSE);
    }
    CWnd::OnMouseMove(nFlags, point);
}

// The request is used up by this message; clearing the flag lets the next move make a new one.
LRESULT RUVPaneWnd::OnMouseLeave(WPARAM, LPARAM)
{
    m_bTrackingLeave = FALSE;
    return 1;
}

void RUVPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    RUVModeData* pData = GetTSModeData();
    CSymbolAlertListWnd* pTable = GetAlertList();
    // The order matters: the choice opens only for a click on the link of a shown title, and only
    // its answer 1 resets the rows.
    if (pTable != nullptr && pData != NULL && pData->GetShowTitle() != 0 && m_rcTitleLink.PtInRect(point)
        && pTable->ChooseTriggerSources() == 1)
        ResetRows();
    CWnd::OnLButtonDown(nFlags, point);
}
