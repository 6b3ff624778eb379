// The small frames the grid's cells draw themselves: a raised button with
// an arrow (the spin arrows) and a radio box.
#pragma once

#include "platform/mfc.h"

// A raised, or sunken, button face with a triangle pointing up or down;
// grey when inactive.
void DrawCellArrowButton(CDC* pDC, const CRect& rc, BOOL bUp, BOOL bActive);
// A round box, its dot when checked; grey when inactive.
void DrawCellRadioBox(CDC* pDC, const CRect& rc, BOOL bChecked, BOOL bActive);
