// A button of the strategy trading view that opens the strategies of one
// strategy view of its trade view, named by that view's tab.
#pragma once

#include "platform/kit.h"

class CStrategyRefButton : public CXTButton {
public:
    explicit CStrategyRefButton(int nRefView) : m_nRefView(nRefView) {}

    // The strategy view's tab in the owning trade view.
    int GetRefView() const { return m_nRefView; }

private:
    int m_nRefView;
};
