// The quick report's trade and login notifications, the notices of other
// accounts and the marks of new rows.
#include "panes/reports/QuickReportPaneImpl.h"

#include "html/AppSettings.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/QuickReportProviders.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "platform/core/Time.h"
#include "trade/records/StockTradeRec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const int kLoginStateCode = 3;
const int kLoginServiceCode = 8;
const int kLoginTagOffset = 72;
const int kLoginTag = 18;
const int kLoginTextOffset = 76;
const int kLoginTextSize = 256;
const int kLoginConnectedOffset = 32;
const int kMatchFlagsOffset = 148;
const UINT kMarkMs = 3000;
const UINT kNoticeBlinkMs = 1000;
// Bit of the report pop-up setting: the pane goes to each notice by itself.
const int kAutoJump = 8;
const int kAllFlags = 7;

}

CQuickReportPaneImpl::NotifyAction CQuickReportPaneImpl::ParseTradeNotify(
    int nKind, const BYTE* pRecord, BOOL bSelected, int nReportFlags)
{
    NotifyAction result;
    if (pRecord == nullptr)
        return result;
    switch (nKind) {
    case 0: {
        const int nCode = ZKPGetInt(pRecord, ZK_NOTIFY_STATE_CODE_OFFSET);
        const BOOL bFlag = ZKPGetInt(pRecord, ZK_NOTIFY_STATE_FLAG_OFFSET) != 0;
        if (nCode == 100 && bFlag) {
            result.nAction = ACTION_QUERY;
            result.nFlags = kAllFlags;
            result.bNotice = !bSelected;
        } else if (nCode == 300) {
            result.nAction = bSelected ? ACTION_QUERY : ACTION_NONE;
            result.nFlags = bSelected ? kAllFlags : 0;
            result.bNotice = !bSelected;
        }
        return result;
    }
    case 1:
        if (bSelected) {
            result.nAction = ACTION_QUERY;
            result.nFlags = nReportFlags;
        }
        break;
    case 2:
        if (bSelected) {
            result.nAction = ACTION_QUERY;
            result.nFlags = (ZKPGetInt(pRecord, 72) != 0 ? 3 : 0) | (ZKPGetInt(pRecord, 76) != 0 ? 4 : 0);
        }
        break;
    case 3:
        if (bSelected)
            result.nFlags = 2;
        break;
    case ZK_NOTIFY_ORDERS:
        if (bSelected) {
            result.nAction = ACTION_MATCH;
            result.nFlags = kAllFlags;
        }
        break;
    case ZK_NOTIFY_MATCH:
        if (bSelected) {
            result.nAction = ACTION_ORDER;
            result.nFlags = ZKPGetInt(pRecord, kMatchFlagsOffset) != 0 ? kAllFlags : 3;
        }
        break;
    default:
        return result;
    }
    result.bNotice = !bSelected;
    return result;
}

int CQuickReportPaneImpl::ReportFlagsOf(const BYTE*) const
{
    // The service's report flags are not kept per account type yet: every
    // report asks both lists again.
    return kAllFlags;
}

LRESULT CQuickReportPaneImpl::OnTradeNotify(WPARAM nKind, const BYTE* pRecord)
{
    if (pRecord == nullptr || ZKPGetText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE) != GetActiveTSID())
        return 1;
    const CString strAccount = ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE);
    const int nType = ZKPGetInt(pRecord, ZK_NOTIFY_ACCKIND_OFFSET);
    const NotifyAction action = ParseTradeNotify(
        static_cast<int>(nKind), pRecord, IsSelectedAccount(strAccount, nType), ReportFlagsOf(pRecord));
    if (action.bNotice && HasAccount(strAccount, nType) && QueueNotice(strAccount, nType))
        m_pDialog->SetTimer(QUICKREPORT_TIMER_NOTICE, kNoticeBlinkMs, nullptr);
    switch (action.nAction) {
    case ACTION_QUERY:
        if ((action.nFlags & 4) != 0) {
            Query(TRUE);
        } else if ((action.nFlags & 3) != 0 && m_pOrderProvider) {
            EnableQueryButton(FALSE);
            EnableQueryButton(!m_pOrderProvider->Query(TRUE));
        }
        break;
    case ACTION_ORDER:
    case ACTION_MATCH:
        TakeReport(action.nAction, action.nFlags, pRecord);
        break;
    default:
        break;
    }
    return 1;
}

