// A printer DC: each page is drawn into an image at the printer's resolution
// and handed to the job (a PDF file or a Qt printer) at EndPage. Internal.
#pragma once

#include "platform/core/String.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/Printers.h"

#include <memory>

class CPrinterJob;

// A printer as the dialogs and CreateDC know it.
struct CPrinterEntry {
    CString name;
    CString port;
    bool pdf = false;
    bool isDefault = false;
};

// The built-in PDF printer first, then Qt's; the default one marked.
std::vector<CPrinterEntry> ZulPrinters();
// FALSE when no printer has that name (names compare without case).
BOOL ZulFindPrinter(LPCTSTR device, CPrinterEntry* entry);
// The printer's own defaults: A4 portrait (Letter where Qt says so), one copy, 300 dpi.
void ZulDefaultDevMode(const CPrinterEntry& printer, DEVMODE* devMode);

// The page as the device mode and printer give it, in printer pixels.
struct CPrinterGeometry {
    int dpiX = 300;
    int dpiY = 300;
    QSize physical;
    QRect printable;
};

class CPrinterDC : public CGdiDC {
public:
    // OUTPUT is where a job goes when its DOCINFO names no file: for the PDF
    // printer a file path, else ignored. An information context prints nothing.
    CPrinterDC(QImage* page, const CPrinterEntry& printer, const DEVMODE& devMode, LPCTSTR output, bool informationOnly);
    ~CPrinterDC() override;

    int DeviceCaps(int index) const;
    const CPrinterGeometry& Geometry() const { return m_geometry; }
    const DEVMODE& DevMode() const { return m_devMode; }

    int StartDoc(const DOCINFO* info);
    int EndDoc();
    int AbortDoc();
    int StartPage();
    int EndPage();
    void SetAbortProc(ABORTPROC proc) { m_abortProc = proc; }
    bool Reset(const DEVMODE& devMode);

private:
    bool AskToContinue();

    QImage* m_page;
    CPrinterEntry m_printer;
    DEVMODE m_devMode;
    CString m_output;
    bool m_informationOnly;
    CPrinterGeometry m_geometry;
    ABORTPROC m_abortProc = nullptr;
    std::unique_ptr<CPrinterJob> m_job;
    bool m_inPage = false;
};

// NULL (and no last error) for a handle that is not a printer DC.
CPrinterDC* ZulPrinterDCOf(const std::shared_ptr<CGdiDC>& dc);
// A DC of the printer named DEVICE under INITDATA (its defaults when NULL); NULL
// with ERROR_INVALID_PRINTER_NAME for an unknown printer.
HDC ZulCreatePrinterDC(LPCTSTR device, LPCTSTR output, const DEVMODE* initData, bool informationOnly);
