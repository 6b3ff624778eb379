// The background a chart window paints under everything: colour 20 of its
// main window's colour set.
#pragma once

#include "platform/mfc.h"

class CTABaseWnd;

void FillChartBackground(CTABaseWnd* pWnd, CDC* pDC);
