/*
 * Tests a notice's TSID and account before its kind. A missing record asks for a refresh ahead of
 * the other checks, since those read from it; an unset account or another TSID is ignored,
 * whatever the kind.
 */
#include "base/TradeNotifyFilter.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"

namespace {

const int kStateClosed = 100;
const int kStateChanged = 300;

} // namespace

int TradeNotifyFilter(int nKind, const BYTE* pRecord, int, const CString& strTSID, const CString& strAccount,
    int nAccKind)
{
    if (pRecord == NULL)
        return TRADENOTIFY_REFRESH;
    if (strAccount.IsEmpty() || nAccKind == -1
        || ZKPGetText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE) != strTSID)
        return TRADENOTIFY_IGNORE;
    const CString strNotified = ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE);
    const BOOL bSameAccount = strNotified == strAccount && ZKPGetInt(pRecord, ZK_NOTIFY_ACCKIND_OFFSET) == nAccKind;
    switch (nKind) {
    // The state code decides here, without comparing the account: 300 refreshes, 100 only with a
    // nonzero flag.
    case ZK_NOTIFY_ACCSTATE: {
        const int nState = ZKPGetInt(pRecord, ZK_NOTIFY_STATE_CODE_OFFSET);
        if (nState == kStateClosed)
            return ZKPGetInt(pRecord, ZK_NOTIFY_STATE_FLAG_OFFSET) != 0 ? TRADENOTIFY_REFRESH : TRADENOTIFY_IGNORE;
        return nState == kStateChanged ? TRADENOTIFY_REFRESH : TRADENOTIFY_IGNORE;
    }
    // A report naming no account concerns every account of the TSID; one naming another account is
    // ignored.
    case ZK_NOTIFY_REPORT:
        return strNotified.IsEmpty() || bSameAccount ? TRADENOTIFY_REFRESH : TRADENOTIFY_IGNORE;
    case 2:
    case 3:
        return bSameAccount ? TRADENOTIFY_REFRESH : TRADENOTIFY_IGNORE;
    case ZK_NOTIFY_ORDERS:
        return bSameAccount ? TRADENOTIFY_ORDERS : TRADENOTIFY_IGNORE;
    case ZK_NOTIFY_MATCH:
        return bSameAccount ? TRADENOTIFY_MATCH : TRADENOTIFY_IGNORE;
    default:
        return TRADENOTIFY_IGNORE;
    }
}
