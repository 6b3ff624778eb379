// CXTFlatHeaderCtrl: a CXTHeaderCtrl drawn flat (CXTHeaderThemeFlat) until
// another theme is set.
#pragma once

#include "platform/kit/XTHeaderCtrl.h"

class CXTFlatHeaderCtrl : public CXTHeaderCtrl {
    DECLARE_DYNAMIC(CXTFlatHeaderCtrl)
public:
    CXTFlatHeaderCtrl();
};
