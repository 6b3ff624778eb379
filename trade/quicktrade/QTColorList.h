// CQTColorList: the colour list of the quick-trade settings sheet. Its
// popup offers the first 64 symbol colours of the main window's colour set,
// white by default in the first colour column and black in the second.
#pragma once

#include "base/ColorCellList.h"

#include <vector>

class CQTColorList : public CColorCellList {
public:
    CQTColorList() : CColorCellList(NULL) {}

    BOOL GetPopupColors(int nRow, int nCol, int* pCount, const COLORREF** ppColors, COLORREF* pDefault) override;

private:
    std::vector<COLORREF> m_palette;
};
