// The advance/decline chart's last wizard page: its font size, text and
// digit faces and the title switch.
#pragma once

#include "modesettings/pages/ModeFontPage.h"
#include "panes/AdvModeData.h"

namespace wizpages {

class CAdvFontPage : public CModeFontPageOf<CAdvModeData> {
public:
    CAdvFontPage();
};

} // namespace wizpages
