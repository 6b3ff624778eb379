/*
 * Lists the printers, fills in their default device modes and takes a printer DC through a
 * document. StartDoc opens m_job, StartPage puts a white image of the printable area behind
 * m_page, EndPage hands that image to the job and puts a one-pixel placeholder back, and EndDoc or
 * AbortDoc closes the job. m_job and m_inPage hold the state, and each call checks them first. The
 * base class draws through the same QImage pointer, so the image is replaced in place, with
 * ReleasePainter before and TargetResized after.
 */
#include "platform/gdi/PrinterDC.h"

#include "platform/core/PathMap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/PrintSupport.h"
#include "platform/gdi/PrinterJob.h"
#include "platform/kernel/Error.h"

#include <QPageSize>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// A page only exists between StartPage and EndPage; outside it the DC draws
// into a pixel nobody sees, as Windows ignores drawing there.
QImage Placeholder()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    return image;
}

// The reverse of PageSizeOf in PrinterJob.cpp: a paper added to one needs adding to the other. Any
// paper not listed, such as Tabloid, becomes A4.
short PaperOf(const QPageSize& size)
{
    switch (size.id()) {
    case QPageSize::Letter: return DMPAPER_LETTER;
    case QPageSize::Legal: return DMPAPER_LEGAL;
    case QPageSize::A3: return DMPAPER_A3;
    case QPageSize::A5: return DMPAPER_A5;
    case QPageSize::JisB4: return DMPAPER_B4;
    case QPageSize::JisB5: return DMPAPER_B5;
    default: return DMPAPER_A4;
    }
}

// Shared by the DCs of the whole process, and atomic as they may be used on several threads. It
// starts at 1 because StartDoc's callers take a positive number for success.
std::atomic<int> g_nextJob{1};

} // namespace

// The list is built anew at each call, so a printer found once may be missing the next time.
std::vector<CPrinterEntry> ZulPrinters()
{
    ZulEnsureGuiApplication();
    std::vector<CPrinterEntry> printers;
    CPrinterEntry pdf;
    pdf.name = ZUL_PDF_PRINTER;
    pdf.port = "PDF:";
    pdf.pdf = true;
    printers.push_back(pdf);
    bool anyDefault = false;
    const CPrintSupport* support = ZulPrintSupport();
    // Both arms give a vector by value, which the loop keeps alive to its end. Without print
    // support it is empty and the PDF printer stands alone.
    for (const CQtPrinterInfo& info : support != nullptr ? support->Printers() : std::vector<CQtPrinterInfo>()) {
        CPrinterEntry entry;
        entry.name = info.name.toUtf8().constData();
        entry.port = "CUPS:";
        entry.isDefault = info.isDefault;
        anyDefault = anyDefault || entry.isDefault;
        printers.push_back(entry);
    }
    // The PDF printer was added first, so front() exists and is that printer.
    if (!anyDefault)
        printers.front().isDefault = true;
    return printers;
}

// The first match wins, so a system printer with the PDF printer's name is not reached. The entry
// is copied, as the list ends with the loop, and is left untouched on FALSE.
BOOL ZulFindPrinter(LPCTSTR device, CPrinterEntry* entry)
{
    if (device == nullptr || *device == '\0')
        return FALSE;
    for (const CPrinterEntry& printer : ZulPrinters()) {
        if (strcasecmp(printer.name, device) == 0) {
            *entry = printer;
            return TRUE;
        }
    }
    return FALSE;
}