void CQuickReportPaneImpl::TakeReport(int nAction, int nFlags, const BYTE* pRecord)
{
    const auto take = [nAction, pRecord](CQuickReportProvider* pProvider) {
        if (pProvider != nullptr)
            nAction == ACTION_ORDER ? pProvider->OnOrderReport(pRecord) : pProvider->OnMatchReport(pRecord);
    };
    if ((nFlags & 4) != 0) {
        EnableQueryButton(FALSE);
        const int nLayout = GetLayout();
        if (ServesOrders(nLayout)) {
            take(m_pOrderProvider.get());
            RefreshList(0);
        }
        if (ServesMatches(nLayout)) {
            take(m_pMatchProvider.get());
            RefreshList(1);
        }
        EnableQueryButton(TRUE);
    } else if ((nFlags & 3) != 0) {
        EnableQueryButton(FALSE);
        take(m_pOrderProvider.get());
        RefreshList(0);
        EnableQueryButton(TRUE);
    }
}

BOOL CQuickReportPaneImpl::ParseLoginText(const char* pszText, int& nState, CString& strTSID)
{
    if (pszText == nullptr || pszText[0] == '\0')
        return FALSE;
    char szTSID[64] = {};
    const int nRead = std::sscanf(pszText, "%d %63s", &nState, szTSID);
    if (nRead < 1)
        return FALSE;
    strTSID = szTSID;
    return TRUE;
}

LRESULT CQuickReportPaneImpl::OnLoginNotify(WPARAM nCode, const BYTE* pRecord)
{
    if (m_pDialog->GetSafeHwnd() == NULL || pRecord == nullptr)
        return 0;
    if (nCode == kLoginStateCode) {
        if (ZKPGetInt(pRecord, kLoginTagOffset) != kLoginTag)
            return 0;
        const CString strText = ZKPGetText(pRecord, kLoginTextOffset, kLoginTextSize);
        int nState = -1;
        CString strTSID;
        if (!ParseLoginText(strText, nState, strTSID))
            return 0;
        if (nState == 0) {
            CancelRequests();
            StopNoticeBlink();
            LoadAccounts(strTSID, FALSE);
            return 1;
        }
        // The terminal's own login names no service: the trade services
        // keep their sessions through its logout and login.
        if (nState == 2 && strTSID.IsEmpty()) {
            RefreshActiveService();
            return 1;
        }
        if (nState == 2) {
            OnServiceChanged(strTSID, TRUE);
            return 1;
        }
        return 0;
    }
    if (nCode != kLoginServiceCode)
        return 0;
    const CString strTSID = ZKPGetText(pRecord, 0, ZK_NOTIFY_TSID_SIZE);
    if (strTSID.IsEmpty())
        return 0;
    if (ZKPGetInt(pRecord, kLoginConnectedOffset) != 0) {
        OnServiceChanged(strTSID, TRUE);
    } else {
        CancelRequests();
        StopNoticeBlink();
        LoadAccounts(strTSID, FALSE);
    }
    return 1;
}

