// The started program with its option quote page opened from the menu's
// address, once its pane has loaded a chain.
#pragma once

#include "panes/option/OptionPaneWnd.h"
#include "tests/app/StartedProgram.h"

class COptionPageProgram : public CStartedProgram {
protected:
    // The page's option pane, NULL when it shows no chain within ten seconds
    // of the program's time.
    COptionPaneWnd* OpenOptionPage()
    {
        if (MainFrame() == nullptr || MainFrame()->OpenPage("page://[ZUL.RCFILE]\\OptionQuote", 0) == nullptr)
            return nullptr;
        COptionPaneWnd* pPane = nullptr;
        for (int i = 0; i < 100 && (pPane == nullptr || pPane->GetCurGroup() == nullptr); ++i) {
            PumpUntilIdle();
            AdvanceTime(100);
            pPane = PaneOfMode<COptionPaneWnd>(6);
        }
        return pPane != nullptr && pPane->GetCurGroup() != nullptr ? pPane : nullptr;
    }
};
