#include "outside/ZNProxy/ZNSignalSource.h"

#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNSignalMessage.h"
#include "outside/simmarket/SimAlerts.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

const int kBlock = 200;

std::vector<char> MakeBlock(const CSimAlertRule& rule, CSimMarket& market, LONG nDate,
    const std::vector<CSimAlertHit>& hits, int nFirst, int nEnd)
{
    std::vector<CString> symbols;
    std::vector<ZNSignalRecord> records;
    for (int i = nFirst; i < nEnd; ++i)
        symbols.push_back(market.GetInstrument(hits[static_cast<size_t>(i)].m_nSymbol).m_strCode);
    for (int i = nFirst; i < nEnd; ++i) {
        const CSimAlertHit& hit = hits[static_cast<size_t>(i)];
        ZNSignalRecord record;
        record.nTime = static_cast<int32_t>(SimLocalMillisOfDay(hit.m_nTime) / 1000);
        record.nPrice = static_cast<int32_t>(hit.m_nPrice);
        record.nVolume = static_cast<int32_t>(hit.m_nVolume);
        record.nTotalVolume = static_cast<int32_t>(hit.m_nTotalVolume);
        record.cFlag = hit.m_cFlag;
        record.pszSymbol = symbols[static_cast<size_t>(i - nFirst)];
        record.nRefPrice = static_cast<int32_t>(hit.m_nRef);
        record.nBaseVolume = static_cast<int32_t>(hit.m_nBaseVolume);
        records.push_back(record);
    }
    const CString code = rule.m_strID.Left(rule.m_strID.Find('.'));
    return ZNMakeSignalData(static_cast<int16_t>(rule.m_nMarket), code, static_cast<uint32_t>(nDate),
        static_cast<int16_t>(rule.m_nKind), static_cast<uint32_t>(nFirst), records);
}

} // namespace

void ZNCollectSignals(const CString& strAlertID, int& nFrom, std::vector<std::vector<char>>& msgs)
{
    static std::map<CString, LONG> s_dates;
    auto rule = std::find_if(SimDefaultAlertRules().begin(), SimDefaultAlertRules().end(),
        [&](const CSimAlertRule& r) { return r.m_strID == strAlertID; });
    if (rule == SimDefaultAlertRules().end())
        return;
    CZNServer& server = CZNServer::Get();
    std::shared_ptr<CSimMarket> market;
    LONGLONG nNow = 0;
    {
        auto lock = server.Lock();
        if (!server.Feed().IsOpen() || !server.Clock().IsSet())
            return;
        market = server.Feed().SharedMarket();
        nNow = server.Clock().Now();
    }
    if (!market)
        return;
    const LONG nDate = SimLocalDate(nNow);
    LONG& nLast = s_dates[strAlertID];
    if (nLast != 0 && nLast != nDate) {
        const CString code = strAlertID.Left(strAlertID.Find('.'));
        msgs.push_back(ZNMakeSignalSunrise(static_cast<int16_t>(rule->m_nMarket), code, static_cast<uint32_t>(nDate)));
        nFrom = 0;
    }
    nLast = nDate;
    std::vector<CSimAlertHit> hits;
    SimBuildAlerts(*market, *rule, nDate, nNow, hits);
    const int nCount = static_cast<int>(hits.size());
    if (nCount <= nFrom)
        return;
    if (nFrom == 0) {
        for (int nFirst = (nCount - 1) / kBlock * kBlock; nFirst >= 0; nFirst -= kBlock)
            msgs.push_back(MakeBlock(*rule, *market, nDate, hits, nFirst, std::min(nFirst + kBlock, nCount)));
    } else {
        for (int nFirst = nFrom; nFirst < nCount; nFirst += kBlock)
            msgs.push_back(MakeBlock(*rule, *market, nDate, hits, nFirst, std::min(nFirst + kBlock, nCount)));
    }
    nFrom = nCount;
}

void ZNAppendAlertInfos(LPCSTR pszCodes, std::vector<ZNSymbolInfo>& infos)
{
    if (pszCodes == nullptr)
        return;
    const CString codes(pszCodes);
    int nStart = 0;
    for (CString code = codes.Tokenize(",", nStart); nStart >= 0; code = codes.Tokenize(",", nStart)) {
        code.Trim();
        for (const CSimAlertRule& rule : SimDefaultAlertRules()) {
            if (code.IsEmpty() || rule.m_strID != code)
                continue;
            ZNSymbolInfo info = {};
            info.m_nExchID = static_cast<short>(rule.m_nMarket);
            info.m_nType = ZN_ALERT_RECORD_TYPE;
            strncpy(info.m_szCode, rule.m_strID, sizeof(info.m_szCode) - 1);
            strncpy(info.m_szName, rule.m_strName, sizeof(info.m_szName) - 1);
            infos.push_back(info);
            break;
        }
    }
}