BOOL CQuickReportPaneImpl::QueueNotice(const CString& strAccount, int nType)
{
    if (nType > 4 || nType < 0)
        return FALSE;
    const auto enabled = [this](int nKind) {
        CXTButton* pButton = KindButton(nKind);
        return pButton != nullptr && pButton->IsWindowEnabled();
    };
    int nMapped = nType;
    if (nType == 0) {
        nMapped = enabled(KIND_STOCK) ? 1 : enabled(KIND_FUTOPT) ? 2 : enabled(KIND_HK) ? 3 : -1;
        if (nMapped < 0)
            return FALSE;
    } else if (!enabled(KindOfType(nType))) {
        return FALSE;
    }
    const std::string strKey(static_cast<LPCTSTR>(strAccount));
    for (const Notice& notice : m_notices)
        if (notice.strAccount == strKey && notice.nType == nMapped)
            return FALSE;
    m_notices.push_back({strKey, nMapped});
    return TRUE;
}

void CQuickReportPaneImpl::RemoveNotices(const TSAccountRecord& account)
{
    const std::string strKey(static_cast<LPCTSTR>(account.m_strID));
    m_notices.erase(std::remove_if(m_notices.begin(), m_notices.end(),
                        [&](const Notice& notice) { return notice.strAccount == strKey && notice.nType == account.m_nType; }),
        m_notices.end());
    if (m_notices.empty())
        StopNoticeBlink();
}

void CQuickReportPaneImpl::StopNoticeBlink()
{
    if (m_pDialog->GetSafeHwnd() != NULL)
        m_pDialog->KillTimer(QUICKREPORT_TIMER_NOTICE);
    if (m_wndNotice.GetSafeHwnd() != NULL)
        m_wndNotice.SetIcon(m_hNormalIcon);
}

void CQuickReportPaneImpl::OnNoticeIcon()
{
    if (m_notices.empty())
        return;
    CancelRequests();
    const Notice notice = m_notices.front();
    m_nKindChosen = notice.nType == 2 ? KIND_FUTOPT : notice.nType == 3 ? KIND_HK : KIND_STOCK;
    ApplyKindChange();
    // A type-0 account is queued under the kind that shows it.
    const int nType = notice.nType >= 1 && notice.nType <= 3 && !HasAccount(notice.strAccount.c_str(), notice.nType)
        ? 0
        : notice.nType;
    SelectAccount(notice.strAccount.c_str(), nType);
    ResetAndQuery();
    m_notices.pop_front();
    if (m_notices.empty())
        StopNoticeBlink();
}

void CQuickReportPaneImpl::OnTimer(UINT_PTR nID)
{
    switch (nID) {
    case QUICKREPORT_TIMER_NOTICE: {
        const BOOL bOdd = (CTime::GetCurrentTime().GetSecond() % 2) != 0;
        if (m_wndNotice.GetSafeHwnd() != NULL)
            m_wndNotice.SetIcon(bOdd ? m_hAlertIcon : m_hNormalIcon);
        if ((CAppSettings::GetActReportAuto() & kAutoJump) != 0)
            m_pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_NOTICE, BN_CLICKED), 0);
        break;
    }
    case QUICKREPORT_TIMER_ORDERMARK:
        m_pDialog->KillTimer(nID);
        UnmarkOldRows(&m_wndOrders, m_nLastOrderSeq, m_pOrderProvider.get(), FALSE);
        m_markedOrders.clear();
        if (m_wndOrders.GetSafeHwnd() != NULL)
            m_wndOrders.RedrawControl();
        break;
    case QUICKREPORT_TIMER_MATCHMARK:
        m_pDialog->KillTimer(nID);
        UnmarkOldRows(&m_wndMatches, m_nLastMatchSeq, m_pMatchProvider.get(), TRUE);
        m_markedMatches.clear();
        if (m_wndMatches.GetSafeHwnd() != NULL)
            m_wndMatches.RedrawControl();
        break;
    default:
        break;
    }
}

namespace {
int SequenceOf(const COrder* pOrder, BOOL)
{
    return pOrder != nullptr ? QuickRowSequence(*pOrder) : 0;
}

// A stock list (pList, the provider as one) reads the sequence from its
// record: importing every row of a long list to mark one new order would
// cost far more than the report.
int RowSequenceOf(CQuickReportProvider* pProvider, CQuickStockListProvider* pList, int nRow, BOOL bSecond)
{
    if (pList != nullptr)
        return pList->RowSequence(nRow);
    const COrder order = pProvider->GetOrder(nRow);
    return SequenceOf(&order, bSecond);
}
}

