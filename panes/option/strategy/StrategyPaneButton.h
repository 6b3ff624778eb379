// A card's button: the toolkit button over a background of its own colour,
// painted off screen so that the card under it never shows through.
#pragma once

#include "platform/kit.h"

class CStrategyPaneButton : public CXTButton {
public:
    CStrategyPaneButton();

    COLORREF GetBackColor() const { return m_clrBack; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    COLORREF m_clrBack;
};
