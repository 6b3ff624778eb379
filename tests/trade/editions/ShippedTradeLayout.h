// The trade layout's group documents as the shipped connector gives them:
// its first resource text is the trade-UI layout.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "trade/TradeLayout.h"

#include <pugixml.hpp>

#include <sstream>

inline bool LoadShippedTradeLayout()
{
    ITSGateway* pGateway = ZKPGetTSGateway(0);
    if (pGateway == nullptr)
        return false;
    pGateway->LoadResourceTexts();
    pugi::xml_document connectorText;
    if (!connectorText.load_string(pGateway->GetResourceText(0)))
        return false;
    std::ostringstream groups;
    connectorText.child("YQConfig").child("GroupDocs").print(groups);
    return GetTradeLayout()->LoadText(groups.str().c_str()) != FALSE;
}
