// The quote strip over a company profile: the base strip's items for the
// profile view's stock key, measured and drawn in the view's text font.
#pragma once

#include "pages/views/BaseAttrWnd.h"

class CF10ProfileView;

class CF10QuoteWnd : public CBaseAttrWnd {
public:
    CF10QuoteWnd() = default;

    // Nothing is laid out until the view's setting gives both its text and
    // its digit font.
    void CalcItemRects(CDC* pDC, CRect* pRects) override;
    CStockKey* GetStockKey() override;
    CRect GetNameRect(CDC* pDC) override;

private:
    CF10ProfileView* GetView() const;
};
