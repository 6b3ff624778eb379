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
    return nExchID >= ZN_EXCH_TWSE && nExchID <= ZN_EXCH_FX;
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
