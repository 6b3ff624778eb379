// A time-and-sales pane outside a page: it holds its own settings item.
#pragma once

#include "panes/PaneItem.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"

class CBenchTSPane : public RUVPaneWnd {
public:
    CBenchTSPane()
    {
        m_item.SetMode(RUVModeData::MODE);
        m_item.AddModeData(new RUVModeData, RUVModeData::MODE);
    }
    CPaneItem* GetPaneItem() override { return &m_item; }

    CPaneItem m_item;
};
