#include "frame/SensorAlertJson.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "outside/muCommon/JsonParse.h"

#include <cstdlib>

namespace {
const UINT kBuyText = 64132;
const UINT kSellText = 64131;
const UINT kWSText = 63007;
const UINT kNoWSText = 63709;

// "A-B" as two numbers, spaces trimmed; FALSE without a '-'.
BOOL SplitPair(const std::string& strText, int* pnFirst, int* pnSecond)
{
    CString strPair = strText.c_str();
    int nDash = strPair.Find('-');
    if (nDash < 0)
        return FALSE;
    CString strFirst = strPair.Left(nDash);
    CString strSecond = strPair.Mid(nDash + 1);
    strFirst.Trim();
    strSecond.Trim();
    *pnFirst = std::atoi(strFirst);
    *pnSecond = std::atoi(strSecond);
    return TRUE;
}

// Cut toward zero; the no-number mark stays what it is, and so does a number
// no int holds (it is as good as missing).
int IntegerOf(double dValue)
{
    return dValue > -2147483649.0 && dValue < 2147483648.0 ? static_cast<int>(dValue) : static_cast<int>(kJsonNoNumber);
}
} // namespace

double GetJsonNumber(const Json::Value& json, const std::string& strKey)
{
    const Json::Value* pMember = json.isObject() ? json.find(strKey.data(), strKey.data() + strKey.size()) : nullptr;
    return pMember != nullptr && pMember->isNumeric() ? pMember->asDouble() : kJsonNoNumber;
}

std::string GetJsonString(const Json::Value& json, const std::string& strKey)
{
    const Json::Value* pMember = json.isObject() ? json.find(strKey.data(), strKey.data() + strKey.size()) : nullptr;
    return pMember != nullptr && pMember->isString() ? pMember->asString() : std::string();
}

BOOL ParseJsonObject(const std::string& strJson, Json::Value& root)
{
    return MuParseJson(strJson, &root) && root.isObject();
}

std::shared_ptr<CStrategyAlertRec> ParseSensorAlertJson(const std::string& strJson)
{
    auto pRecord = std::make_shared<CStrategyAlertRec>();
    Json::Value root;
    if (!ParseJsonObject(strJson, root))
        return pRecord;
    pRecord->m_strSymbol = GetJsonString(root, "Symbol").c_str();
    pRecord->m_strSensorID = GetJsonString(root, "SensorID").c_str();
    SplitPair(GetJsonString(root, "Time"), &pRecord->m_nDate, &pRecord->m_nTime);
    pRecord->m_dPrice = GetJsonNumber(root, "Price");
    pRecord->m_dVol = GetJsonNumber(root, "Vol");
    pRecord->m_dRatio = GetJsonNumber(root, "Ratio");
    pRecord->m_dRatioChange = GetJsonNumber(root, "RatioChange");
    pRecord->m_dPreClose = GetJsonNumber(root, "PreClose");
    pRecord->m_dBid = GetJsonNumber(root, "Bid");
    pRecord->m_dAsk = GetJsonNumber(root, "Ask");
    pRecord->m_dTotalVol = GetJsonNumber(root, "TotalVol");
    pRecord->m_dCurrentKVolume = GetJsonNumber(root, "CurrentK_Volume");
    pRecord->m_dUplimit = GetJsonNumber(root, "Uplimit");
    pRecord->m_dDownlimit = GetJsonNumber(root, "Downlimit");
    pRecord->m_strMsg = GetJsonString(root, "Msg").c_str();
    const int nBSType = IntegerOf(GetJsonNumber(root, "BSType"));
    if (nBSType == 1)
        pRecord->m_strBSType = LoadResString(kBuyText);
    else if (nBSType == 2)
        pRecord->m_strBSType = LoadResString(kSellText);
    const double dWS = GetJsonNumber(root, "WS");
    if (dWS != kJsonNoNumber)
        pRecord->m_strWS = LoadResString(dWS != 0 ? kWSText : kNoWSText);
    pRecord->m_nWS = IntegerOf(dWS);
    int nTriggerMs = 0;
    if (SplitPair(GetJsonString(root, "TriggerTime_ms"), &pRecord->m_nTriggerDate, &nTriggerMs))
        pRecord->m_nTriggerTime = nTriggerMs / 1000;
    pRecord->m_nGroupIndex = IntegerOf(GetJsonNumber(root, "GIndex"));
    return pRecord;
}
