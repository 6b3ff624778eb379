// CDropDownMenuButton: the order query views' selection-menu button, the
// shared drop-menu button under the views' own name.
#pragma once

#include "trade/viewbase/MenuDropButton.h"

#define QUERYVIEW_SELECTMENU_ID 750

class CDropDownMenuButton : public CMenuDropButton {
};
