// The window of mode 3, the advance/decline pane: the market statistics of
// one chart id (AdvID 1 to 12) beside its index. Until the series are drawn
// it shows its title line and the frames of its chart areas.
#pragma once

#include "panes/PaneWnd.h"

class CAdvModeData;

class CAdvPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CAdvPaneWnd)
public:
    // The index the chart id follows: "TSE.TW" for the Taiwan ids 1 to 10,
    // the Shanghai and Shenzhen indexes for 11 and 12; empty otherwise.
    static LPCTSTR GetIndexSymbol(int nAdvID);
    // The chart id's tick lists of the index and the statistics keys, and
    // its series count; FALSE, leaving them, for an id outside 1 to 12.
    static BOOL GetTickKinds(int nAdvID, int* pIndex0, int* pIndex1, int* pStat0, int* pStat1, int* pSeries);

    virtual CAdvModeData* GetAdvModeData();
    const CRect& GetStatRect() const { return m_rcStat; }
    const CRect& GetIndexRect() const { return m_rcIndex; }
    // Lays out the title line and the chart areas in the client area.
    void CalcLayout();

    void DrawPane(CDC* pDC) override;

private:
    CRect m_rcTitle;
    CRect m_rcStat;
    CRect m_rcIndex;
};
