// The navigator's collapse button: the kit's face with a black triangle
// pointing the way the pane will go.
#pragma once

#include "platform/kit/XTButton.h"

#define NAVARROW_UP 0
#define NAVARROW_DOWN 1
#define NAVARROW_LEFT 2
#define NAVARROW_RIGHT 3

class CNavArrowButton : public CXTButton {
public:
    CNavArrowButton() = default;

    void SetDirection(int nDirection) { m_nDirection = nDirection; }
    int GetDirection() const { return m_nDirection; }
    // The triangle's three corners inside rcItem; FALSE when there is no room.
    static BOOL ArrowCorners(const CRect& rcItem, int nDirection, POINT corners[3]);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    int m_nDirection = NAVARROW_LEFT;
};
