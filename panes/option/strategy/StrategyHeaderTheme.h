// CStrategyHeaderTheme: the curve table's header: a gradient face, and the
// greek columns' captions in their lower half under one group caption (the
// header's window text) across them.
#pragma once

#include "outside/muTrade/QuoteHeaderTheme.h"

class CStrategyHeaderTheme : public CQuoteHeaderTheme {
public:
    explicit CStrategyHeaderTheme(int nHeight) : CQuoteHeaderTheme(nHeight) {}

    void OnDrawBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl) override;

    // Where the first greek column starts; every theme of its kind shares it.
    static int s_nGroupLeft;
};
