#include "platform/mfc/DialogUnits.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"
#include "platform/user/Paint.h"

CSize ZulDialogBaseUnits(HFONT hFont)
{
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, hFont);
    TEXTMETRIC tm = {};
    GetTextMetrics(hdc, &tm);
    SIZE extent = {};
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32(hdc, kLetters, 52, &extent);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return CSize((extent.cx / 26 + 1) / 2, tm.tmHeight);
}

int ZulScaleDialogUnits(int nUnits, int nBase, int nDivisor)
{
    return static_cast<int>(
        (static_cast<long long>(nUnits) * nBase + (nUnits >= 0 ? nDivisor / 2 : -nDivisor / 2)) / nDivisor);
}

CRect ZulDialogUnitsToPixels(const CSize& base, int x, int y, int cx, int cy)
{
    return CRect(ZulScaleDialogUnits(x, base.cx, 4), ZulScaleDialogUnits(y, base.cy, 8),
        ZulScaleDialogUnits(x + cx, base.cx, 4), ZulScaleDialogUnits(y + cy, base.cy, 8));
}
