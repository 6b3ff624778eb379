#include "frame/BarGroupButton.h"

#include "frame/CommandBarHelpers.h"

IMPLEMENT_DYNCREATE(CBarGroupButton, CXTPControlButton)

void CBarGroupButton::OnCalcDynamicSize(DWORD dwMode)
{
    HideWhileDockedVertically(this, dwMode);
}
