// A page view as the page rules see it: the pane frames of its shown page,
// and any pane frame of a built page found by its window.
#pragma once

#include "pages/windows/PageRuleView.h"
#include "pages/windows/PaneRuleFrame.h"

#include <memory>
#include <vector>

class CPageViewWnd;

class CPageRuleTarget : public IPageRuleView {
public:
    explicit CPageRuleTarget(const CPageViewWnd* pView);
    ~CPageRuleTarget() override = default;

    int GetPaneFrameCount() const override { return static_cast<int>(m_shown.size()); }
    IPageRuleFrame* GetPaneFrame(int nIndex) const override;
    IPageRuleFrame* GetFrameOf(HWND hPaneWnd, int& nPageIndex) const override;

private:
    const CPageViewWnd* m_pView;
    std::vector<std::unique_ptr<CPaneRuleFrame>> m_shown;
    // The frame last found on a page that is not shown.
    mutable std::unique_ptr<CPaneRuleFrame> m_pFound;
};
