#include "panes/signal/StrategyAlertMsgParsers.h"

#include "outside/muCommon/JsonParse.h"

#include <json/value.h>
#include <pugixml.hpp>

std::shared_ptr<CStrategyAlertData> CTypedStrategyAlertMsg::GetData()
{
    if (!Parse())
        return nullptr;
    auto pData = std::make_shared<CStrategyAlertData>();
    pData->m_nType = m_nType;
    return pData;
}

BOOL CYZMsgParser::Parse()
{
    Json::Value root;
    const char* pBegin = m_strText;
    if (!MuParseJson(pBegin, pBegin + m_strText.GetLength(), &root) || !root.isObject() || !root["RecordType"].isInt())
        return FALSE;
    m_nType = root["RecordType"].asInt();
    return TRUE;
}

BOOL CYZMarketMsgParser::Parse()
{
    pugi::xml_document document;
    if (!document.load_buffer(m_strText.GetString(), static_cast<size_t>(m_strText.GetLength())))
        return FALSE;
    m_nType = document.child("YZMarketMsg").attribute("Type").as_int(0);
    return TRUE;
}
