// The areas of a module tick chart: a price panel over a volume panel, a
// label column left of each and a time-axis row under them.
#pragma once

#include "panes/tick/module/TickChartParts.h"
#include "platform/core/Rect.h"

class CWnd;

class CTickChartLayout : public CTickChartFontPart {
public:
    // pDC NULL measures on the screen. A plot too small for labels is laid
    // out alone: the time axis empty, the other areas not written.
    BOOL CalcAreas(CDC* pDC, CRect rcClient, CRect* pPlot, CRect* pPrice, CRect* pPriceLabels, CRect* pVolume,
        CRect* pVolumeLabels, CRect* pSpare, CRect* pTimeAxis) const;
    void SetPriceLabelWidth(int nWidth) { m_nPriceLabelWidth = nWidth; }
    void SetVolumeLabelWidth(int nWidth) { m_nVolumeLabelWidth = nWidth; }

    // One area of a window's client rectangle; FALSE when it is empty.
    BOOL GetPlotRect(CDC* pDC, CWnd* pWnd, CRect* pRect) const;
    BOOL GetPriceRect(CDC* pDC, CWnd* pWnd, CRect* pRect) const;
    BOOL GetVolumeRect(CDC* pDC, CWnd* pWnd, CRect* pRect) const;
    // FALSE unless both are laid out.
    BOOL GetPlotAndTimeAxis(CDC* pDC, CWnd* pWnd, CRect* pPlot, CRect* pTimeAxis) const;

private:
    struct Areas {
        CRect rcPlot, rcPrice, rcPriceLabels, rcVolume, rcVolumeLabels, rcSpare, rcTimeAxis;
    };
    BOOL CalcWindowAreas(CDC* pDC, CWnd* pWnd, Areas* pAreas) const;

    int m_nPriceLabelWidth = 0;
    int m_nVolumeLabelWidth = 0;
};
