// The examining dock bar of a main window: it hosts the charts' floating
// data window below the page area.
#pragma once

#include "html/MuDockFrame.h"

class CInspectFrame : public CMuDockFrame {
    DECLARE_DYNAMIC(CInspectFrame)
public:
    CInspectFrame() = default;
};