void ZulDefaultDevMode(const CPrinterEntry& printer, DEVMODE* devMode)
{
    std::memset(devMode, 0, sizeof(DEVMODE));
    // One byte less than the field holds: the zero left by memset ends the name.
    size_t length = std::min<size_t>(static_cast<size_t>(printer.name.GetLength()), CCHDEVICENAME - 1);
    std::memcpy(devMode->dmDeviceName, printer.name.GetString(), length);
    devMode->dmSpecVersion = DM_SPECVERSION;
    devMode->dmSize = sizeof(DEVMODE);
    devMode->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION | DM_COLOR
        | DM_COLLATE;
    devMode->dmOrientation = DMORIENT_PORTRAIT;
    devMode->dmPaperSize = DMPAPER_A4;
    devMode->dmCopies = 1;
    devMode->dmPrintQuality = 300;
    devMode->dmYResolution = 300;
    devMode->dmColor = DMCOLOR_COLOR;
    devMode->dmCollate = DMCOLLATE_TRUE;
    devMode->dmScale = 100;
    const CPrintSupport* support = ZulPrintSupport();
    if (!printer.pdf && support != nullptr) {
        bool color = true;
        devMode->dmPaperSize = PaperOf(support->DefaultPaper(QString::fromUtf8(printer.name.GetString()), &color));
        if (!color)
            devMode->dmColor = DMCOLOR_MONOCHROME;
    }
}

// Takes PAGE over: the base draws into it and the destructor deletes it. It is a placeholder for a
// printing DC and a full page for a preview.
CPrinterDC::CPrinterDC(QImage* page, const CPrinterEntry& printer, const DEVMODE& devMode, LPCTSTR output,
    bool informationOnly)
    : CGdiDC(false, page, POINT{0, 0}, nullptr, nullptr), m_page(page), m_printer(printer), m_devMode(devMode),
      m_output(output != nullptr ? output : ""), m_informationOnly(informationOnly)
{
    m_geometry = ZulPrinterGeometry(m_printer, m_devMode);
}

// A document still open is aborted, not finished. The painter has to go before the image it draws
// into.
CPrinterDC::~CPrinterDC()
{
    if (m_job)
        m_job->Abort();
    m_job.reset();
    ReleasePainter();
    delete m_page;
}

int CPrinterDC::DeviceCaps(int index) const
{
    const QRect& printable = m_geometry.printable;
    // Monochrome counts only when dmFields says that dmColor is set. It changes what is reported
    // here; the page image is RGB32 either way.
    bool mono = (m_devMode.dmFields & DM_COLOR) && m_devMode.dmColor == DMCOLOR_MONOCHROME;
    switch (index) {
    case DRIVERVERSION: return 0x400;
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZRES: return printable.width();
    case VERTRES: return printable.height();
    // Back from pixels to millimetres: A4 at 300 dpi is 2480 pixels wide, and 2480 * 25.4 / 300 =
    // 209.97 gives 210.
    case HORZSIZE: return static_cast<int>(std::lround(printable.width() * 25.4 / m_geometry.dpiX));
    case VERTSIZE: return static_cast<int>(std::lround(printable.height() * 25.4 / m_geometry.dpiY));
    case LOGPIXELSX: return m_geometry.dpiX;
    case LOGPIXELSY: return m_geometry.dpiY;
    case PHYSICALWIDTH: return m_geometry.physical.width();
    case PHYSICALHEIGHT: return m_geometry.physical.height();
    case PHYSICALOFFSETX: return printable.x();
    case PHYSICALOFFSETY: return printable.y();
    case BITSPIXEL: return mono ? 1 : 24;
    case PLANES: return 1;
    case NUMCOLORS: return mono ? 2 : -1;
    case NUMBRUSHES:
    case NUMPENS: return -1;
    // A pixel's width is to its height as dpiY is to dpiX: at 600 by 300 dpi the answers are 300
    // and 600, a pixel half as wide as it is high.
    case ASPECTX: return m_geometry.dpiY;
    case ASPECTY: return m_geometry.dpiX;
    case ASPECTXY:
        return static_cast<int>(std::lround(std::hypot(static_cast<double>(m_geometry.dpiX), m_geometry.dpiY)));
    case COLORRES: return mono ? 1 : 24;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    default: return 0;
    }
}

