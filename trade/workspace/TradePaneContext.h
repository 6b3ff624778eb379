// How trade panes are dragged: only above or below anything, never beside
// it nor tabbed together.
#pragma once

#include "platform/kit.h"

class CTradePaneContext : public CXTPDockingPaneContext {
public:
    BOOL IsAllowedTarget(XTPDockingContextStickerType sticker, CXTPDockingPaneBase* pTarget) const override;
};
