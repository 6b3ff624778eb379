// The tabs of the trade docking panes: captions in the system's icon-title
// font when the pane theme asks for a font of their own.
#pragma once

#include "platform/kit.h"

class CPaneTabPaintManager : public CXTPTabPaintManager {
public:
    void RefreshMetrics() override;
};
