// The data side panel of a chart pane: the values of the bar under
// the examine tool, area by area: the areas the chart hands it framed, and
// the rows of one bar, group under group: its own rows, then each
// sub-chart's title and lines with their colours and marks.
#pragma once

#include "platform/mfc.h"
#include "tools/ExamineRow.h"

#include <vector>

#define INSPECT_WND_ID 9096

class CInspectWnd : public CWnd {
public:
    CInspectWnd() = default;

    BOOL Create(CWnd* pParent);
    void SetAreas(BOOL bMainChart, const std::vector<CRect>& areas);
    const std::vector<CRect>& GetAreas() const { return m_areas; }
    BOOL HasMainChart() const { return m_bMainChart; }
    // An empty list clears them.
    void ShowRows(const CInspectRowGroups& groups);
    const CInspectRowGroups& GetRows() const { return m_groups; }
    void ClearRows() { m_groups.clear(); }
    void Print(CDC* pDC, int nScale);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    void Draw(CDC* pDC);

    std::vector<CRect> m_areas;
    BOOL m_bMainChart = TRUE;
    CInspectRowGroups m_groups;
};
