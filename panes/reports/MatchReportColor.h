// The fixed text colours of a match report line's display columns (1 time,
// 2 order number, 3 account, 4 kind, 5 name, 6 side, 7 price, 8 quantity)
// by the main window's colour style.
#pragma once

#include "platform/core/Types.h"

class CMatchReportColor {
public:
    void SetStyle(int nStyle) { m_nStyle = nStyle; }
    int GetStyle() const { return m_nStyle; }
    // Black for a style or column outside the tables.
    COLORREF GetTextColor(int nColumn, int nSide) const;

private:
    int m_nStyle = 0;
};
