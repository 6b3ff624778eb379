// The signal pane's marquee (display type 2): the 50 newest signals of the
// pane's list of all alerts, scrolling, started again from the newest after
// signals arrived in order.
#pragma once

#include "panes/index/MarqueeWnd.h"
#include "panes/index/SignalMarqueeItem.h"

class CSignalUIDataManager;

class CSignalMarqueeWnd : public CMarqueeWnd {
public:
    void SetDataManager(CSignalUIDataManager* pManager) { m_pManager = pManager; }
    // The lines anew from the data manager.
    void Reload();
    void RemeasureLines();
    void SuspendScrolling(BOOL bSuspend) { Pause(bSuspend); }
    BOOL IsStarted() const { return m_bStarted; }
    void SetStarted(BOOL bStarted) { m_bStarted = bStarted; }
    // Speeds 1, 2 and 3 step by 0, 3 and 6.
    void ApplySpeed(int nSpeed);
    // The line a signal shows.
    CString FormatLine(CSignalItem& item) const;

protected:
    BOOL CreateItems(CMarqueeItemArray& arr, int nCount) override;
    BOOL InitItems(CMarqueeItemArray& arr) override;
    void AppendItems(CMarqueeItemArray& arr) override;
    void DrawBackground(CDC* pDC) override;

private:
    // Up to nCount signals of the marquee's cycle, each once.
    void FillFromManager(CMarqueeItemArray& arr, int nCount);

    CSignalUIDataManager* m_pManager = nullptr;
    BOOL m_bStarted = FALSE;
};
