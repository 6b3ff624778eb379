/*
 * Gives the strip its stock key and fonts by looking up the parent profile view on each call, and
 * lays out nothing while the parent is another kind of window.
 */
#include "html/F10QuoteWnd.h"

#include "base/FontRef.h"
#include "html/F10ProfileView.h"
#include "outside/muStock/StockKey.h"

namespace {
const int kTextFont = 0;
const int kDigitFont = 1;
const int kMargin = 3;
} // namespace

CF10ProfileView* CF10QuoteWnd::GetView() const
{
    return dynamic_cast<CF10ProfileView*>(GetParent());
}

CStockKey* CF10QuoteWnd::GetStockKey()
{
    CF10ProfileView* pView = GetView();
    return pView != NULL ? pView->GetStockKey() : NULL;
}

void CF10QuoteWnd::CalcItemRects(CDC* pDC, CRect* pRects)
{
    CF10ProfileView* pView = GetView();
    if (pView == NULL)
        return;
    CFontRef* pFont = pView->GetFontSetting().GetFont(kTextFont, FALSE);
    // The digit font is only tested for; the layout uses the text font, and pRects stays untouched
    // without both.
    if (pFont == NULL || pView->GetFontSetting().GetFont(kDigitFont, FALSE) == NULL)
        return;
    LayoutItems(pDC, pFont, pRects);
}

CRect CF10QuoteWnd::GetNameRect(CDC* pDC)
{
    CF10ProfileView* pView = GetView();
    CFontRef* pFont = pView != NULL ? pView->GetFontSetting().GetFont(kTextFont, FALSE) : NULL;
    if (pFont == NULL)
        return CRect();
    CFont* pOld = pDC->SelectObject(pFont->GetFont());
    // The height comes from one fixed glyph, so it does not vary with the name.
    const CSize size(pFont->CalcTextSizeCached(pDC, GetDisplayName()).cx, pFont->CalcTextSizeCached(pDC, "國").cy);
    pDC->SelectObject(pOld);
    return CRect(CPoint(kMargin, kMargin), size);
}
