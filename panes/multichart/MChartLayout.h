// Where one mini chart's parts stand inside its frame: the state badge, the
// title and info lines, the hour-label row, the chart area and the volume
// area in the chart's lower half.
#pragma once

#include "platform/mfc.h"

class CMChartLayout {
public:
    CMChartLayout() = default;
    virtual ~CMChartLayout() = default;

    void Clear();
    // Everything from the title line on.
    void ClearInner();
    void SetHorzExtent(int nLeft, int nRight);
    void SetVertExtent(int nTop, int nBottom);
    // FALSE for an empty frame; a frame lower than a title line and two
    // label heights keeps every inner part empty.
    BOOL Calc(CDC* pDC, CFont* pFont, int nLineHeight, BOOL bVolume);
    // The same from the measures of "00:00" in the label font.
    BOOL CalcFrom(CSize label, int nLineHeight, BOOL bVolume);

    const CRect& GetFrame() const { return m_rcFrame; }
    const CRect& GetStatusIcon() const { return m_rcStatusIcon; }
    const CRect& GetTitle() const { return m_rcTitle; }
    const CRect& GetInfo() const { return m_rcInfo; }
    const CRect& GetLabelRow() const { return m_rcLabelRow; }
    const CRect& GetChart() const { return m_rcChart; }
    const CRect& GetVolume() const { return m_rcVolume; }
    void SetShowStatusIcon(BOOL bShow) { m_bShowStatusIcon = bShow ? 1 : 0; }

private:
    CRect m_rcFrame;
    CRect m_rcStatusIcon;
    CRect m_rcTitle;
    CRect m_rcInfo;
    CRect m_rcLabelRow;
    CRect m_rcChart;
    CRect m_rcVolume;
    BYTE m_bShowStatusIcon = 0;
};
