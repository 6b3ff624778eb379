// A DC's target as 32-bit pixels that solid ink is written into past the
// painter, where the painter would write nothing but that ink: the writes
// keep within the DC's clip. Internal.
#pragma once

#include <QRect>
#include <QRgb>

#include <vector>

struct CDirectPixels {
    quint32* bits = nullptr;
    // Pixels from one row to the next.
    qsizetype stride = 0;
    // The DC's clip in image coordinates; nothing is written outside it.
    const std::vector<QRect>* clip = nullptr;
    // Within the image, and within what a text call narrowed the clip to.
    QRect limit;

    // RECT lies wholly where writes may go.
    bool Holds(const QRect& rect) const;
    void FillRect(const QRect& rect, QRgb ink) const;
    // Row Y from LEFT up to, not including, RIGHT.
    void FillRow(int y, int left, int right, QRgb ink) const;
};
