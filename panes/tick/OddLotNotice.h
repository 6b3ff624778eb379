// The notice the odd-lot windows show in place of their content for a
// symbol without odd lots: string 62907 with the slot's sub-window name,
// centred on the window's background. The window has a colour set.
#pragma once

#include "platform/mfc.h"

class CTickChildWnd;
class CTickModeData;

void DrawOddLotNotice(CTickChildWnd* pWnd, CDC* pDC, CTickModeData* pData);
// The same place for a market closed in its trading hours: the sub-window name and string 64701.
void DrawOddLotClosedNotice(CTickChildWnd* pWnd, CDC* pDC, CTickModeData* pData);
