/*
 * Turns the comma-separated numbers in a service's "TradeBarSeq" setting into a list of integers,
 * reporting FALSE when no number results.
 */
#include "outside/muTrade/DealMgr.h"

#include <cstdlib>

BOOL CDealMgr::GetTradeBarSeq(LPCTSTR lpszTSID, std::vector<int>& seq) const
{
    seq.clear();
    std::map<CString, CString> extra;
    if (lpszTSID == NULL || !GetExtraConfig(lpszTSID, extra) || extra["TradeBarSeq"].IsEmpty())
        return FALSE;
    const CString strSeq = extra["TradeBarSeq"];
    int nStart = 0;
    // "3,,7" gives 3 and 7, since empty pieces are dropped.
    while (nStart <= strSeq.GetLength()) {
        int nEnd = strSeq.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strSeq.GetLength();
        const CString strType = strSeq.Mid(nStart, nEnd - nStart);
        if (!strType.IsEmpty())
            seq.push_back(std::atoi(strType));
        nStart = nEnd + 1;
    }
    return !seq.empty();
}
