// Layouts 0 to 2 of the quick report: one row of controls above one list,
// the order list (0 and 2) or the match list (1).
#pragma once

#include "panes/reports/QuickReportLayoutStyle.h"

#include <vector>

class CQuickReportSingleListStyle : public CQuickReportLayoutStyle {
public:
    CQuickReportSingleListStyle(CQuickReportPaneImpl* pImpl, int nLayout) : CQuickReportLayoutStyle(pImpl), m_nLayout(nLayout) { }

    // The row of controls of layout nLayout, in order, then the two lists.
    static std::vector<Entry> ControlTable(int nLayout);

    void Apply() override;
    void BuildControlRows() override;
    void InitControls() override;
    void LayoutControls(CRect* pRect) override;
    void ApplyStockColumns() override;
    void ApplyFutOptColumns() override;
    void ApplyHKColumns() override;

    int GetLayout() const { return m_nLayout; }
    const CRect& GetListRect() const { return m_rcList; }

private:
    int m_nLayout;
    CRect m_rcRowFrame;
    CRect m_rcList;
};
