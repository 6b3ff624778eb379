// The panes' font commands: 6105 one size larger, 6106 one smaller, 6107 the
// default size.
#pragma once

#include "panes/ModeData.h"

// TRUE when the size changed.
inline BOOL ApplyFontCommand(CModeData* pData, UINT nCommand)
{
    return nCommand == 6105 ? pData->EnlargeFont() : nCommand == 6106 ? pData->ShrinkFont() : pData->ResetFontSize();
}
