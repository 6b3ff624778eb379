#include "outside/simmarket/SimAlerts.h"

#include "outside/muCommon/JsonParse.h"
#include "outside/simmarket/SimDay.h"
#include "platform/kernel/AppPaths.h"

#include <json/value.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

// A new high or low counts once the day's first quarter hour has set a range.
const LONGLONG kSettleMillis = 15LL * 60 * 1000;
// A volume alert: one tick of at least this many usual ticks.
const LONGLONG kVolumeFactor = 8;
const LONGLONG kAlertTradeFactor = 10;

BOOL IsOfMarket(const CSimInstrument& instrument, int nMarket)
{
    if (instrument.m_nKind != SIM_KIND_STOCK)
        return FALSE;
    const CString& code = instrument.m_strCode;
    switch (nMarket) {
    case 1:
        return code.Right(3) == ".TW";
    case 7:
        return code.Right(3) == ".HK";
    case 8:
        return code.Right(3) == ".SH" || code.Right(3) == ".SZ";
    default:
        return FALSE;
    }
}

void Scan(const CSimAlertRule& rule, int nSymbol, const CSimInstrument& instrument, const CSimDay& day,
    LONGLONG nUpTo, std::vector<CSimAlertHit>& hits)
{
    if (day.m_ticks.empty())
        return;
    const LONGLONG nStart = day.m_ticks.front().m_nTime;
    const LONGLONG nBase = SimAverageTickVolume(instrument);
    LONGLONG nHigh = day.m_ticks.front().m_nPrice;
    LONGLONG nLow = nHigh;
    LONGLONG nTotal = 0;
    BOOL bAtLimit = FALSE;
    for (const CSimTick& tick : day.m_ticks) {
        if (tick.m_nTime > nUpTo)
            break;
        nTotal += tick.m_nVolume;
        BOOL bHit = FALSE;
        char cFlag = tick.m_nPrice >= day.m_daily.m_nRef ? '2' : '1';
        const BOOL bSettled = tick.m_nTime - nStart >= kSettleMillis;
        if (rule.m_strRule == "dayHigh") {
            bHit = bSettled && tick.m_nPrice > nHigh;
            cFlag = '2';
        } else if (rule.m_strRule == "dayLow") {
            bHit = bSettled && tick.m_nPrice < nLow;
            cFlag = '1';
        } else if (rule.m_strRule == "limit") {
            const LONGLONG nLimit = rule.m_nDirection > 0 ? day.m_nLimitUp : day.m_nLimitDown;
            const BOOL bNow = nLimit > 0 && tick.m_nPrice == nLimit;
            // Each touch of the limit, not every trade at it.
            bHit = bNow && !bAtLimit;
            bAtLimit = bNow;
            cFlag = rule.m_nDirection > 0 ? '2' : '1';
        } else if (rule.m_strRule == "volume") {
            const BOOL bWay = rule.m_nDirection > 0 ? tick.m_nPrice >= day.m_daily.m_nRef
                                                    : tick.m_nPrice < day.m_daily.m_nRef;
            bHit = nBase > 0 && tick.m_nVolume >= kVolumeFactor * nBase && bWay;
        }
        nHigh = std::max(nHigh, tick.m_nPrice);
        nLow = std::min(nLow, tick.m_nPrice);
        if (!bHit)
            continue;
        CSimAlertHit hit;
        hit.m_nTime = tick.m_nTime;
        hit.m_nSymbol = nSymbol;
        hit.m_nPrice = tick.m_nPrice;
        hit.m_nVolume = tick.m_nVolume;
        hit.m_nTotalVolume = nTotal;
        hit.m_nRef = day.m_daily.m_nRef;
        hit.m_nBaseVolume = nBase;
        hit.m_cFlag = cFlag;
        hits.push_back(hit);
    }
}

} // namespace

LONGLONG SimAverageTickVolume(const CSimInstrument& instrument)
{
    int nMinutes = 0;
    for (const CSimSession& session : instrument.m_sessions)
        nMinutes += session.m_nEnd - session.m_nStart;
    const double dTrades = instrument.m_dActivity * std::max(nMinutes, 1);
    return std::max<LONGLONG>(1, static_cast<LONGLONG>(static_cast<double>(instrument.m_nDailyVolume) / dTrades));
}

