// The index bar's last wizard page: its font size, text and digit faces and
// the title switch; Finish stands where Next was while it is shown.
#pragma once

#include "modesettings/pages/ModeFontPage.h"
#include "panes/BarModeData.h"

namespace wizpages {

class CBarFontPage : public CModeFontPageOf<CBarModeData> {
public:
    CBarFontPage();
};

} // namespace wizpages
