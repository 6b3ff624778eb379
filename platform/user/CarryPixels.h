// A resized image keeps the pixels that still fit; the rest starts white.
// Each pixel is written once, so fresh pages are touched once.
#pragma once

class QImage;

// Fills TARGET (Format_RGB32) from SOURCE at the top left, white where SOURCE
// does not reach; all white when SOURCE is null.
void ZulCarryPixels(QImage& target, const QImage* source);
