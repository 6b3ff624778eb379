// Qt's print support behind the platform's printing.
#include "platform/gdi/PrintSupport.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

class CQtPrinterDevice : public CPrinterDevice {
public:
    explicit CQtPrinterDevice(const CPrinterRequest& request)
        : m_printer(QPrinterInfo::printerInfo(request.printer), QPrinter::HighResolution)
    {
        m_printer.setResolution(request.resolution);
        m_printer.setFullPage(true);
        m_printer.setPageLayout(request.layout);
        m_printer.setDocName(request.docName);
        if (request.copies > 0)
            m_printer.setCopyCount(request.copies);
        if (request.setColor)
            m_printer.setColorMode(request.color ? QPrinter::Color : QPrinter::GrayScale);
        if (!request.file.isEmpty())
            m_printer.setOutputFileName(request.file);
    }

    QPagedPaintDevice& Device() override { return m_printer; }
    void Abort() override { m_printer.abort(); }

private:
    QPrinter m_printer;
};

class CQtPrintSupport : public CPrintSupport {
public:
    std::vector<CQtPrinterInfo> Printers() const override
    {
        std::vector<CQtPrinterInfo> printers;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            printers.push_back(CQtPrinterInfo{info.printerName(), info.isDefault()});
        return printers;
    }

    QPageSize DefaultPaper(const QString& printer, bool* color) const override
    {
        QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        *color = info.supportedColorModes().contains(QPrinter::Color);
        return info.defaultPageSize();
    }

    QMarginsF MinimumMargins(const QString& printer, const QPageLayout& layout) const override
    {
        QPrinter qprinter(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
        qprinter.setPageLayout(layout);
        QPageLayout printerLayout = qprinter.pageLayout();
        printerLayout.setMargins(printerLayout.minimumMargins());
        return printerLayout.margins(QPageLayout::Point);
    }

    std::unique_ptr<CPrinterDevice> Open(const CPrinterRequest& request) const override
    {
        return std::make_unique<CQtPrinterDevice>(request);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const CPrintSupport* ZulPrintSupportModule()
{
    static const CQtPrintSupport support;
    return &support;
}
