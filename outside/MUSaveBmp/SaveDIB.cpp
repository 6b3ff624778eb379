#include "outside/MUSaveBmp/SaveDIB.h"

#include "platform/core/File.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"

#include <vector>

namespace {

const DWORD kFileHeaderSize = 14;

void Put16(std::vector<BYTE>& bytes, unsigned value)
{
    bytes.push_back(static_cast<BYTE>(value));
    bytes.push_back(static_cast<BYTE>(value >> 8));
}

void Put32(std::vector<BYTE>& bytes, DWORD value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

} // namespace

BOOL SaveDIB(LPCTSTR lpszPath, HBITMAP hBitmap, HPALETTE)
{
    BITMAP bm{};
    if (lpszPath == nullptr || hBitmap == nullptr || ::GetObject(hBitmap, sizeof bm, &bm) == 0 || bm.bmWidth <= 0
        || bm.bmHeight <= 0)
        return FALSE;
    BITMAPINFO info{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    DWORD stride = (static_cast<DWORD>(bm.bmWidth) * 3 + 3) & ~3u;
    header.biSizeImage = stride * static_cast<DWORD>(bm.bmHeight);
    std::vector<BYTE> bits(header.biSizeImage);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    int nLines = ::GetDIBits(hdc, hBitmap, 0, static_cast<UINT>(bm.bmHeight), bits.data(), &info, DIB_RGB_COLORS);
    ::DeleteDC(hdc);
    if (nLines != bm.bmHeight)
        return FALSE;

    std::vector<BYTE> file;
    DWORD offset = kFileHeaderSize + header.biSize;
    file.push_back('B');
    file.push_back('M');
    Put32(file, offset + header.biSizeImage);
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, header.biSize);
    Put32(file, static_cast<DWORD>(header.biWidth));
    Put32(file, static_cast<DWORD>(header.biHeight));
    Put16(file, header.biPlanes);
    Put16(file, header.biBitCount);
    Put32(file, header.biCompression);
    Put32(file, header.biSizeImage);
    for (int i = 0; i < 4; ++i)
        Put32(file, 0);
    file.insert(file.end(), bits.begin(), bits.end());

    CFile out;
    if (!out.Open(lpszPath, CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    try {
        out.Write(file.data(), static_cast<UINT>(file.size()));
        out.Close();
    } catch (CFileException* e) {
        e->Delete();
        out.Abort();
        return FALSE;
    }
    return TRUE;
}