int CQuickReportPaneImpl::MarkNewRows(CXTPReportControl* pReport, int nLastSeq, CQuickReportProvider* pProvider, BOOL bSecond)
{
    if (pReport == nullptr || pReport->GetSafeHwnd() == NULL)
        return nLastSeq;
    std::vector<int>& marked = pReport == &m_wndOrders ? m_markedOrders : m_markedMatches;
    int nMax = nLastSeq;
    BOOL bMarked = FALSE;
    std::vector<std::pair<int, int>> seen;
    if (pReport->IsVirtualMode()) {
        if (pProvider == nullptr)
            return nLastSeq;
        const int nRows = pReport->GetRows()->GetCount();
        seen.reserve(static_cast<size_t>(nRows));
        auto* pList = dynamic_cast<CQuickStockListProvider*>(pProvider);
        for (int i = 0; i < nRows; ++i) {
            const int nSeq = RowSequenceOf(pProvider, pList, i, bSecond);
            seen.emplace_back(i, nSeq);
            if (nSeq <= nMax)
                continue;
            pReport->SetFocusedRow(pReport->GetRows()->GetAt(i));
            nMax = nSeq;
            bMarked = TRUE;
        }
    } else if (CXTPReportRecords* pRecords = pReport->GetRecords()) {
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
            if (pRow == nullptr)
                continue;
            const int nSeq = SequenceOf(pRow->GetOrder(), bSecond);
            if (nSeq <= nMax)
                continue;
            pRow->SetMarked(TRUE);
            nMax = nSeq;
            bMarked = TRUE;
        }
    }
    if (bMarked) {
        marked.clear();
        for (const auto& [nRow, nSeq] : seen)
            if (nSeq >= nMax)
                marked.push_back(nRow);
        m_pDialog->SetTimer(pReport == &m_wndOrders ? QUICKREPORT_TIMER_ORDERMARK : QUICKREPORT_TIMER_MATCHMARK, kMarkMs, nullptr);
    }
    UnmarkOldRows(pReport, nMax - 1, pProvider, bSecond);
    return nMax;
}

void CQuickReportPaneImpl::UnmarkOldRows(CXTPReportControl* pReport, int nSeq, CQuickReportProvider* pProvider, BOOL bSecond)
{
    if (pReport == nullptr || pReport->GetSafeHwnd() == NULL)
        return;
    if (pReport->IsVirtualMode()) {
        if (pProvider == nullptr)
            return;
        std::vector<int>& marked = pReport == &m_wndOrders ? m_markedOrders : m_markedMatches;
        auto* pList = dynamic_cast<CQuickStockListProvider*>(pProvider);
        marked.erase(std::remove_if(marked.begin(), marked.end(),
                         [&](int nRow) { return RowSequenceOf(pProvider, pList, nRow, bSecond) <= nSeq; }),
            marked.end());
        return;
    }
    CXTPReportRecords* pRecords = pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i)
        if (auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i)))
            if (SequenceOf(pRow->GetOrder(), bSecond) <= nSeq)
                pRow->SetMarked(FALSE);
}

BOOL CQuickReportPaneImpl::IsRowMarked(CXTPReportControl* pReport, CXTPReportRow* pRow) const
{
    if (pReport == nullptr || pRow == nullptr)
        return FALSE;
    if (pReport->IsVirtualMode()) {
        const std::vector<int>& marked = pReport == &m_wndOrders ? m_markedOrders : m_markedMatches;
        return std::find(marked.begin(), marked.end(), pRow->GetIndex()) != marked.end();
    }
    auto* pRecord = dynamic_cast<CStockTradeRec*>(pRow->GetRecord());
    return pRecord != nullptr && pRecord->IsMarked();
}
