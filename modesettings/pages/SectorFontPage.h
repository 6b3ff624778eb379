// The sector pane's last wizard page: its font size, text and digit faces
// and the title switch.
#pragma once

#include "modesettings/pages/ModeFontPage.h"
#include "panes/sector/SectorModeData.h"

namespace wizpages {

class CSectorFontPage : public CModeFontPageOf<CSectorModeData> {
public:
    CSectorFontPage();
};

} // namespace wizpages
