// What a trade-server notice means to a window following one account: by
// kind, service, account and account kind.
#include "base/TradeNotifyFilter.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a raw record: all bytes start at zero, and texts and numbers are then written at their
// fixed offsets, so what a case does not set reads as 0.
struct Notice {
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    Notice(const char* pszTSID, const char* pszAccount, int nAccKind)
    {
        ZKPPutText(record, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, pszTSID);
        ZKPPutText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, pszAccount);
        SetInt(ZK_NOTIFY_ACCKIND_OFFSET, nAccKind);
    }
    // Copied as bytes, so the offset need not be aligned for an int.
    void SetInt(int nOffset, int nValue) { std::memcpy(record + nOffset, &nValue, sizeof(nValue)); }
};

} // namespace

TEST(TradeNotifyFilterTest, EachKindOfNoticeForTheAccount)
{
    // Without a record there is no account to compare, so even kind 4 asks for a refresh.
    EXPECT_EQ(TradeNotifyFilter(4, NULL, 7, "S1", "F1", 2), TRADENOTIFY_REFRESH);
    // A row departs from service S1, account F1 and account kind 2 in at most one value, so a
    // failure points at one check. For kind 0 the state decides: 100 refreshes only with its flag
    // set, 300 also without it.
    struct Case {
        const char* pszName;
        int nKind;
        const char* pszTSID;
        const char* pszAccount;
        int nAccKind;
        int nState;
        int nFlag;
        int nExpected;
    } const cases[] = {
        {"orders", 4, "S1", "F1", 2, 0, 0, TRADENOTIFY_ORDERS},
        {"match", 5, "S1", "F1", 2, 0, 0, TRADENOTIFY_MATCH},
        {"another service", 5, "S2", "F1", 2, 0, 0, TRADENOTIFY_IGNORE},
        {"another account", 4, "S1", "F2", 2, 0, 0, TRADENOTIFY_IGNORE},
        {"another account kind", 4, "S1", "F1", 1, 0, 0, TRADENOTIFY_IGNORE},
        {"kind 2", 2, "S1", "F1", 2, 0, 0, TRADENOTIFY_REFRESH},
        {"report", 1, "S1", "F1", 2, 0, 0, TRADENOTIFY_REFRESH},
        {"state 100 with flag", 0, "S1", "F1", 2, 100, 1, TRADENOTIFY_REFRESH},
        {"state 100 without flag", 0, "S1", "F1", 2, 100, 0, TRADENOTIFY_IGNORE},
        {"state 300", 0, "S1", "F1", 2, 300, 0, TRADENOTIFY_REFRESH},
        {"unknown kind", 6, "S1", "F1", 2, 0, 0, TRADENOTIFY_IGNORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Notice notice(c.pszTSID, c.pszAccount, c.nAccKind);
        notice.SetInt(ZK_NOTIFY_STATE_CODE_OFFSET, c.nState);
        notice.SetInt(ZK_NOTIFY_STATE_FLAG_OFFSET, c.nFlag);
        EXPECT_EQ(TradeNotifyFilter(c.nKind, notice.record, 7, "S1", "F1", 2), c.nExpected);
    }
    Notice notice("S1", "F1", 2);
    // An empty account is no wildcard: the record that gives ORDERS for F1 is ignored here, and
    // likewise for an account kind of -1.
    EXPECT_EQ(TradeNotifyFilter(4, notice.record, 7, "S1", "", 2), TRADENOTIFY_IGNORE);
    EXPECT_EQ(TradeNotifyFilter(4, notice.record, 7, "S1", "F1", -1), TRADENOTIFY_IGNORE);
}
