// What only Qt's print support knows: the printers there are, what each can
// do, and a device that prints. It sits in a library of its own, opened at
// its first use, so a start that prints nothing never loads Qt's print
// support. Internal.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>
#include <vector>

class QPagedPaintDevice;

struct CQtPrinterInfo {
    QString name;
    bool isDefault = false;
};

// What a job asks of a printer as it opens.
struct CPrinterRequest {
    QString printer;
    QString docName;
    // Empty sends the job to the printer itself.
    QString file;
    int resolution = 300;
    int copies = 0;
    // Left as the printer has it when false.
    bool setColor = false;
    bool color = true;
    QPageLayout layout;
};

class CPrinterDevice {
public:
    virtual ~CPrinterDevice() = default;
    virtual QPagedPaintDevice& Device() = 0;
    // Drops what was sent: the job ends without printing.
    virtual void Abort() = 0;
};

class CPrintSupport {
public:
    virtual ~CPrintSupport() = default;
    virtual std::vector<CQtPrinterInfo> Printers() const = 0;
    // The paper PRINTER starts with, and whether it prints in colour.
    virtual QPageSize DefaultPaper(const QString& printer, bool* color) const = 0;
    // The narrowest margins PRINTER leaves around LAYOUT's page, in points.
    virtual QMarginsF MinimumMargins(const QString& printer, const QPageLayout& layout) const = 0;
    virtual std::unique_ptr<CPrinterDevice> Open(const CPrinterRequest& request) const = 0;
};

// The library's one export.
extern "C" const CPrintSupport* ZulPrintSupportModule();

// Opened at the first call; null, and no printers but the PDF one, when the
// library cannot be loaded.
const CPrintSupport* ZulPrintSupport();
