/*
 * Runs a named query and keeps its answer as text, so that the rows can be rebuilt without asking
 * again. SendNamedQuery sends the request, HandleResult stores the text and the account it was
 * asked for, and RebuildRows parses the text into m_rows and lets the derived class fill the grid.
 * A changed choice or the one-shot timer goes back to RebuildRows, and DropAnswer clears text,
 * account, grid and rows together. The static filters work on positions in the combo boxes, so
 * their tables and tests must stay in the same order.
 */
#include "trade/othereditions/NamedQueryListView.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/MutView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CNamedQueryListView, CStockHistoryListView)

namespace {

// The trade bar's bit for the emerging market, and that market's trade group.
const int kEmergingTrade = 0x20;
const int kEmergingGroup = 11;
const UINT kAllText = 61239;
const char* const kMarketCodes[] = { "", "T", "O", "E" };
const UINT kMarketTexts[] = { kAllText, 61237, 61238, 61258 };
// The order must match the cases of PassesCredit, which tests an entry's position and not its
// number here: the margin entry is position 2.
const std::pair<UINT, int> kCredits[] = { { kAllText, 17 }, { 37203, 0 }, { 48001, 1 }, { 48002, 2 }, { 61266, 9 },
    { 48010, 15 } };

}

CNamedQueryListView::CNamedQueryListView(UINT nIDTemplate, UINT nTitle, const COLUMNDESC* pColumns, int nColumns, int nSymbolColumn)
    : CStockHistoryListView(nIDTemplate, nTitle, pColumns, nColumns, nSymbolColumn)
{
    m_bTradeTypes = FALSE;
}

BOOL CNamedQueryListView::TradesEmerging() const
{
    // An owner that is not a CMutView counts as not trading this market.
    auto* pView = dynamic_cast<CMutView*>(GetOwner());
    return pView != nullptr && (pView->GetTradeBar()->GetSupportTrade() & kEmergingTrade) != 0;
}

BOOL CNamedQueryListView::ShowsEmergingGroup() const
{
    auto* pView = dynamic_cast<CMutView*>(GetOwner());
    return pView != nullptr && pView->GetGroupDocIndex() == kEmergingGroup;
}

BOOL CNamedQueryListView::PutSymbolParam(ITSParam* pParam, int nIndex) const
{
    const CString strSymbol = GetSymbolText();
    if (strSymbol.IsEmpty())
        return TRUE;
    char szTradeID[17] = {};
    const BOOL bTradeID = ZNGetTradeID(strSymbol.GetString(), szTradeID, sizeof szTradeID);
    return pParam->SetString(nIndex, bTradeID ? CString(szTradeID) : strSymbol);
}

BOOL CNamedQueryListView::SendNamedQuery(const char* pszLayout, ITSParam* pParam)
{
    if (!SendListRequest([pszLayout, pParam](ITSObject* pObject, ITSRequest** ppRequest) {
            return ZKPRequest_MIXQueryData(pObject, ppRequest, pszLayout, pParam);
        }))
        return FALSE;
    // Cleared only after a request has gone out, so a failed first attempt leaves the timer to the
    // next one that succeeds.
    if (m_bFirstQuery) {
        m_bFirstQuery = FALSE;
        SetTimer(NAMEDQUERY_REBUILD_TIMER, NAMEDQUERY_REBUILD_DELAY, nullptr);
    }
    return TRUE;
}

BOOL CNamedQueryListView::HandleResult(ITSResult* pResult)
{
    // Done before the null test, so a missing result leaves an empty grid and not the previous
    // answer.
    DropAnswer();
    if (pResult == nullptr)
        return FALSE;
    m_strAnswer = pResult->GetData();
    // Taken from the request, not from the current selection, which may have changed while the
    // answer was on its way.
    m_strAnswerAccount = GetRequestedAccount();
    SetTitleWithTime(pResult->GetTime());
    return RebuildRows();
}

