// The trade layout's group documents as the shipped connector gives them:
// its first resource text is the trade-UI layout, given to the active trade
// pane of pFrame.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/core/CodePage.h"
#include "tests/trade/workspace/PaneLayout.h"

#include <pugixml.hpp>

#include <sstream>

inline bool LoadShippedTradeLayout(CWnd* pFrame)
{
    ITSGateway* pGateway = ZKPGetTSGateway(0);
    if (pGateway == nullptr)
        return false;
    pGateway->LoadResourceTexts();
    pugi::xml_document connectorText;
    // The connector's text is Big5; the terminal's layout is UTF-8, as the layout builder gives it.
    if (!connectorText.load_string(ZulBig5ToUtf8(pGateway->GetResourceText(0))))
        return false;
    std::ostringstream groups;
    connectorText.child("YQConfig").child("GroupDocs").print(groups);
    return UsePaneLayout(pFrame, groups.str().c_str());
}
