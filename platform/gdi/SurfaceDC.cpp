#include "platform/gdi/SurfaceDC.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/Error.h"


HDC ZulCreateSurfaceDC(QImage* image, POINT origin, const QRegion& clip, HWND hwnd)
{
    if (!image)
        return nullptr;
    ZulEnsureGuiApplication();
    return static_cast<HDC>(ZulAddGdiObject(std::make_shared<CGdiDC>(false, image, origin, &clip, hwnd)));
}

BOOL ZulFillSolidRect(HDC hdc, const RECT* rect, COLORREF color)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (rect && dc->Painter())
        dc->FillSolid(dc->ToImageRect(*rect), dc->Rgb(color));
    return TRUE;
}

void ZulDeleteSurfaceDC(HDC hdc)
{
    if (std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc)) {
        dc->ReleasePainter();
        ZulRemoveGdiObject(hdc);
    }
}

HWND ZulWindowFromDC(HDC hdc)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    return dc ? dc->Window() : nullptr;
}

QRegion ZulRegionOf(HRGN hrgn)
{
    std::shared_ptr<CGdiRegion> region = ZulFindGdiObjectOf<CGdiRegion>(hrgn, OBJ_REGION);
    return region ? region->m_region : QRegion();
}

HRGN ZulCreateRegion(const QRegion& region)
{
    return static_cast<HRGN>(ZulAddGdiObject(std::make_shared<CGdiRegion>(region)));
}
