// Daily settings and fixed colours for the chart objects' paint benchmarks:
// black paper, red rising and green falling candles, a colour for every other index.
#pragma once

#include "base/ColorSet.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muUtil/FrequencyUtility.h"

class CDailySettings : public CKChartModeData {
public:
    int GetFreq() override { return FREQ_DAY; }
};

class CChartColors : public CColorSet {
public:
    COLORREF GetColor(int nIndex) override
    {
        switch (nIndex) {
        case 0:
            return RGB(0, 0, 0);
        case 257:
            return RGB(230, 40, 40);
        case 277:
            return RGB(40, 200, 40);
        default:
            return RGB(static_cast<BYTE>(nIndex * 37), static_cast<BYTE>(nIndex * 59), 200);
        }
    }
};
