// The settings wizard over working copies of every mode's settings, which
// the wizard's source registers: the pane frame and the main window run it
// without including it, and a pane's tab takes a copy only when asked.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CPaneWnd;

class IModeWizard {
public:
    // From a pane's own settings on the mode choice; on a mode's first
    // settings page from the defaults; the same for a page yet to be made.
    enum class Start { FromPane, ModeSettings, NewPage };
    static constexpr int kModeCount = 16;

    virtual ~IModeWizard() = default;

    // The mode (1 to 16) chosen at Finish, else 0; nStartMode is the mode
    // the wizard opens on, pPaneWnd the pane whose settings it starts from.
    virtual int Run(Start start, int nStartMode, CPaneWnd* pPaneWnd) = 0;
    // The pane whose tab ApplyToPane writes into.
    virtual void SetTargetPane(CPaneWnd* pPaneWnd) = 0;
    // The wizard's copy of nMode into the target pane's tab.
    virtual void ApplyToPane(int nMode) = 0;

    using Maker = std::unique_ptr<IModeWizard> (*)(CWnd* pOwner);
    // FALSE for no maker; the latest registration holds.
    static BOOL Register(Maker pfnMake);
    // A wizard owned by pOwner; NULL while none is registered.
    static std::unique_ptr<IModeWizard> Make(CWnd* pOwner);
};
