// One document on its way to a printer: pages added as images at the
// printer's resolution; a PDF file appears only when the job finishes. Internal.
#pragma once

#include "platform/gdi/PrinterDC.h"

#include <QPageLayout>
#include <QString>

class QImage;

QPageLayout ZulPageLayout(const DEVMODE& devMode);

class CPrinterJob {
public:
    virtual ~CPrinterJob() = default;
    // NULL with ERROR on failure. FILE empty sends the job to the printer itself.
    static std::unique_ptr<CPrinterJob> Open(const CPrinterEntry& printer, const DEVMODE& devMode,
        const QString& docName, const QString& file, QString* error);

    // The page as the device mode says now: ResetDC may turn the paper between pages.
    virtual bool AddPage(const QImage& page, const CPrinterGeometry& geometry, const DEVMODE& devMode) = 0;
    virtual bool Finish() = 0;
    virtual void Abort() = 0;
    int Pages() const { return m_pages; }

protected:
    int m_pages = 0;
};

// The geometry of PRINTER's page under DEVMODE.
CPrinterGeometry ZulPrinterGeometry(const CPrinterEntry& printer, const DEVMODE& devMode);
