#include "platform/user/Backend.h"

#include <QImage>

std::unique_ptr<QImage> CBackend::LendSurfaceImage(HWND, int, int, const QImage*)
{
    return nullptr;
}