BOOL CNamedQueryListView::IsAnswerAccountShown() const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    return pAccount != nullptr && !m_strAnswerAccount.IsEmpty() && pAccount->m_strID == m_strAnswerAccount;
}

// The grid is emptied before m_rows is refilled, because a record may point into m_rows, as the
// trade rows of CKORStockRealizedGainsReportRec do. The same order holds in DropAnswer.
BOOL CNamedQueryListView::RebuildRows()
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    m_pReport->ResetContent();
    const char* const* ppNames = nullptr;
    size_t nNames = 0;
    GetFieldNames(ppNames, nNames);
    // An empty or unreadable text ends here with an empty grid. A readable one without Row
    // elements goes on, and FillRows then sees an empty m_rows.
    if (!ReadNamedQueryRows(m_strAnswer, ppNames, nNames, m_rows)) {
        m_pReport->Populate();
        return FALSE;
    }
    FillRows();
    m_pReport->Populate();
    RefitView();
    return TRUE;
}

void CNamedQueryListView::DropAnswer()
{
    m_strAnswer.Empty();
    m_strAnswerAccount.Empty();
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->ResetContent();
        m_pReport->Populate();
    }
    m_rows.clear();
}

BOOL CNamedQueryListView::GetRowOrder(int, COrder&) const
{
    return FALSE;
}

BOOL CNamedQueryListView::IsQuantityColumn(int) const
{
    return FALSE;
}

BOOL CNamedQueryListView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class handles the new account first; the query click is posted, not sent, so it
    // runs only after this message is done.
    const BOOL bDone = CStockHistoryListView::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == VIEWTITLE_COMBO_ID)
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    return bDone;
}

LRESULT CNamedQueryListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == NAMEDQUERY_REBUILD_TIMER) {
        KillTimer(NAMEDQUERY_REBUILD_TIMER);
        // The held answer, under the account check: never another
        // account's rows under the one chosen since.
        RebuildRows();
        return 0;
    }
    if (message == WM_DESTROY)
        KillTimer(NAMEDQUERY_REBUILD_TIMER);
    return CStockHistoryListView::WindowProc(message, wParam, lParam);
}

BOOL CNamedQueryListView::PassesMarket(const CString& strCode, int nEntry)
{
    // Entry 0 (all) and CB_ERR, which is -1, both pass here; entry 2 passes only code "O".
    if (nEntry <= 0)
        return TRUE;
    return nEntry < static_cast<int>(std::size(kMarketCodes)) && strCode == kMarketCodes[nEntry];
}

BOOL CNamedQueryListView::PassesCredit(const CString& strCode, int nEntry)
{
    // The cases test the request's type, one below the service's code: code "2" gives 1, a margin
    // kind. An unreadable code gives 0 and so passes as cash.
    const int t = NamedQueryTradeType(strCode);
    switch (nEntry) {
    case 0: return TRUE;
    case 1: return t == 0;
    case 2: return t == 1 || t == 3 || t == 5 || t == 7;
    case 3: return t == 2 || t == 4 || t == 6 || t == 8;
    case 4: return t == 9;
    case 5: return t == 15;
    default: return FALSE;
    }
}

void CNamedQueryListView::FillMarketCombo(CComboBox& combo) const
{
    if (combo.m_hWnd == NULL)
        return;
    combo.ResetContent();
    const BOOL bEmerging = TradesEmerging();
    // The emerging market is last in the tables, so leaving it out does not shift the positions
    // that PassesMarket relies on.
    for (int i = 0; i < (bEmerging ? 4 : 3); ++i)
        combo.SetItemData(combo.AddString(CStrUtil::LoadResourceString(kMarketTexts[i])), static_cast<DWORD_PTR>(i));
    combo.SetCurSel(bEmerging && ShowsEmergingGroup() ? 3 : 0);
}

void CNamedQueryListView::FillCreditCombo(CComboBox& combo)
{
    if (combo.m_hWnd == NULL)
        return;
    FillComboEntries(combo, kCredits, std::size(kCredits));
    combo.SetCurSel(0);
}
