// A window's own backing image. A full-screen window's image is some 8 MB;
// in the system's huge pages its first fill takes a few faults, not two thousand.
#pragma once

#include <memory>

class QImage;

// A Format_RGB32 image of CX by CY; its pixels are not yet set.
std::unique_ptr<QImage> ZulNewBackingImage(int cx, int cy);
