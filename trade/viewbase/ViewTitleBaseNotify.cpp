// The trade notices of the titled account views: which notices concern the
// view, and what each asks of it.
#include "trade/viewbase/ViewTitleBase.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"

#include <cstring>

namespace {

// A view's interest in a notice.
enum NoticeClass { kIgnored, kAccount, kOrder, kMatch };

const int kStateCodeClose = 300;
const int kStateCodeChange = 100;

// Copied bytewise, since an offset into the notice need not be aligned for an int.
int IntAt(const void* pNotice, size_t nOffset)
{
    int nValue = 0;
    std::memcpy(&nValue, static_cast<const BYTE*>(pNotice) + nOffset, sizeof nValue);
    return nValue;
}

// The length is bounded by the field's size, so a field filled to its end without a terminator is
// not read past.
CString TextAt(const void* pNotice, size_t nOffset, size_t nSize)
{
    const char* pText = reinterpret_cast<const char*>(pNotice) + nOffset;
    return CString(pText, static_cast<int>(strnlen(pText, nSize)));
}

}

void CViewTitleBase::OnTabActivated(int nValue)
{
    CViewBase::OnTabActivated(nValue);
    // However many notices were missed, one query makes up for them. The flag is cleared first, so
    // the next showing does not query again.
    if (m_bMissedNotice) {
        m_bMissedNotice = false;
        OnAccountNotify();
    }
}

BOOL CViewTitleBase::OnAccountNotify()
{
    // Posted, not sent: the notice handler returns before the query starts.
    return PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CViewTitleBase::OnOrderNotify(const void* pNotice)
{
    return pNotice != nullptr && PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CViewTitleBase::OnMatchNotify(const void* pNotice)
{
    return OnOrderNotify(pNotice);
}

BOOL CViewTitleBase::PostAccountDataChanged(int nKind)
{
    const HWND hManager = StockMgr()->GetSafeHwnd();
    return hManager != NULL && m_hWnd != NULL
        && ::PostMessage(hManager, MUT_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), nKind);
}

BOOL CViewTitleBase::IsViewAccount(int nType, const CString& strAccount) const
{
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo == nullptr)
        return TRUE;
    // With one account selected, both type and id must match; the other listed accounts do not
    // count.
    if (const TSAccountRecord* pCurrent = GetCurAccountData())
        return pCurrent->m_nType == nType && pCurrent->m_strID == strAccount;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        const auto* pAccount = static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(i));
        if (pAccount == nullptr)
            continue;
        // The listed accounts are taken to share one type, so the first entry of another type
        // settles the answer. The all-accounts entry has no data and is skipped above.
        if (pAccount->m_nType != nType)
            return FALSE;
        if (pAccount->m_strID == strAccount)
            return TRUE;
    }
    return FALSE;
}

// Sorts the notice into a class first and acts on it only at the end, so the hidden-tab check
// holds for every kind. A case that leaves kIgnored drops the notice.
LRESULT CViewTitleBase::OnTradeNotify(int nKind, const void* pNotice, int nMask)
{
    auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
    if (pOwner == nullptr)
        return 0;
    NoticeClass nClass = kIgnored;
    // Without a record there is nothing to filter by service or account, so the view simply
    // queries again.
    if (pNotice == nullptr) {
        nClass = kAccount;
    } else {
        CComboBox* pCombo = GetAccountCombo();
        // An empty account choice means no account to query for; a view with no choice at all goes
        // on.
        if (pCombo != nullptr && pCombo->GetCount() == 0)
            return 0;
        const CString strTSID = DealMgr()->GetActServiceTSID();
        if (TextAt(pNotice, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE) != strTSID)
            return 0;
        const CString strAccount = TextAt(pNotice, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE);
        const int nType = IntAt(pNotice, ZK_NOTIFY_ACCKIND_OFFSET);
        switch (nKind) {
        case ZK_NOTIFY_ACCSTATE: {
            const int nCode = IntAt(pNotice, ZK_NOTIFY_STATE_CODE_OFFSET);
            // Code 300 counts by itself, code 100 only with a nonzero flag; other codes are
            // dropped.
            if (nCode == kStateCodeClose || (nCode == kStateCodeChange && IntAt(pNotice, ZK_NOTIFY_STATE_FLAG_OFFSET) != 0))
                nClass = kAccount;
            break;
        }
        case ZK_NOTIFY_REPORT: {
            // A report that names no account passes without the account and mask tests.
            if (strAccount.IsEmpty()) {
                nClass = kAccount;
                break;
            }
            // The category is two characters of text: "07" becomes 7.
            const int nCategory = atoi(TextAt(pNotice, ZK_NOTIFY_REPORT_CODE_OFFSET, 2));
            RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
            const int nInterest = pInfo != nullptr ? pInfo->GetActReportMask(nType, nCategory) : 0;
            // One shared bit is enough: an interest of 6 passes a mask of 4 but not a mask of 1.
            // Without service information the interest is 0 and nothing passes.
            if (IsViewAccount(nType, strAccount) && (nMask & nInterest) != 0)
                nClass = kAccount;
            break;
        }
        case 2:
        case 3:
            if (IsViewAccount(nType, strAccount))
                nClass = kAccount;
            break;
        case ZK_NOTIFY_ORDERS:
            // Here the mask is only a switch: any nonzero value lets orders through, and matches
            // likewise.
            if (nMask != 0 && IsViewAccount(nType, strAccount))
                nClass = kOrder;
            break;
        case ZK_NOTIFY_MATCH:
            if (nMask != 0 && IsViewAccount(nType, strAccount))
                nClass = kMatch;
            break;
        case ZK_NOTIFY_EVENT: {
            const int nEvent = IntAt(pNotice, ZK_NOTIFY_EVENT_CODE_OFFSET);
            if (nEvent == 1 || nEvent == 3)
                nClass = kAccount;
            break;
        }
        default:
            break;
        }
    }
    // A hidden tab would show what it last queried: it queries when shown.
    if (nClass != kIgnored && pOwner->GetActiveWnd() != m_hWnd) {
        // Only the fact is kept, not the record, so a missed order or match notice later comes
        // back through OnAccountNotify.
        m_bMissedNotice = true;
        return 0;
    }
    if (nClass == kAccount)
        OnAccountNotify();
    else if (nClass == kOrder)
        OnOrderNotify(pNotice);
    else if (nClass == kMatch)
        OnMatchNotify(pNotice);
    return 0;
}
