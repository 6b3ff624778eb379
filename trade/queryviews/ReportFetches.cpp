/*
 * Turns the raw bytes of a trade server's notice into fetch records, reading markets, ids and
 * selectors at fixed offsets. The records are returned by value with their texts written into
 * their own buffers. The caller must pass a non-null notice that covers these offsets.
 */
#include "trade/queryviews/ReportFetches.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <algorithm>

std::vector<ZKP_QUERYOID_INFO> ReportOrderFetches(const BYTE* pNotice, int nMode)
{
    std::vector<ZKP_QUERYOID_INFO> fetches;
    // The cap keeps the loop within the notice's order slots, whatever count it states; a zero or
    // negative count gives an empty list.
    const int nCount = std::min(ZKPGetInt(pNotice, ZK_NOTIFY_ORDER_COUNT_OFFSET), ZK_NOTIFY_ORDER_MAX);
    for (int i = 0; i < nCount; ++i) {
        ZKP_QUERYOID_INFO fetch;
        // Markets are 4-byte integers in one array and ids fixed-size texts in another, both
        // indexed by i: order 2 has its market 8 bytes past the array's start.
        fetch.nCode = ZKPGetInt(pNotice, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * i);
        ZKPPutText(fetch.szOID, sizeof fetch.szOID,
            ZKPGetText(pNotice, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * i, ZK_NOTIFY_ORDER_ID_SIZE));
        fetch.nMode = nMode;
        fetches.push_back(fetch);
    }
    return fetches;
}

ZKP_QUERYORDERNO_INFO ReportFillFetch(const BYTE* pNotice, int nMode)
{
    ZKP_QUERYORDERNO_INFO fetch;
    fetch.nCode = ZKPGetInt(pNotice, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    ZKPPutText(fetch.szID1, sizeof fetch.szID1, ZKPGetText(pNotice, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE));
    ZKPPutText(fetch.szOrderNo, sizeof fetch.szOrderNo,
        ZKPGetText(pNotice, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE));
    fetch.nMode = nMode;
    fetch.nSelector1 = ZKPGetInt(pNotice, ZK_NOTIFY_MATCH_SELECTOR1_OFFSET);
    fetch.nSelector2 = ZKPGetInt(pNotice, ZK_NOTIFY_MATCH_SELECTOR2_OFFSET);
    return fetch;
}

ZKP_QUERYOID_INFO ReportFillOrderFetch(const BYTE* pNotice, int nMode)
{
    ZKP_QUERYOID_INFO fetch;
    fetch.nCode = ZKPGetInt(pNotice, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    ZKPPutText(fetch.szOID, sizeof fetch.szOID, ZKPGetText(pNotice, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE));
    fetch.nMode = nMode;
    return fetch;
}
