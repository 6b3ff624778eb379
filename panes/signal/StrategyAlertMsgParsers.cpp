/*
 * Turns the XML text of a strategy alert into a CStrategyAlertData. Both parsers work on demand:
 * GetData runs Parse and then puts the type, and for a "YZMsg" the item pointer, into a new
 * object. For a "YZMsg", ReadFields first collects the texts in m_fields and decides by the type
 * whether an item remains, then FillItem converts the texts by their position.
 */
#include "panes/signal/StrategyAlertMsgParsers.h"

#include "outside/MULog/MULog.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/signal/StrategyAlertRec.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <new>

namespace {

const CMULog s_log;
const int kLogStrategy = 256;

// FillItem reads m_fields by number, so an entry may move only together with its index there: 3
// and 17 are date and time texts, 4 to 14 the real numbers.
const char* const kFieldNames[] = {"SensorID", "SensorName", "Symbol", "Time", "Price", "TotalVol", "Vol", "Ratio",
    "RatioChange", "PreClose", "Bid", "Ask", "CurrentK_Volume", "Uplimit", "Downlimit", "Msg", "BSType",
    "TriggerTime", "GIndex", "WS"};
constexpr size_t kFieldCount = sizeof(kFieldNames) / sizeof(kFieldNames[0]);

// A missing child also arrives as an empty text, so it becomes MU_NOVALUE_DOUBLE and stays
// distinct from a quoted "0".
double ToReal(const CString& strText)
{
    return strText.IsEmpty() ? MU_NOVALUE_DOUBLE : std::atof(strText);
}

// "date - time"; a text without "-" leaves both as they are.
void ToDateTime(const CString& strText, int& nDate, int& nTime)
{
    const int nDash = strText.Find('-');
    if (nDash < 0)
        return;
    CString strDate = strText.Left(nDash);
    CString strTime = strText.Mid(nDash + 1);
    nDate = std::atoi(strDate.Trim());
    nTime = std::atoi(strTime.Trim());
}

BOOL LoadDocument(const CString& strText, pugi::xml_document& document)
{
    return document.load_buffer(strText.GetString(), static_cast<size_t>(strText.GetLength())) ? TRUE : FALSE;
}

} // namespace

CYZMsgParser::CYZMsgParser(const CString& strText)
    : CStrategyAlertMsg(strText), m_pItem(std::make_shared<CStrategyAlertRec>())
{
}

std::shared_ptr<CStrategyAlertData> CYZMsgParser::GetData()
{
    Parse();
    auto pData = std::make_shared<CStrategyAlertData>();
    pData->m_nType = m_nType;
    pData->m_pItem = m_pItem;
    return pData;
}

BOOL CYZMsgParser::Parse()
{
    try {
        // An earlier Parse that met another type or threw has dropped the item, and type 1 needs
        // one to fill.
        if (m_pItem == nullptr)
            m_pItem = std::make_shared<CStrategyAlertRec>();
        ReadFields();
        s_log(kLogStrategy)
            .Write("StragegyStoreData: SensorID = %s, SensorName = %s, Symbol = %s, Time = %s, ",
                static_cast<LPCTSTR>(m_fields[0]), static_cast<LPCTSTR>(m_fields[1]),
                static_cast<LPCTSTR>(m_fields[2]), static_cast<LPCTSTR>(m_fields[3]));
        FillItem();
        return TRUE;
    } catch (const std::exception&) {
        m_pItem.reset();
        s_log(kLogStrategy).Write("StragegyStoreData: Parser Occurred Exception");
        return FALSE;
    }
}

void CYZMsgParser::ReadFields()
{
    // The list gets its full length before the type is known, so Parse can log entries 0 to 3 for
    // any type.
    m_fields.assign(kFieldCount, CString());
    m_nType = 0;
    pugi::xml_document document;
    // pugixml answers calls on an empty node with the default, so broken XML or another root
    // element ends as type 0.
    const pugi::xml_node message = LoadDocument(m_strText, document) ? document.child("YZMsg") : pugi::xml_node();
    m_nType = std::atoi(message.attribute("Type").as_string("0"));
    if (m_nType != 1) {
        // FillItem takes the null item as the sign to do nothing, and GetData then passes on a
        // type without an alert.
        m_pItem.reset();
        return;
    }
    for (size_t i = 0; i < kFieldCount; ++i)
        m_fields[i] = message.child(kFieldNames[i]).attribute("val").as_string("");
}

void CYZMsgParser::FillItem()
{
    if (m_pItem == nullptr)
        return;
    CStrategyAlertRec& item = *m_pItem;
    item.m_strSensorID = m_fields[0];
    item.m_strName = m_fields[1];
    item.m_strSymbol = m_fields[2];
    ToDateTime(m_fields[3], item.m_nDate, item.m_nTime);
    double* const reals[] = {&item.m_dPrice, &item.m_dTotalVol, &item.m_dVol, &item.m_dRatio, &item.m_dRatioChange,
        &item.m_dPreClose, &item.m_dBid, &item.m_dAsk, &item.m_dCurrentKVolume, &item.m_dUplimit, &item.m_dDownlimit};
    // The order of the pointers must follow kFieldNames: i = 0 takes entry 4, the price, and i =
    // 10 takes entry 14, "Downlimit".
    for (size_t i = 0; i < sizeof(reals) / sizeof(reals[0]); ++i)
        *reals[i] = ToReal(m_fields[4 + i]);
    item.m_strMsg = m_fields[15];
    item.m_strBSType = m_fields[16];
    ToDateTime(m_fields[17], item.m_nTriggerDate, item.m_nTriggerTime);
    item.m_nGroupIndex = std::atoi(m_fields[18]);
    item.m_nWS = std::atoi(m_fields[19]);
    item.m_strWS.LoadString(std::atof(m_fields[19]) != 0 ? 63007 : 63709);
}

std::shared_ptr<CStrategyAlertData> CYZMarketMsgParser::GetData()
{
    Parse();
    auto pData = std::make_shared<CStrategyAlertData>();
    pData->m_nType = m_nType;
    return pData;
}

BOOL CYZMarketMsgParser::Parse()
{
    m_nType = 0;
    pugi::xml_document document;
    if (LoadDocument(m_strText, document))
        m_nType = std::atoi(document.child("YZMarketMsg").attribute("Type").as_string("0"));
    return TRUE;
}
