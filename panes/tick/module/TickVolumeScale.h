// The module tick chart's volume side: one bar per minute that had trades,
// the largest minute and up to three round labels for the volume panel.
#pragma once

#include "panes/tick/module/TickChartLayout.h"
#include "panes/tick/module/TickTimeMap.h"

#define TICK_VOLUME_LABELS 4

class CTickVolumeScale : public CTickChartAxisPart {
public:
    void Attach(CStockKey* pKey, CTickModeData* pSettings);

    BOOL BuildMinuteVolumes();
    BOOL CalcMaxVolume(BOOL* pbChanged);
    BOOL CalcLabels(CDC* pDC, CWnd* pWnd);
    BOOL CalcLabelWidth(CDC* pDC);
    int GetMaxVolume() const { return m_nMaxVolume; }
    int GetLabelWidth() const { return m_nLabelWidth; }
    void GetLabels(int anLabels[TICK_VOLUME_LABELS]) const;
    void GetMinuteArrays(CUIntArray* pTimes, CUIntArray* pVolumes) const;
    // Rounds *pnTime down to its minute; FALSE (index -1) without its bar.
    BOOL FindMinute(int* pnTime, int* pnIndex) const;
    BOOL IsVolumeScaleOne(BOOL* pbOne) const;
    BOOL GetMaxAndStep(CDC* pDC, CRect rc, BOOL bFlag, int* pnMax, int* pnStep) const;

    // The first label step of a largest minute volume.
    static int FirstStep(int nMax);

private:
    CUIntArray m_arrTimes;
    CUIntArray m_arrVolumes;
    int m_nMaxVolume = 0;
    int m_nLabelWidth = 0;
    int m_nLabels[TICK_VOLUME_LABELS] = {};
    CTickTimeMap m_timeMap;
    CTickChartLayout m_layout;
};
