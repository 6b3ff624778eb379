#include "platform/test/BmpImage.h"

namespace zultest {

std::string Bmp24(int cx, int cy, const std::function<COLORREF(int x, int y)>& pixel)
{
    const int stride = (cx * 3 + 3) & ~3;
    const int size = 54 + stride * cy;
    std::string bmp(static_cast<size_t>(size), '\0');
    auto put32 = [&bmp](size_t at, unsigned value) {
        for (int i = 0; i < 4; ++i)
            bmp[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<unsigned>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<unsigned>(cx));
    put32(22, static_cast<unsigned>(cy));
    bmp[26] = 1;
    bmp[28] = 24;
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            COLORREF clr = pixel(x, y);
            // Rows run bottom up, each pixel blue, green, red.
            size_t at = 54 + static_cast<size_t>((cy - 1 - y) * stride + x * 3);
            bmp[at] = static_cast<char>(GetBValue(clr));
            bmp[at + 1] = static_cast<char>(GetGValue(clr));
            bmp[at + 2] = static_cast<char>(GetRValue(clr));
        }
    }
    return bmp;
}

} // namespace zultest
