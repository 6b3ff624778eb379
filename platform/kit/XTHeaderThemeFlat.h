// CXTHeaderThemeFlat: the look of CXTFlatHeaderCtrl: items on one flat face,
// parted by thin etched lines; a pressed item sinks in.
#pragma once

#include "platform/kit/XTHeaderTheme.h"

class CXTHeaderThemeFlat : public CXTHeaderTheme {
public:
    void OnDrawBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS) override;
    void OnDrawItemDivider(LPDRAWITEMSTRUCT lpDIS) override;
};
