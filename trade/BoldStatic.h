// CBoldStatic: a label in the bold face of its font, 14 pixels high.
#pragma once

#include "trade/FontStyleStatic.h"

class CBoldStatic : public CFontStyleStatic {
public:
    CBoldStatic() : CFontStyleStatic(FONTSTYLE_BOLD, 0, 14) {}
};
