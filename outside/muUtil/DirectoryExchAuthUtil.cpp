#include "outside/muUtil/DirectoryExchAuthUtil.h"

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>

namespace {

std::mutex s_lock;
std::optional<std::set<int>> s_realtime;

} // namespace

BOOL CDirectoryExchAuthUtil::IsRT(int nExchID)
{
    std::lock_guard<std::mutex> guard(s_lock);
    if (s_realtime.has_value())
        return s_realtime->count(nExchID) != 0;
    for (int nExch : {ZN_EXCH_TWSE, ZN_EXCH_TPEX, ZN_EXCH_TAIFEX, ZN_EXCH_FX, ZN_EXCH_HKEX, ZN_EXCH_SSE, ZN_EXCH_SZSE})
        if (nExch == nExchID)
            return TRUE;
    return FALSE;
}

void CDirectoryExchAuthUtil::SetRealtimeExchanges(LPCTSTR pszExchanges)
{
    std::lock_guard<std::mutex> guard(s_lock);
    if (pszExchanges == NULL) {
        s_realtime.reset();
        return;
    }
    std::set<int> exchanges;
    const CString strList(pszExchanges);
    int nStart = 0;
    while (nStart < strList.GetLength()) {
        int nComma = strList.Find(',', nStart);
        if (nComma < 0)
            nComma = strList.GetLength();
        const int nExch = atoi(strList.Mid(nStart, nComma - nStart));
        if (nExch > 0)
            exchanges.insert(nExch);
        nStart = nComma + 1;
    }
    s_realtime = exchanges;
}
