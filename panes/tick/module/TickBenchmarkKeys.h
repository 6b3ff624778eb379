// The stock keys of the benchmark symbols drawn over the module tick chart:
// made from the settings' checked benchmarks into an array the window owns,
// and the repaint rectangle of a benchmark's newest trade.
#pragma once

#include "panes/tick/module/TickChartLayout.h"
#include "panes/tick/module/TickTimeMap.h"

class CPtrArray;

class CTickBenchmarkKeys : public CTickChartPart {
public:
    void Attach(CStockKey* pKey, CTickModeData* pSettings);
    void SetTimeMap(CTickTimeMap map) { m_timeMap = map; }
    // The window's areas, label widths included, for GetLastTickRect.
    void SetLayout(const CTickChartLayout& layout) { m_layout = layout; }

    // Replaces the keys in pKeys with one per checked benchmark, in list order.
    void LoadKeys(CPtrArray* pKeys);
    static void ClearKeys(CPtrArray* pKeys);
    static BOOL AddKey(CString strSymbolID, CPtrArray* pKeys);
    BOOL IsShown() const;
    BOOL IsTickUpdated() const;
    // The price panel's columns from the previous trade's to the newest's.
    BOOL GetLastTickRect(CWnd* pWnd, CRect* pRect) const;
    virtual void SetCurrentKey(CStockKey* pKey) { m_pKey = pKey; }

private:
    CTickTimeMap m_timeMap;
    CTickChartLayout m_layout;
};
