// The DC a view prints into during print preview. It is a printer DC for the
// view: the printer's device capabilities, resolution and mapping, drawing a
// page of the printer's pixels; ShowPage puts that page on the screen DC given
// as output, scaled and placed where the preview shows it.
#pragma once

#include "platform/core/Point.h"
#include "platform/core/Size.h"
#include "platform/mfc/DC.h"

class CPreviewDC : public CDC {
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC();
    ~CPreviewDC() override;
    CPreviewDC(const CPreviewDC&) = delete;
    CPreviewDC& operator=(const CPreviewDC&) = delete;

    // The printer DC whose attributes the preview has; it stays its owner's.
    // FALSE when it is no printer DC.
    BOOL SetAttribDC(HDC hDC);
    HDC GetPrinterDC() const { return m_hPrinterDC; }
    // Where ShowPage draws; the DC stays its owner's.
    void SetOutputDC(HDC hDC);
    void ReleaseOutputDC();
    HDC GetOutputDC() const { return m_hOutputDC; }

    // Screen pixels per printer pixel after the printer's resolution is
    // turned into the screen's: nNumerator / nDenominator.
    void SetScaleRatio(int nNumerator, int nDenominator);
    // The output point the printable area's top left corner goes to.
    void SetTopLeftOffset(CSize sizeTop);
    // A printer device point in output pixels at the scale, the offset left out.
    void PrinterDPtoScreenDP(LPPOINT lpPoint) const;

    // Starts a page: white, with the DC's state as the printer DC had it.
    void BeginPage();
    // Draws the page on the output, clipped to what the output allows.
    BOOL ShowPage();

protected:
    HDC m_hPrinterDC;
    HDC m_hOutputDC;
    int m_nScaleNum;
    int m_nScaleDen;
    CSize m_sizeTopLeft;
    CSize m_sizePrinterPPI;
    CSize m_sizeScreenPPI;
    int m_nSavedPage;
};
