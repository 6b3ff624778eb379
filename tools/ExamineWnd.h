// The K-line pane's inspection strip beside its chart: the values of the bar
// under the cursor in a title band, one section per sub-chart at the
// sub-chart's height and a band below the last sub-chart. A value that does
// not fit its place is left out, never cut.
#pragma once

#include "platform/mfc.h"
#include "tools/ExamineRow.h"

#include <vector>

#define INSPECT_WND_ID 9096

class CFontRef;

class CInspectWnd : public CWnd {
    DECLARE_DYNCREATE(CInspectWnd)
public:
    CInspectWnd() = default;

    // Where one item's texts go in an area: its line, at the area's top or
    // bottom, then the caption at the left and the value with its mark at the
    // right. All empty for an empty area.
    struct CItemPlace {
        CRect rcLine;
        CRect rcCaption;
        CRect rcValue;
        CRect rcMark;
    };

    BOOL Create(CWnd* pParent);
    // The sub-charts' rectangles in the strip's client pixels, top to bottom.
    void SetLayout(const std::vector<CRect>& rcSubCharts);
    // Hidden, the main chart has no section: line 2 takes the first one.
    void ShowMainSection(BOOL bShow);
    void SetLines(const CInspectLines& lines);

    const CRect& GetTitleBand() const { return m_rcTitle; }
    const std::vector<CRect>& GetSections() const { return m_sections; }
    const CRect& GetBottomBand() const { return m_rcBottom; }
    const CInspectLines& GetLines() const { return m_lines; }
    BOOL IsMainSectionShown() const { return m_bMainSection; }

    // The font every text of the strip is drawn in; NULL without one.
    static CFontRef* GetTextFont();
    static CItemPlace LayoutItem(CDC* pDC, CFontRef* pFont, const CRect& rcArea, BOOL bFromBottom,
        const CInspectItem& item);
    void Print(CDC* pDC, int nScale);

protected:
    virtual void OnDraw(CDC* pDC);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CRect m_rcTitle;
    std::vector<CRect> m_sections;
    CRect m_rcBottom;
    CInspectLines m_lines;
    BOOL m_bMainSection = TRUE;
};
