#include "platform/core/PixelBitmap.h"

#include "platform/core/LastError.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

// GDI's handles are multiples of 4 from 0x10000; these sit between them.
const UINT_PTR kFirstHandle = 0x10002;

struct PixelTable {
    std::mutex lock;
    std::unordered_map<UINT_PTR, CPixelBitmap> bitmaps;
    UINT_PTR next = kFirstHandle;
};

PixelTable& Table()
{
    static PixelTable* table = new PixelTable;
    return *table;
}

// The same bounds as GDI's own bitmaps.
bool ValidSize(long long width, long long height)
{
    return width > 0 && height > 0 && width <= 65536 && height <= 65536 && width * height <= (1LL << 28);
}

HBITMAP Add(CPixelBitmap bitmap)
{
    PixelTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    UINT_PTR value = table.next;
    table.next += 4;
    table.bitmaps.emplace(value, std::move(bitmap));
    return reinterpret_cast<HBITMAP>(value);
}

DWORD ReadDword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16
        | static_cast<DWORD>(p[3]) << 24;
}

WORD ReadWord(const BYTE* p)
{
    return static_cast<WORD>(p[0] | p[1] << 8);
}

HBITMAP Fail()
{
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
}

const size_t kFileHeaderSize = 14;
const size_t kInfoHeaderSize = 40;
const DWORD kBiRgb = 0;

} // namespace

COLORREF CPixelBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return 0xFFFFFFFFu;
    const BYTE* p = &m_pixels[(static_cast<size_t>(y) * m_nWidth + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

void CPixelBitmap::Map3DColors()
{
    // COLOR_3DSHADOW, COLOR_3DFACE and COLOR_3DLIGHT as Windows gives them by default.
    struct Shade {
        BYTE grey;
        BYTE red, green, blue;
    };
    const Shade kShades[] = {{128, 160, 160, 160}, {192, 240, 240, 240}, {223, 227, 227, 227}};
    for (size_t i = 0; i + 3 < m_pixels.size(); i += 4) {
        BYTE* p = &m_pixels[i];
        if (p[0] != p[1] || p[1] != p[2])
            continue;
        for (const Shade& shade : kShades) {
            if (p[0] == shade.grey) {
                p[0] = shade.blue;
                p[1] = shade.green;
                p[2] = shade.red;
                break;
            }
        }
    }
}

HBITMAP ZulCreateBitmapFromDib(const void* data, size_t size)
{
    if (!data || size < kFileHeaderSize + kInfoHeaderSize)
        return Fail();
    const BYTE* file = static_cast<const BYTE*>(data);
    if (file[0] != 'B' || file[1] != 'M')
        return Fail();
    const size_t offBits = ReadDword(file + 10);
    const BYTE* info = file + kFileHeaderSize;
    const size_t infoSize = ReadDword(info);
    // Later header versions (V4, V5) begin with the same fields.
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize)
        return Fail();
    const long long width = static_cast<LONG>(ReadDword(info + 4));
    const long long signedHeight = static_cast<LONG>(ReadDword(info + 8));
    const WORD planes = ReadWord(info + 12);
    const WORD bitCount = ReadWord(info + 14);
    const DWORD compression = ReadDword(info + 16);
    const bool topDown = signedHeight < 0;
    const long long height = topDown ? -signedHeight : signedHeight;
    if (planes != 1 || (bitCount != 24 && bitCount != 32) || compression != kBiRgb || !ValidSize(width, height))
        return Fail();
    const int bytesPerPixel = bitCount / 8;
    const size_t stride = static_cast<size_t>((width * bitCount + 31) / 32 * 4);
    if (offBits < kFileHeaderSize + infoSize || offBits > size || (size - offBits) / stride < static_cast<size_t>(height))
        return Fail();

    CPixelBitmap bitmap;
    bitmap.m_nWidth = static_cast<int>(width);
    bitmap.m_nHeight = static_cast<int>(height);
    bitmap.m_pixels.resize(static_cast<size_t>(width * height) * 4);
    for (long long y = 0; y < height; ++y) {
        const BYTE* source = file + offBits + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
        BYTE* target = &bitmap.m_pixels[static_cast<size_t>(y * width) * 4];
        for (long long x = 0; x < width; ++x, source += bytesPerPixel, target += 4) {
            std::memcpy(target, source, 3);
            target[3] = bytesPerPixel == 4 ? source[3] : 0xFF;
        }
    }
    return Add(std::move(bitmap));
}

HBITMAP ZulCreatePixelBitmap(int width, int height, const BYTE* pixels)
{
    if (!pixels || !ValidSize(width, height)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    CPixelBitmap bitmap;
    bitmap.m_nWidth = width;
    bitmap.m_nHeight = height;
    bitmap.m_pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    return Add(std::move(bitmap));
}

bool ZulIsPixelBitmapHandle(HGDIOBJ handle)
{
    UINT_PTR value = reinterpret_cast<UINT_PTR>(handle);
    return value >= kFirstHandle && (value & 3) == 2;
}

BOOL ZulGetPixelBitmap(HBITMAP handle, CPixelBitmap* bitmap)
{
    PixelTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.bitmaps.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == table.bitmaps.end() || !bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *bitmap = found->second;
    return TRUE;
}

BOOL ZulMapBitmap3DColors(HBITMAP handle)
{
    PixelTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.bitmaps.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == table.bitmaps.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    found->second.Map3DColors();
    return TRUE;
}

BOOL ZulTakePixelBitmap(HBITMAP handle, CPixelBitmap* bitmap)
{
    PixelTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.bitmaps.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == table.bitmaps.end() || !bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *bitmap = std::move(found->second);
    table.bitmaps.erase(found);
    return TRUE;
}

BOOL ZulDeletePixelBitmap(HBITMAP handle)
{
    CPixelBitmap taken;
    return ZulTakePixelBitmap(handle, &taken);
}
