#include "frame/BarLabel.h"

#include "frame/CommandBarHelpers.h"

IMPLEMENT_DYNCREATE(CBarLabel, CXTPControlStatic)

void CBarLabel::OnCalcDynamicSize(DWORD dwMode)
{
    HideWhileDockedVertically(this, dwMode);
}
