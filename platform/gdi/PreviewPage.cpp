/*
 * Makes, clears and shows a page held in memory: a CPrinterDC whose image is as large as the
 * printable area from the start. As an information context it refuses StartDoc, so StartPage
 * cannot swap the image for another, and what is drawn stays until the page is cleared. Clearing
 * and showing both release the DC's painter before they touch the image.
 */
#include "platform/gdi/PreviewPage.h"

#include "platform/gdi/PrinterDC.h"

#include <cstdio>

HDC ZulCreatePreviewPageDC(HDC hdcPrinter)
{
    CPrinterDC* printer = ZulPrinterDCOf(ZulFindDC(hdcPrinter));
    if (printer == nullptr) {
        std::fprintf(stderr, "ZulCreatePreviewPageDC: not a printer DC\n");
        return nullptr;
    }
    const DEVMODE& devMode = printer->DevMode();
    CPrinterEntry entry;
    if (!ZulFindPrinter(reinterpret_cast<const char*>(devMode.dmDeviceName), &entry)) {
        std::fprintf(stderr, "ZulCreatePreviewPageDC: the printer is gone\n");
        return nullptr;
    }
    // The CPrinterDC built below takes the image over and deletes it with itself; until then a
    // failure has to delete it here.
    auto* page = new QImage(printer->Geometry().printable.size(), QImage::Format_RGB32);
    if (page->isNull()) {
        std::fprintf(stderr, "ZulCreatePreviewPageDC: no memory for the page\n");
        delete page;
        return nullptr;
    }
    page->fill(0xFFFFFFFFu);
    // An information context of the same printer: its jobs can never start.
    auto dc = std::make_shared<CPrinterDC>(page, entry, devMode, nullptr, true);
    return static_cast<HDC>(ZulAddGdiObject(dc));
}

BOOL ZulClearPreviewPage(HDC hdcPage)
{
    CPrinterDC* page = ZulPrinterDCOf(ZulFindDC(hdcPage));
    if (page == nullptr || page->Target() == nullptr)
        return FALSE;
    page->ReleasePainter();
    page->Target()->fill(0xFFFFFFFFu);
    return TRUE;
}

BOOL ZulShowPreviewPage(HDC hdcPage, HDC hdcDest, int x, int y, int cx, int cy)
{
    CPrinterDC* page = ZulPrinterDCOf(ZulFindDC(hdcPage));
    std::shared_ptr<CGdiDC> dest = ZulFindDC(hdcDest);
    if (page == nullptr || page->Target() == nullptr || !dest)
        return FALSE;
    // An empty target has nothing to show, which counts as success.
    if (cx <= 0 || cy <= 0)
        return TRUE;
    page->ReleasePainter();
    QPainter* painter = dest->Painter();
    if (painter == nullptr)
        return FALSE;
    QImage scaled = page->Target()->scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The corner is moved by the target DC's origin: x = 10 with an origin of 5 draws at 15.
    painter->drawImage(QPoint(x + dest->Origin().x, y + dest->Origin().y), scaled);
    return TRUE;
}
