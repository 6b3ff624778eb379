// The look of the trade group bar when its groups are tabs: each chosen group
// a blue context tab, the groups parted by the context-tab line.
#pragma once

#include "platform/kit.h"
#include "platform/kit/XTPOffice2007Image.h"

#include <memory>

class CGroupTabTheme : public CXTPRibbonTheme {
    DECLARE_DYNAMIC(CGroupTabTheme)
public:
    CGroupTabTheme();
    ~CGroupTabTheme() override;

    CSize DrawControlToolBarParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
    void DrawControlEntry(CDC* pDC, CXTPControl* pControl) override;
    CSize DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw = TRUE) override;
    CRect GetCommandBarBorders(CXTPCommandBar* pBar) override;

private:
    void DrawSeparator(CDC* pDC, int x, const CRect& rc) const;

    std::unique_ptr<CXTPOffice2007Image> m_pTabImage;
    std::unique_ptr<CXTPOffice2007Image> m_pSeparatorImage;
};
