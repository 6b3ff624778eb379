#include "frame/SensorAlertRecord.h"

#include <json/json.h>

#include <cstdlib>

namespace {
CString TextOf(const Json::Value& value)
{
    if (value.isString())
        return value.asCString();
    if (value.isNumeric())
        return value.asString().c_str();
    return CString();
}

// Numbers may come as texts.
double NumberOf(const Json::Value& value)
{
    if (value.isNumeric())
        return value.asDouble();
    return value.isString() ? std::atof(value.asCString()) : 0;
}
}

std::unique_ptr<CSensorAlertRecord> ParseSensorAlert(const CString& strText)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    Json::Value root;
    const char* pBegin = strText;
    if (!pReader->parse(pBegin, pBegin + strText.GetLength(), &root, nullptr) || !root.isObject())
        return nullptr;
    auto pRecord = std::make_unique<CSensorAlertRecord>();
    pRecord->m_strSymbol = TextOf(root["Symbol"]);
    pRecord->m_strSymbol.Trim();
    if (pRecord->m_strSymbol.IsEmpty())
        return nullptr;
    pRecord->m_strSensorID = TextOf(root["SensorID"]);
    pRecord->m_strTime = TextOf(root["Time"]);
    pRecord->m_dPrice = NumberOf(root["Price"]);
    pRecord->m_dTotalVol = NumberOf(root["TotalVol"]);
    pRecord->m_dRatio = NumberOf(root["Ratio"]);
    pRecord->m_dRatioChange = NumberOf(root["RatioChange"]);
    pRecord->m_dPreClose = NumberOf(root["PreClose"]);
    pRecord->m_dCurrentKVolume = NumberOf(root["CurrentK_Volume"]);
    pRecord->m_dUplimit = NumberOf(root["Uplimit"]);
    pRecord->m_dDownlimit = NumberOf(root["Downlimit"]);
    pRecord->m_strBSType = TextOf(root["BSType"]);
    pRecord->m_nTriggerTimeMs = static_cast<long long>(NumberOf(root["TriggerTime_ms"]));
    return pRecord;
}