int CPrinterDC::StartDoc(const DOCINFO* info)
{
    if (m_informationOnly || m_job) {
        std::fprintf(stderr, "StartDoc: %s\n", m_job ? "a document is already open" : "an information context prints nothing");
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    QString docName = info != nullptr && info->lpszDocName != nullptr ? QString::fromUtf8(info->lpszDocName) : QString();
    // The document's own file comes first. Failing that, the PDF printer uses the DC's output,
    // unless it ends in a colon: "PDF:" is a port's name and not a path.
    CString file = info != nullptr && info->lpszOutput != nullptr ? CString(info->lpszOutput) : CString();
    // The PDF printer's port is where its jobs go when the document names no file.
    if (file.IsEmpty() && m_printer.pdf && !m_output.IsEmpty() && m_output.Right(1) != ":")
        file = m_output;
    QString error;
    // The system's paths have backslashes and any case: the file system's form here.
    QString path = file.IsEmpty() ? QString() : QString::fromStdString(ZulNativePath(file));
    // On failure m_job stays null, so StartDoc can be tried again. The PDF printer fails here when
    // no file was named.
    m_job = CPrinterJob::Open(m_printer, m_devMode, docName, path, &error);
    if (!m_job) {
        std::fprintf(stderr, "StartDoc: %s: %s\n", file.GetString(), error.toUtf8().constData());
        SetLastError(ERROR_CANNOT_MAKE);
        return SP_ERROR;
    }
    return g_nextJob++;
}

// Without an abort procedure the answer is yes. A no changes nothing here: StartPage and EndPage
// call AbortDoc themselves.
bool CPrinterDC::AskToContinue()
{
    return m_abortProc == nullptr || m_abortProc(reinterpret_cast<HDC>(Handle()), 0) != FALSE;
}

int CPrinterDC::StartPage()
{
    if (!m_job || m_inPage) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    if (!AskToContinue()) {
        AbortDoc();
        return SP_APPABORT;
    }
    ReleasePainter();
    *m_page = QImage(m_geometry.printable.size(), QImage::Format_RGB32);
    if (m_page->isNull()) {
        // The job stays open and m_inPage false, so the caller may try the page again or end the
        // document.
        std::fprintf(stderr, "StartPage: no memory for a page of %dx%d\n", m_geometry.printable.width(),
            m_geometry.printable.height());
        *m_page = Placeholder();
        TargetResized();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return SP_OUTOFMEMORY;
    }
    m_page->fill(0xFFFFFFFFu);
    TargetResized();
    m_inPage = true;
    return 1;
}

int CPrinterDC::EndPage()
{
    if (!m_job || !m_inPage) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    ReleasePainter();
    // Cleared before the page is added, so that an AbortDoc below finds no open page and does not
    // put the placeholder back a second time.
    m_inPage = false;
    // The placeholder that follows also frees the page's memory: A4 at 300 dpi takes 2480 * 3508 *
    // 4 bytes, about 35 million.
    bool added = m_job->AddPage(*m_page, m_geometry, m_devMode);
    *m_page = Placeholder();
    TargetResized();
    if (!added) {
        std::fprintf(stderr, "EndPage: the page could not be written\n");
        AbortDoc();
        return SP_ERROR;
    }
    // Asked after the page was added, so a no drops the pages before it as well.
    if (!AskToContinue()) {
        AbortDoc();
        return SP_APPABORT;
    }
    return 1;
}

int CPrinterDC::EndDoc()
{
    if (!m_job) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    // A page left open is ended first. If that fails, EndPage has already aborted the job and
    // there is nothing to finish.
    if (m_inPage && EndPage() <= 0)
        return SP_ERROR;
    bool finished = m_job->Finish();
    // The job goes even when finishing failed: a further try needs a new StartDoc.
    m_job.reset();
    if (!finished) {
        std::fprintf(stderr, "EndDoc: the document could not be written\n");
        SetLastError(ERROR_WRITE_FAULT);
        return SP_ERROR;
    }
    return 1;
}

int CPrinterDC::AbortDoc()
{
    if (!m_job) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    m_job->Abort();
    m_job.reset();
    if (m_inPage) {
        ReleasePainter();
        *m_page = Placeholder();
        TargetResized();
        m_inPage = false;
    }
    return 1;
}

// Takes over just the fields that devMode's dmFields names and works the geometry out again. It is
// refused inside a page, whose image already has the old size; between pages, the next StartPage
// uses the new one.
bool CPrinterDC::Reset(const DEVMODE& devMode)
{
    if (m_inPage)
        return false;
    DEVMODE merged = m_devMode;
    DWORD fields = devMode.dmFields;
    if (fields & DM_ORIENTATION)
        merged.dmOrientation = devMode.dmOrientation;
    if (fields & DM_PAPERSIZE)
        merged.dmPaperSize = devMode.dmPaperSize;
    if (fields & DM_PAPERLENGTH)
        merged.dmPaperLength = devMode.dmPaperLength;
    if (fields & DM_PAPERWIDTH)
        merged.dmPaperWidth = devMode.dmPaperWidth;
    if (fields & DM_COPIES)
        merged.dmCopies = devMode.dmCopies;
    if (fields & DM_PRINTQUALITY)
        merged.dmPrintQuality = devMode.dmPrintQuality;
    // The defaults set dmYResolution to 300, so a quality of 600 alone would give 600 by 300 dpi.
    // The vertical resolution therefore follows, unless the quality is zero or negative and so no
    // dpi value.
    if (fields & DM_YRESOLUTION)
        merged.dmYResolution = devMode.dmYResolution;
    else if ((fields & DM_PRINTQUALITY) && devMode.dmPrintQuality > 0)
        merged.dmYResolution = devMode.dmPrintQuality;
    if (fields & DM_COLOR)
        merged.dmColor = devMode.dmColor;
    merged.dmFields |= fields & (DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES
                                    | DM_PRINTQUALITY | DM_YRESOLUTION | DM_COLOR);
    // PageSizeOf prefers a length and width to a paper size. Without this, a DC set to 100 by 150
    // mm and then reset to A5 would stay at 100 by 150.
    if ((fields & DM_PAPERSIZE) && !(fields & (DM_PAPERLENGTH | DM_PAPERWIDTH)))
        merged.dmFields &= ~static_cast<DWORD>(DM_PAPERLENGTH | DM_PAPERWIDTH);
    m_devMode = merged;
    m_geometry = ZulPrinterGeometry(m_printer, m_devMode);
    return true;
}

// A null DC gives null, so a failed lookup can be passed straight in. The pointer is borrowed: it
// is valid only while some shared_ptr still owns the DC.
CPrinterDC* ZulPrinterDCOf(const std::shared_ptr<CGdiDC>& dc)
{
    return dynamic_cast<CPrinterDC*>(dc.get());
}

HDC ZulCreatePrinterDC(LPCTSTR device, LPCTSTR output, const DEVMODE* initData, bool informationOnly)
{
    CPrinterEntry printer;
    if (!ZulFindPrinter(device, &printer)) {
        std::fprintf(stderr, "CreateDC: no printer \"%s\"\n", device != nullptr ? device : "");
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    DEVMODE devMode;
    // The defaults come first because Reset merges into them: INITDATA may set a few fields, and
    // the device name stays that of the printer found. Reset cannot refuse here, as no page is
    // open yet.
    ZulDefaultDevMode(printer, &devMode);
    auto* page = new QImage(Placeholder());
    auto dc = std::make_shared<CPrinterDC>(page, printer, devMode, output, informationOnly);
    if (initData != nullptr)
        dc->Reset(*initData);
    return static_cast<HDC>(ZulAddGdiObject(dc));
}
