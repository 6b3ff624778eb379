/*
 * Turns a device mode into a page layout and pixel geometry, and sends page images to a PDF file
 * or a Qt printer. CPrinterJob::Open chooses the kind of job. Both kinds share AddPage, which
 * begins one painter at the first page and keeps it active for the whole document, until Finish or
 * Abort ends it. The page count tells the first page from later ones, and an empty document from
 * one with pages.
 */
#include "platform/gdi/PrinterJob.h"

#include "platform/gdi/PrintSupport.h"

#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

// An explicit size, in tenths of a millimetre, wins over dmPaperSize, but only with both sides
// flagged and positive: 1000 by 1500 is 100 by 150 mm. Papers not listed become A4.
QPageSize PageSizeOf(const DEVMODE& devMode)
{
    if ((devMode.dmFields & DM_PAPERLENGTH) && (devMode.dmFields & DM_PAPERWIDTH) && devMode.dmPaperLength > 0
        && devMode.dmPaperWidth > 0)
        return QPageSize(QSizeF(devMode.dmPaperWidth / 10.0, devMode.dmPaperLength / 10.0), QPageSize::Millimeter);
    switch (devMode.dmPaperSize) {
    case DMPAPER_LETTER: return QPageSize(QPageSize::Letter);
    case DMPAPER_LEGAL: return QPageSize(QPageSize::Legal);
    case DMPAPER_A3: return QPageSize(QPageSize::A3);
    case DMPAPER_A5: return QPageSize(QPageSize::A5);
    case DMPAPER_B4: return QPageSize(QPageSize::JisB4);
    case DMPAPER_B5: return QPageSize(QPageSize::JisB5);
    default: return QPageSize(QPageSize::A4);
    }
}

// Zero and the negative DMRES_ values name no dpi and give 300; the rest is kept within 72 to 600,
// so 1200 becomes 600. The geometry and the jobs both use this, so that their pixels agree.
int Resolution(short value)
{
    return std::clamp<int>(value > 0 ? value : 300, 72, 600);
}

// Both kinds of job lay pages out the same way on their paged device.
class CPagedJob : public CPrinterJob {
public:
    explicit CPagedJob(QPagedPaintDevice& device) : m_device(device) {}

    bool AddPage(const QImage& page, const CPrinterGeometry& geometry, const DEVMODE& devMode) override
    {
        if (m_pages > 0) {
            // The layout has to be set before newPage, which starts a page with it. This is how a
            // Reset between two pages can turn the next one to landscape.
            m_device.setPageLayout(ZulPageLayout(devMode));
            if (!m_device.newPage())
                return false;
        } else if (!m_painter.begin(&m_device)) {
            return false;
        } else {
            // Text and lines must stay sharp: no JPEG for the pages.
            m_painter.setRenderHint(QPainter::LosslessImageRendering);
        }
        m_painter.drawImage(geometry.printable, page);
        ++m_pages;
        return true;
    }

protected:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
};

class CPdfJob : public CPagedJob {
public:
    // The base gets a reference to m_writer before that is constructed; it only stores it, and
    // must not use the device in its constructor.
    CPdfJob(const QString& file, const DEVMODE& devMode, const QString& docName)
        : CPagedJob(m_writer), m_file(file), m_writer(&m_file)
    {
        m_writer.setResolution(Resolution(devMode.dmPrintQuality));
        m_writer.setTitle(docName);
        m_writer.setPageLayout(ZulPageLayout(devMode));
    }
    // The painter belongs to the base and outlives m_writer, so it has to be ended here while its
    // device still exists. After a successful Finish this has no effect.
    ~CPdfJob() override { Abort(); }

    // Opens the file apart from the constructor, so that a failure can be reported. It has to
    // succeed before the first AddPage.
    bool Begin(QString* error)
    {
        if (!m_file.open(QIODevice::WriteOnly)) {
            *error = m_file.errorString();
            return false;
        }
        return true;
    }

    bool Finish() override
    {
        if (m_pages == 0) {
            // A document without pages is still a document: one blank page.
            if (!m_painter.begin(&m_writer))
                return false;
        }
        // Ending the painter writes the rest of the PDF, so it comes before the commit. QSaveFile
        // puts the new file in the target's place only then; an aborted job leaves an existing
        // file as it was.
        m_painter.end();
        return m_file.commit();
    }

    void Abort() override
    {
        if (m_painter.isActive())
            m_painter.end();
        m_file.cancelWriting();
    }

private:
    // Declared before the writer that writes into it, and so destroyed after it.
    QSaveFile m_file;
    QPdfWriter m_writer;
};

class CQtPrinterJob : public CPagedJob {
public:
    // The base is initialised first, so Device() is called before the pointer is moved into
    // m_printer.
    explicit CQtPrinterJob(std::unique_ptr<CPrinterDevice> printer)
        : CPagedJob(printer->Device()), m_printer(std::move(printer))
    {
    }
    ~CQtPrinterJob() override { Abort(); }

