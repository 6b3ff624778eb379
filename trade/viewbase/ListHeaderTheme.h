// The header of the list account views: a gradient in the trade colours,
// the first item showing the text of a window (the view's title) and no
// dividers.
#pragma once

#include "outside/muTrade/QuoteHeaderTheme.h"

class CListHeaderTheme : public CQuoteHeaderTheme {
public:
    // pTextWnd may be NULL: the first item then shows nothing.
    explicit CListHeaderTheme(CWnd* pTextWnd);

    void OnDrawBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl) override;
    void OnDrawItemDivider(LPDRAWITEMSTRUCT lpDIS) override;

private:
    CWnd* m_pTextWnd;
};
