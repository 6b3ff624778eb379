#include "platform/user/CarryPixels.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

void ZulCarryPixels(QImage& target, const QImage* source)
{
    if (source == nullptr || source->isNull()) {
        target.fill(Qt::white);
        return;
    }
    if (source->format() != target.format() || target.depth() != 32) {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(target.rect(), Qt::white);
        painter.drawImage(0, 0, *source);
        return;
    }
    // White is every byte set in a 32-bit pixel.
    const int width = std::min(target.width(), source->width());
    const int height = std::min(target.height(), source->height());
    const size_t kept = static_cast<size_t>(width) * 4;
    const size_t rest = static_cast<size_t>(target.width() - width) * 4;
    for (int y = 0; y < height; ++y) {
        uchar* row = target.scanLine(y);
        std::memcpy(row, source->constScanLine(y), kept);
        std::memset(row + kept, 0xFF, rest);
    }
    for (int y = height; y < target.height(); ++y)
        std::memset(target.scanLine(y), 0xFF, static_cast<size_t>(target.width()) * 4);
}