    bool Finish() override
    {
        // With no pages the painter is begun just to be ended, which gives one blank page as for a
        // PDF.
        if (m_pages == 0 && !m_painter.begin(&m_device))
            return false;
        return m_painter.end();
    }

    void Abort() override
    {
        if (m_painter.isActive()) {
            // The device is aborted while the painter is still active, because ending the painter
            // is how Finish completes a job.
            m_printer->Abort();
            m_painter.end();
        }
    }

private:
    std::unique_ptr<CPrinterDevice> m_printer;
};

} // namespace

QPageLayout ZulPageLayout(const DEVMODE& devMode)
{
    QPageLayout::Orientation orientation
        = devMode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
    // No margins here: ZulPrinterGeometry works out the edge a printer cannot reach, and AddPage
    // places the image by it.
    return QPageLayout(PageSizeOf(devMode), orientation, QMarginsF(0, 0, 0, 0));
}

CPrinterGeometry ZulPrinterGeometry(const CPrinterEntry& printer, const DEVMODE& devMode)
{
    CPrinterGeometry geometry;
    geometry.dpiX = Resolution(devMode.dmPrintQuality);
    // The vertical resolution counts only when flagged and positive; otherwise it equals the
    // horizontal one.
    geometry.dpiY = (devMode.dmFields & DM_YRESOLUTION) && devMode.dmYResolution > 0 ? Resolution(devMode.dmYResolution)
                                                                                       : geometry.dpiX;
    QPageLayout layout = ZulPageLayout(devMode);
    // From the size's own units: A4 in whole points would lose a pixel.
    QSizeF size = layout.pageSize().definitionSize();
    // Units per inch; the unit not listed is the inch itself. A4 is 210 mm, and 210 / 25.4 * 300 =
    // 2480.3 gives 2480 pixels, where 595 points would give 2479.
    double perInch = 1.0;
    switch (layout.pageSize().definitionUnits()) {
    case QPageSize::Millimeter: perInch = 25.4; break;
    case QPageSize::Point: perInch = 72.0; break;
    case QPageSize::Pica: perInch = 6.0; break;
    case QPageSize::Didot: perInch = 67.54; break;
    case QPageSize::Cicero: perInch = 5.628; break;
    default: break;
    }
    // The definition size is that of the upright paper, so landscape swaps its sides.
    if (layout.orientation() == QPageLayout::Landscape)
        size.transpose();
    geometry.physical = QSize(qRound(size.width() / perInch * geometry.dpiX), qRound(size.height() / perInch * geometry.dpiY));
    geometry.printable = QRect(QPoint(0, 0), geometry.physical);
    const CPrintSupport* support = ZulPrintSupport();
    if (!printer.pdf && support != nullptr) {
        // A real printer cannot reach the paper's edges.
        QMarginsF pts = support->MinimumMargins(QString::fromUtf8(printer.name.GetString()), layout);
        // Points to pixels: 18 points at 300 dpi are 75 pixels. With that on all sides, A4's 2480
        // by 3508 leaves 2330 by 3358 to print on, starting at (75, 75).
        int left = qRound(pts.left() * geometry.dpiX / 72.0);
        int top = qRound(pts.top() * geometry.dpiY / 72.0);
        int right = qRound(pts.right() * geometry.dpiX / 72.0);
        int bottom = qRound(pts.bottom() * geometry.dpiY / 72.0);
        geometry.printable = QRect(left, top, geometry.physical.width() - left - right,
            geometry.physical.height() - top - bottom);
    }
    return geometry;
}

// Returns null with ERROR filled in when the job cannot start. An empty FILE is an error for the
// PDF printer, while for a Qt printer it sends the job to the printer itself.
std::unique_ptr<CPrinterJob> CPrinterJob::Open(const CPrinterEntry& printer, const DEVMODE& devMode,
    const QString& docName, const QString& file, QString* error)
{
    if (printer.pdf) {
        if (file.isEmpty()) {
            *error = QStringLiteral("no output file");
            return nullptr;
        }
        auto job = std::make_unique<CPdfJob>(file, devMode, docName);
        if (!job->Begin(error))
            return nullptr;
        return job;
    }
    const CPrintSupport* support = ZulPrintSupport();
    if (support == nullptr) {
        *error = QStringLiteral("printing is not available");
        return nullptr;
    }
    CPrinterRequest request;
    request.printer = QString::fromUtf8(printer.name.GetString());
    request.docName = docName;
    request.file = file;
    request.resolution = Resolution(devMode.dmPrintQuality);
    request.copies = devMode.dmCopies;
    // Without DM_COLOR the printer keeps its own colour setting, whatever dmColor holds.
    request.setColor = (devMode.dmFields & DM_COLOR) != 0;
    request.color = devMode.dmColor != DMCOLOR_MONOCHROME;
    request.layout = ZulPageLayout(devMode);
    return std::make_unique<CQtPrinterJob>(support->Open(request));
}
