// The bid/ask pane's last wizard page: its font size, text and digit faces
// and the title switch.
#pragma once

#include "modesettings/pages/ModeFontPage.h"
#include "panes/level2/BidAskModeData.h"

namespace wizpages {

class CBidAskFontPage : public CModeFontPageOf<CBidAskModeData> {
public:
    CBidAskFontPage();
};

} // namespace wizpages
