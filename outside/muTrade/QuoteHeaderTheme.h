// CQuoteHeaderTheme: the header look of the trade side's lists: captions in
// the trade colours on a flat face; style 4 draws them bold.
#pragma once

#include "platform/kit.h"

#define MUT_HEADER_STYLE_BOLD 4

class CQuoteHeaderTheme : public CXTHeaderTheme {
public:
    explicit CQuoteHeaderTheme(int nStyle = 0);

    int GetStyle() const { return m_nStyle; }

    void RefreshMetrics() override;
    void OnDrawBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl) override;

private:
    int m_nStyle;
};
