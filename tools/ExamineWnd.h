// The data-inspector side panel of a chart pane: the values of the bar under
// the inspector tool, area by area. Its least form keeps the areas the chart
// hands it and paints its background and frame.
#pragma once

#include "platform/mfc.h"

#include <vector>

#define INSPECT_WND_ID 9096

class CInspectWnd : public CWnd {
public:
    CInspectWnd() = default;

    BOOL Create(CWnd* pParent);
    void SetAreas(BOOL bMainChart, const std::vector<CRect>& areas);
    const std::vector<CRect>& GetAreas() const { return m_areas; }
    BOOL HasMainChart() const { return m_bMainChart; }
    void ClearValues() { m_bHasValues = FALSE; }
    void Print(CDC* pDC, int nScale);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    void Draw(CDC* pDC);

    std::vector<CRect> m_areas;
    BOOL m_bMainChart = TRUE;
    BOOL m_bHasValues = FALSE;
};
