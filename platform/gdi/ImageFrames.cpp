/*
 * Reads frames one after another until the reader gives a null image or a bitmap cannot be made,
 * and counts as a success when at least one frame was kept.
 */
#include "platform/gdi/ImageFrames.h"

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GuiApplication.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <climits>

BOOL ZulDecodeImageFrames(const void* data, size_t size, std::vector<ZUL_IMAGE_FRAME>& frames)
{
    // Only the vector is emptied; bitmaps from an earlier call must already have been deleted or
    // saved elsewhere.
    frames.clear();
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX))
        return FALSE;
    ZulEnsureGuiApplication();
    // fromRawData does not copy, so DATA must stay unchanged until the loop is done.
    QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    for (;;) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        HBITMAP hBitmap = ZulBitmapFromImage(image);
        if (hBitmap == nullptr)
            break;
        frames.push_back(ZUL_IMAGE_FRAME { hBitmap, reader.nextImageDelay() });
    }
    return frames.empty() ? FALSE : TRUE;
}
