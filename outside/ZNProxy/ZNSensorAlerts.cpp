/*
 * Turns the alert rules' hits of the market's current day into queued message events, without
 * repeating those already sent. A look builds a rule's hits again and sends the ones past the
 * count kept for that rule; the counts start again when the date changes. Strategy rules go out as
 * framed XML, the others as a fixed header followed by JSON.
 */
#include "outside/ZNProxy/ZNSensorAlerts.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNStrategyMessages.h"
#include "outside/simmarket/SimCalendar.h"

#include <json/writer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

double Scaled(LONGLONG nValue, int nDecimals)
{
    return static_cast<double>(nValue) / std::pow(10.0, nDecimals);
}

std::string Stamp(LONG nDate, LONGLONG nValue)
{
    return std::to_string(nDate) + "-" + std::to_string(nValue);
}

} // namespace

void CZNSensorAlerts::Check(LONGLONG nNow, CSimMarket& market, const std::vector<CSimAlertRule>& rules,
    CZNEvents& events)
{
    const LONG nDate = SimLocalDate(nNow);
    if (nDate != m_nDate) {
        m_nDate = nDate;
        m_sent.clear();
        // Formatted, not added up: GCC 12 at -O3 warns falsely on a string sum here.
        char id[16];
        std::snprintf(id, sizeof(id), "M%ld", static_cast<long>(nDate));
        events.QueueMsgEvent(ZN_MSGEVENT_ALERTMSG, CZNStrategyMessages::Frame(CZNStrategyMessages::kMarketKind, id,
            CZNStrategyMessages::MakeMarketXml(CZNStrategyMessages::kMarketListChanged)));
    } else if (nNow - m_nLastCheck < CHECK_EVERY && nNow >= m_nLastCheck) {
        // A new day, or a clock set back to before the last look, is checked at once despite the
        // interval.
        return;
    }
    m_nLastCheck = nNow;
    std::vector<CSimAlertHit> hits;
    for (const CSimAlertRule& rule : rules) {
        SimBuildAlerts(market, rule, nDate, nNow, hits);
        size_t& nSent = m_sent[rule.m_strID];
        // The count doubles as an index: with 3 sent and 5 found, the hits at 3 and 4 go out. That
        // needs a rule's hits to keep their order from look to look.
        for (size_t i = nSent; i < hits.size(); ++i) {
            if (rule.m_bStrategy)
                events.QueueMsgEvent(ZN_MSGEVENT_ALERTMSG, CZNStrategyMessages::Frame(CZNStrategyMessages::kSensorAlertKind,
                    Stamp(nDate, static_cast<LONGLONG>(i)) + static_cast<LPCTSTR>(rule.m_strID),
                    CZNStrategyMessages::MakeSensorAlertXml(rule, market, hits[i], nDate)));
            else
                events.QueueMsgEvent(ZN_MSGEVENT_ALERTREC, MakeRecord(rule, market, hits[i], nDate));
        }
        // Not lowered within a day, so a list that comes out shorter does not make old hits go out
        // again.
        nSent = std::max(nSent, hits.size());
    }
}

std::vector<BYTE> CZNSensorAlerts::MakeRecord(const CSimAlertRule& rule, CSimMarket& market, const CSimAlertHit& hit,
    LONG nDate)
{
    const CSimInstrument& instrument = market.GetInstrument(hit.m_nSymbol);
    const int nDecimals = instrument.m_nDecimals;
    const std::shared_ptr<const CSimDay> day = market.GetDay(hit.m_nSymbol, nDate);
    const LONGLONG nMillis = SimLocalMillisOfDay(hit.m_nTime);
    const LONGLONG nSeconds = nMillis / 1000;
    // 34205000 ms is 34205 s, so 90000 + 3000 + 5 gives 93005; an hour below 10 gets no leading
    // zero.
    const LONGLONG nHHMMSS = nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
    Json::Value root;
    root["Symbol"] = static_cast<LPCTSTR>(instrument.m_strCode);
    root["SensorID"] = static_cast<LPCTSTR>(rule.m_strID);
    root["Time"] = Stamp(nDate, nHHMMSS);
    root["TriggerTime_ms"] = Stamp(nDate, nMillis);
    root["Price"] = Scaled(hit.m_nPrice, nDecimals);
    root["Vol"] = static_cast<double>(hit.m_nVolume);
    root["TotalVol"] = static_cast<double>(hit.m_nTotalVolume);
    root["CurrentK_Volume"] = static_cast<double>(hit.m_nBaseVolume);
    root["PreClose"] = Scaled(hit.m_nRef, nDecimals);
    // A reference of 0 gives a change of 0 instead of a division by zero; 10250 against 10000
    // gives 2.5.
    const double dChange = hit.m_nRef != 0 ? 100.0 * static_cast<double>(hit.m_nPrice - hit.m_nRef) / static_cast<double>(hit.m_nRef) : 0;
    root["Ratio"] = dChange;
    root["RatioChange"] = dChange;
    // Bid and ask are not read from a quote: they are one tick step below and above the hit's
    // price.
    root["Bid"] = Scaled(instrument.StepTicks(hit.m_nPrice, -1), nDecimals);
    root["Ask"] = Scaled(instrument.StepTicks(hit.m_nPrice, 1), nDecimals);
    // LLONG_MAX or 0 counts as no upper limit, and the key is then left out.
    if (day && day->m_nLimitUp > 0 && day->m_nLimitUp < LLONG_MAX)
        root["Uplimit"] = Scaled(day->m_nLimitUp, nDecimals);
    if (day && day->m_nLimitDown > 0)
        root["Downlimit"] = Scaled(day->m_nLimitDown, nDecimals);
    root["Msg"] = static_cast<LPCTSTR>(rule.m_strName);
    root["BSType"] = rule.m_nDirection > 0 ? 1 : 2;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const std::string strJson = Json::writeString(builder, root);
    // Made at its full size: GCC 12 at -O3 warns falsely on a vector grown by insert.
    std::vector<BYTE> record(2 + ID_LENGTH + strJson.size() + 1, ' ');
    record[0] = '0';
    record[1] = '2';
    // The record is prefilled with spaces, so a shorter id stays padded; a longer one is cut at 36
    // bytes. The JSON starts at byte 38 either way.
    std::memcpy(record.data() + 2, rule.m_strID.GetString(),
        std::min<size_t>(ID_LENGTH, static_cast<size_t>(rule.m_strID.GetLength())));
    std::memcpy(record.data() + 2 + ID_LENGTH, strJson.data(), strJson.size());
    record.back() = '\0';
    return record;
}
