/*
 * Replaces the theme the base class starts with by a flat one.
 */
#include "platform/kit/XTFlatHeaderCtrl.h"

#include "platform/kit/XTHeaderThemeFlat.h"

IMPLEMENT_DYNAMIC(CXTFlatHeaderCtrl, CXTHeaderCtrl)

CXTFlatHeaderCtrl::CXTFlatHeaderCtrl()
{
    SetTheme(new CXTHeaderThemeFlat);
}
