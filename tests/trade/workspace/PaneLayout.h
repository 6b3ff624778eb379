// The trade layout of a main window's trade pane (the active one for an
// empty id), given as a layout part's text in place of the one its
// service's connector carries.
#pragma once

#include "frame/MainFrame.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <memory>

inline bool UsePaneLayout(CWnd* pWnd, const char* pszXml, const char* pszTSID = "")
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    CTradePaneManager* pManager = pFrame != nullptr ? pFrame->GetTradePaneManager() : nullptr;
    CTradePane* pPane = pManager != nullptr ? pManager->FindPaneByTSID(pszTSID) : nullptr;
    auto pLayout = std::make_unique<CTradeLayout>();
    if (pPane == nullptr || !pLayout->LoadText(pszXml))
        return false;
    pPane->SetLayout(std::move(pLayout));
    return true;
}
