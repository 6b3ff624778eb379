/*
 * Turns a colour index into a name, asks the trade manager's shared colour set for it and passes
 * the built-in colour as the fallback. The name is looked up anew at each call, so a newly loaded
 * colour text takes effect at the next one.
 */
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradeColor.h"

namespace {

// An entry's position is its index, and the number ending a row is the index of its first entry:
// 18 is the fourth in row 15, RGB(255, 252, 213). Inserting an entry would shift all that follow.
const COLORREF kDefaults[MUT_COLOR_COUNT] = {
    RGB(220, 0, 0), RGB(0, 140, 0), RGB(255, 214, 214), RGB(206, 244, 206), RGB(255, 255, 255), // 0
    RGB(0, 0, 0), RGB(236, 236, 236), RGB(0, 0, 160), RGB(128, 128, 128), RGB(0, 0, 0), // 5
    RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 225), RGB(0, 0, 128), RGB(255, 255, 255), // 10
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 128, 0), RGB(255, 252, 213), RGB(0, 0, 0), // 15
    RGB(0, 0, 0), RGB(252, 252, 252), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), // 20
    RGB(220, 0, 0), RGB(0, 140, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 250, 220), // 25
    RGB(0, 0, 0), RGB(214, 221, 236), RGB(196, 208, 230), RGB(168, 184, 214), RGB(140, 152, 180), // 30
    RGB(176, 186, 206), RGB(230, 244, 255), RGB(255, 236, 236), RGB(236, 255, 236), RGB(255, 240, 240), // 35
    RGB(236, 250, 236), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), // 40
    RGB(0, 0, 0), RGB(255, 255, 255), RGB(243, 246, 252), RGB(0, 0, 0), RGB(0, 0, 0), // 45
    RGB(255, 240, 240), RGB(255, 228, 228), RGB(255, 255, 225), RGB(222, 246, 222), RGB(236, 250, 236), // 50
    RGB(255, 248, 248), RGB(255, 232, 232), RGB(255, 255, 255), RGB(228, 246, 228), RGB(244, 252, 244), // 55
    RGB(220, 0, 0), RGB(0, 140, 0), RGB(0, 0, 160), RGB(200, 236, 200), RGB(255, 204, 204), // 60
    RGB(255, 228, 170), RGB(196, 222, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), // 65
    RGB(192, 0, 0), RGB(255, 236, 236), RGB(0, 128, 0), RGB(232, 250, 232), RGB(32, 32, 32), // 70
    RGB(160, 96, 0), RGB(255, 248, 220), RGB(0, 0, 160), RGB(236, 242, 255), // 75
};

}

COLORREF GetColor(ColorIndexMut nIndex)
{
    int n = static_cast<int>(nIndex);
    // The enum can carry any int, so the range is checked before the table is read; an index
    // outside it gives black.
    if (n < 0 || n >= MUT_COLOR_COUNT)
        return RGB(0, 0, 0);
    CString name;
    // Index 7 asks for "Mut7", without padding, and gets RGB(0, 0, 160) if the text does not name
    // it.
    name.Format("Mut%d", n);
    return CDealMgr::oColor.GetColor(name, kDefaults[n]);
}
