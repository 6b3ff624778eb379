// A page opened in a main window, and the pane window its page view holds
// active: the pane a chart window must belong to for its drawing tools.
#pragma once

#include "tests/app/TestApp.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"

inline CPaneWnd* OpenActivePagePane(CMainFrame* pFrame)
{
    zultest::InstallAppWindowCalls();
    if (pFrame == nullptr || !pFrame->ActivateChild(0, FALSE, FALSE) || pFrame->OpenPage("page://", 2) == nullptr)
        return nullptr;
    CmuView* pView = pFrame->GetActivePageView();
    auto* pPage = pView != nullptr ? dynamic_cast<CPageViewWnd*>(pView->GetContentWnd()) : nullptr;
    CPaneFrame* pPaneFrame = pPage != nullptr ? pPage->GetActivePaneFrame() : nullptr;
    return pPaneFrame != nullptr ? pPaneFrame->GetActivePaneWnd() : nullptr;
}