BOOL SimIsAlertTrade(const CSimInstrument& instrument, LONGLONG nPrevPrice, LONGLONG nPrice, LONGLONG nVolume)
{
    if (nVolume >= kAlertTradeFactor * SimAverageTickVolume(instrument))
        return TRUE;
    return nPrevPrice > 0 && std::llabs(nPrice - nPrevPrice) >= 2 * instrument.TickAt(nPrevPrice);
}

BOOL SimLoadAlertRules(const std::string& path, std::vector<CSimAlertRule>& rules, std::string* error)
{
    rules.clear();
    Json::Value root;
    std::string errors;
    if (!MuParseJsonFile(path, &root, &errors) || !root.isObject()) {
        if (error)
            *error = errors.empty() ? path + ": not an object" : path + ": " + errors;
        return FALSE;
    }
    const Json::Value& alerts = root["alerts"];
    if (!alerts.isArray())
        return FALSE;
    auto text = [](const Json::Value& alert, const char* name) {
        const Json::Value& member = alert[name];
        return member.isString() ? CString(member.asCString()) : CString();
    };
    auto number = [](const Json::Value& alert, const char* name, int* pValue) {
        const Json::Value& member = alert[name];
        if (member.isNull()) {
            *pValue = 0;
            return true;
        }
        if (!member.isInt())
            return false;
        *pValue = member.asInt();
        return true;
    };
    int nSkipped = 0;
    for (const Json::Value& alert : alerts) {
        CSimAlertRule rule;
        const bool bRead = alert.isObject() && number(alert, "market", &rule.m_nMarket)
            && number(alert, "kind", &rule.m_nKind) && number(alert, "direction", &rule.m_nDirection);
        if (bRead) {
            rule.m_strID = text(alert, "id");
            rule.m_strName = text(alert, "name");
            rule.m_strRule = text(alert, "rule");
            rule.m_bStrategy = alert["strategy"].isBool() && alert["strategy"].asBool() ? TRUE : FALSE;
        }
        if (!bRead) {
            ++nSkipped;
            continue;
        }
        if (!rule.m_strID.IsEmpty())
            rules.push_back(rule);
    }
    if (nSkipped > 0 && error)
        *error = path + ": " + std::to_string(nSkipped) + " alert entries skipped (not objects, or members of the wrong type)";
    return !rules.empty();
}

BOOL SimLoadDefaultAlertRules(std::vector<CSimAlertRule>& rules)
{
    const std::string path = ZulFindInstallFile("simmarket/universe.json");
    if (path.empty())
        return FALSE;
    std::string why;
    const BOOL bLoaded = SimLoadAlertRules(path, rules, &why);
    if (!why.empty())
        std::fprintf(stderr, "%s\n", why.c_str());
    return bLoaded;
}

const std::vector<CSimAlertRule>& SimDefaultAlertRules()
{
    static std::once_flag s_once;
    static std::vector<CSimAlertRule> s_rules;
    std::call_once(s_once, [] { SimLoadDefaultAlertRules(s_rules); });
    return s_rules;
}

void SimBuildAlerts(CSimMarket& market, const CSimAlertRule& rule, LONG nDate, LONGLONG nUpTo,
    std::vector<CSimAlertHit>& hits)
{
    hits.clear();
    for (int nSymbol = 0; nSymbol < market.GetCount(); ++nSymbol) {
        const CSimInstrument& instrument = market.GetInstrument(nSymbol);
        if (!IsOfMarket(instrument, rule.m_nMarket))
            continue;
        const std::shared_ptr<const CSimDay> day = market.GetDay(nSymbol, nDate);
        if (day)
            Scan(rule, nSymbol, instrument, *day, nUpTo, hits);
    }
    std::stable_sort(hits.begin(), hits.end(),
        [](const CSimAlertHit& a, const CSimAlertHit& b) { return a.m_nTime < b.m_nTime; });
}
