/*
 * Builds the strategy messages as raw XML and wraps them for sending. MakeSensorAlertXml turns an
 * alert rule and its hit into named fields, with prices scaled from integers to decimal text and
 * the time written in two forms. MakeMarketXml makes the short message that carries a type alone.
 * Neither adds the binary header: the caller passes the XML to Frame together with the kind and
 * the message id. The helpers keep no state, so the calls are independent of each other.
 */
#include "outside/ZNProxy/ZNStrategyMessages.h"

#include "outside/simmarket/SimCalendar.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// Prices are integers in units of the last decimal: 12345 with 2 decimals becomes "123.45", and
// with 0 decimals "12345" without a point.
std::string Scaled(LONGLONG nValue, int nDecimals)
{
    char text[48];
    std::snprintf(text, sizeof(text), "%.*f", nDecimals, static_cast<double>(nValue) / std::pow(10.0, nDecimals));
    return text;
}

// The value is not padded, so 9:30:05 on 20250314 reads "20250314-93005", with no zero before the
// hour.
std::string Pair(LONG nDate, LONGLONG nValue)
{
    return std::to_string(nDate) + "-" + std::to_string(nValue);
}

// Fields are appended, so they stand in the XML in the order of the calls. pugixml copies and
// escapes the value, so a temporary string may be passed.
void AddField(pugi::xml_node message, const char* pszName, const std::string& strValue)
{
    message.append_child(pszName).append_attribute("val").set_value(strValue.c_str());
}

// Raw format adds no indents or line breaks and the declaration is left out, so the text starts at
// the root element.
std::string Text(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

} // namespace

std::string CZNStrategyMessages::MakeSensorAlertXml(const CSimAlertRule& rule, CSimMarket& market,
    const CSimAlertHit& hit, LONG nDate)
{
    const CSimInstrument& instrument = market.GetInstrument(hit.m_nSymbol);
    const int nDecimals = instrument.m_nDecimals;
    // May be null; the two limits below are the fields that need it.
    const std::shared_ptr<const CSimDay> day = market.GetDay(hit.m_nSymbol, nDate);
    const LONGLONG nSeconds = SimLocalMillisOfDay(hit.m_nTime) / 1000;
    // 34205 seconds are 9 hours, 30 minutes and 5 seconds: 90000 + 3000 + 5 = 93005.
    const LONGLONG nHHMMSS = nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
    // Percent against the reference: 2050 over 2000 gives "2.50". A zero reference gives "0.00"
    // instead of dividing by zero.
    const double dChange = hit.m_nRef != 0
        ? 100.0 * static_cast<double>(hit.m_nPrice - hit.m_nRef) / static_cast<double>(hit.m_nRef) : 0;
    char change[32];
    std::snprintf(change, sizeof(change), "%.2f", dChange);
    pugi::xml_document document;
    pugi::xml_node message = document.append_child("YZMsg");
    message.append_attribute("Type").set_value(1);
    AddField(message, "SensorID", static_cast<LPCTSTR>(rule.m_strID));
    AddField(message, "SensorName", static_cast<LPCTSTR>(rule.m_strName));
    AddField(message, "Symbol", static_cast<LPCTSTR>(instrument.m_strCode));
    AddField(message, "Time", Pair(nDate, nHHMMSS));
    AddField(message, "Price", Scaled(hit.m_nPrice, nDecimals));
    AddField(message, "TotalVol", std::to_string(hit.m_nTotalVolume));
    AddField(message, "Vol", std::to_string(hit.m_nVolume));
    AddField(message, "Ratio", change);
    AddField(message, "RatioChange", change);
    AddField(message, "PreClose", Scaled(hit.m_nRef, nDecimals));
    // Bid and ask are not taken from an order book: they are the hit price moved one tick step
    // down and up by the instrument's own tick rules.
    AddField(message, "Bid", Scaled(instrument.StepTicks(hit.m_nPrice, -1), nDecimals));
    AddField(message, "Ask", Scaled(instrument.StepTicks(hit.m_nPrice, 1), nDecimals));
    AddField(message, "CurrentK_Volume", std::to_string(hit.m_nBaseVolume));
    // A limit the day does not have stays out: the reader takes it as no value.
    if (day && day->m_nLimitUp > 0 && day->m_nLimitUp < LLONG_MAX)
        AddField(message, "Uplimit", Scaled(day->m_nLimitUp, nDecimals));
    if (day && day->m_nLimitDown > 0)
        AddField(message, "Downlimit", Scaled(day->m_nLimitDown, nDecimals));
    AddField(message, "Msg", static_cast<LPCTSTR>(rule.m_strName));
    AddField(message, "BSType", rule.m_nDirection > 0 ? "買進" : "賣出");
    // The same moment as "Time", but in plain seconds of the day: 34205 where "Time" has 93005.
    AddField(message, "TriggerTime", Pair(nDate, nSeconds));
    AddField(message, "GIndex", "0");
    AddField(message, "WS", "0");
    return Text(document);
}

std::string CZNStrategyMessages::MakeMarketXml(int nType)
{
    pugi::xml_document document;
    document.append_child("YZMarketMsg").append_attribute("Type").set_value(nType);
    return Text(document);
}

// The id has a length before it, while the XML has none and ends at the zero byte added last.
std::vector<BYTE> CZNStrategyMessages::Frame(int nKind, const std::string& strID, const std::string& strXml)
{
    char kind[8];
    // The remainder keeps the kind within the three digits the header has room for: 2 becomes
    // "002".
    std::snprintf(kind, sizeof(kind), "%03d", nKind % 1000);
    std::vector<BYTE> data(kind, kind + 3);
    const size_t nLength = strID.size();
    // An id of 300 bytes gives 2C 01 00 00. Shifting makes the byte order independent of the
    // machine.
    for (int i = 0; i < 4; ++i)
        data.push_back(static_cast<BYTE>(nLength >> (8 * i)));
    data.insert(data.end(), strID.begin(), strID.end());
    data.insert(data.end(), strXml.begin(), strXml.end());
    data.push_back('\0');
    return data;
}
