// The data side panel of a chart pane: the values of the bar under
// the examine tool, area by area: the areas the chart hands it framed, and
// the values of one bar as rows of label and value in the first area.
#pragma once

#include "platform/mfc.h"

#include <utility>
#include <vector>

#define INSPECT_WND_ID 9096

class CInspectWnd : public CWnd {
public:
    CInspectWnd() = default;

    BOOL Create(CWnd* pParent);
    void SetAreas(BOOL bMainChart, const std::vector<CRect>& areas);
    const std::vector<CRect>& GetAreas() const { return m_areas; }
    BOOL HasMainChart() const { return m_bMainChart; }
    // Rows of label and value; an empty list clears them.
    void ShowValues(const std::vector<std::pair<CString, CString>>& values);
    const std::vector<std::pair<CString, CString>>& GetValues() const { return m_values; }
    void ClearValues() { m_values.clear(); }
    void Print(CDC* pDC, int nScale);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    void Draw(CDC* pDC);

    std::vector<CRect> m_areas;
    BOOL m_bMainChart = TRUE;
    std::vector<std::pair<CString, CString>> m_values;
};
