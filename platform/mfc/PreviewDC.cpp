#include "platform/mfc/PreviewDC.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PreviewPage.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

CPreviewDC::CPreviewDC()
    : m_hPrinterDC(nullptr), m_hOutputDC(nullptr), m_nScaleNum(1), m_nScaleDen(1), m_sizeTopLeft(0, 0),
      m_sizePrinterPPI(96, 96), m_sizeScreenPPI(96, 96), m_nSavedPage(0)
{
    m_bPrinting = TRUE;
}

CPreviewDC::~CPreviewDC()
{
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

BOOL CPreviewDC::SetAttribDC(HDC hDC)
{
    HDC hPage = ZulCreatePreviewPageDC(hDC);
    if (hPage == nullptr) {
        std::fprintf(stderr, "CPreviewDC::SetAttribDC: no page for that printer\n");
        return FALSE;
    }
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
    Attach(hPage);
    m_hPrinterDC = hDC;
    m_sizePrinterPPI = CSize(::GetDeviceCaps(hPage, LOGPIXELSX), ::GetDeviceCaps(hPage, LOGPIXELSY));
    HDC hScreen = ::GetDC(nullptr);
    m_sizeScreenPPI = CSize(::GetDeviceCaps(hScreen, LOGPIXELSX), ::GetDeviceCaps(hScreen, LOGPIXELSY));
    ::ReleaseDC(nullptr, hScreen);
    // The pristine state each page starts from.
    m_nSavedPage = ::SaveDC(hPage);
    return TRUE;
}

void CPreviewDC::SetOutputDC(HDC hDC)
{
    m_hOutputDC = hDC;
}

void CPreviewDC::ReleaseOutputDC()
{
    m_hOutputDC = nullptr;
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator)
{
    m_nScaleNum = nNumerator;
    m_nScaleDen = nDenominator != 0 ? nDenominator : 1;
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTop)
{
    m_sizeTopLeft = sizeTop;
}

void CPreviewDC::PrinterDPtoScreenDP(LPPOINT lpPoint) const
{
    auto scale = [this](LONG value, LONG screenPPI, LONG printerPPI) {
        long long num = static_cast<long long>(value) * screenPPI * m_nScaleNum;
        long long den = static_cast<long long>(printerPPI) * m_nScaleDen;
        return static_cast<LONG>(den != 0 ? num / den : 0);
    };
    lpPoint->x = scale(lpPoint->x, m_sizeScreenPPI.cx, m_sizePrinterPPI.cx);
    lpPoint->y = scale(lpPoint->y, m_sizeScreenPPI.cy, m_sizePrinterPPI.cy);
}

void CPreviewDC::BeginPage()
{
    if (m_hDC == nullptr)
        return;
    ::RestoreDC(m_hDC, m_nSavedPage);
    m_nSavedPage = ::SaveDC(m_hDC);
    ZulClearPreviewPage(m_hDC);
}

BOOL CPreviewDC::ShowPage()
{
    if (m_hDC == nullptr || m_hOutputDC == nullptr)
        return FALSE;
    int cx = ::GetDeviceCaps(m_hDC, HORZRES);
    int cy = ::GetDeviceCaps(m_hDC, VERTRES);
    POINT size = {cx, cy};
    PrinterDPtoScreenDP(&size);
    if (size.x <= 0 || size.y <= 0)
        return TRUE;
    return ZulShowPreviewPage(m_hDC, m_hOutputDC, m_sizeTopLeft.cx, m_sizeTopLeft.cy, size.x, size.y);
}
