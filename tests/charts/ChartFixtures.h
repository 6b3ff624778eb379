// What the chart tests build their charts of.
#pragma once

#include "base/ColorSet.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/muStockConstants.h"

#include <map>

// A colour set whose entries a test chooses; the others are black.
class CTestColorSet : public CColorSet {
public:
    void Set(int nIndex, COLORREF crColor) { m_colors[nIndex] = crColor; }
    COLORREF GetColor(int nIndex) override
    {
        const auto it = m_colors.find(nIndex);
        return it != m_colors.end() ? it->second : RGB(0, 0, 0);
    }

private:
    std::map<int, COLORREF> m_colors;
};

inline MUHistData Bar(int nDate, double dVolume, int nClose, int nOpen, int nHigh, int nLow, int nTime = 0)
{
    MUHistData bar{};
    bar.lDate = nDate;
    bar.lTime = nTime;
    bar.dVolume = dVolume;
    bar.lClose = nClose;
    bar.lOpen = nOpen;
    bar.lHigh = nHigh;
    bar.lLow = nLow;
    return bar;
}

// K-line settings at a chosen frequency.
class CFreqModeData : public CKChartModeData {
public:
    explicit CFreqModeData(int nFreq) : m_nFreq(nFreq) {}
    int GetFreq() override { return m_nFreq; }
    void SetFreq(int nFreq) { m_nFreq = nFreq; }

private:
    int m_nFreq;
};
