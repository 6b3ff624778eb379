#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/PrintSupport.h"
#include "platform/gdi/Printers.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Error.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

std::string TempPdf(const char* name)
{
    static zultest::CTempFolder folder;
    return folder.File(name);
}

// Page objects of a PDF, not its page tree.
int PdfPages(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
        size_t name = pdf.find_first_not_of(" \r\n\t", at + 5);
        if (name != std::string::npos && pdf.compare(name, 5, "/Page") == 0
            && (name + 5 >= pdf.size() || !std::isalpha(static_cast<unsigned char>(pdf[name + 5]))))
            ++pages;
    }
    return pages;
}

// The RGB pixels of the PDF's first page image, inflated; empty when there is none.
std::string FirstPageImage(const std::string& pdf, int* width)
{
    size_t image = pdf.find("/Subtype /Image");
    size_t widthAt = image == std::string::npos ? image : pdf.find("/Width ", image);
    if (widthAt == std::string::npos)
        return std::string();
    *width = std::stoi(pdf.substr(widthAt + 7, 8));
    size_t start = pdf.find("stream\n", image) + 7;
    size_t end = pdf.find("endstream", start);
    std::string pixels(static_cast<size_t>(*width) * 3 * 4000, '\0');
    uLongf size = static_cast<uLongf>(pixels.size());
    int result = uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size,
        reinterpret_cast<const Bytef*>(pdf.data() + start), static_cast<uLong>(end - start));
    if (result != Z_OK && result != Z_BUF_ERROR)
        return std::string();
    pixels.resize(size);
    return pixels;
}

HDC PdfPrinter(const DEVMODE* devMode = nullptr)
{
    return CreateDC("winspool", ZUL_PDF_PRINTER, nullptr, devMode);
}

TEST(PrinterDC, PdfPrinterCapabilitiesAreA4At300Dpi)
{
    HDC hdc = PdfPrinter();
    ASSERT_NE(hdc, nullptr);
    // A4 is 210 x 297 mm: 2480 x 3508 pixels at 300 dpi, no unprintable margin.
    const struct {
        int index;
        int value;
    } cases[] = {
        {TECHNOLOGY, DT_RASPRINTER},
        {LOGPIXELSX, 300},
        {LOGPIXELSY, 300},
        {HORZRES, 2480},
        {VERTRES, 3508},
        {PHYSICALWIDTH, 2480},
        {PHYSICALHEIGHT, 3508},
        {PHYSICALOFFSETX, 0},
        {PHYSICALOFFSETY, 0},
        {HORZSIZE, 210},
        {VERTSIZE, 297},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDeviceCaps(hdc, c.index), c.value) << "index " << c.index;
    EXPECT_TRUE(GetDeviceCaps(hdc, RASTERCAPS) & RC_BITBLT);
    EXPECT_TRUE(DeleteDC(hdc));
}

TEST(PrinterDC, DevModeAndResetDCTurnAndResizeThePage)
{
    DEVMODE devMode = {};
    devMode.dmSize = sizeof(devMode);
    devMode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
    devMode.dmOrientation = DMORIENT_LANDSCAPE;
    devMode.dmPaperSize = DMPAPER_LETTER;
    devMode.dmPrintQuality = 200;
    HDC hdc = PdfPrinter(&devMode);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 2200);
    EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), 1700);
    EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), 200);

    DEVMODE portrait = {};
    portrait.dmFields = DM_ORIENTATION;
    portrait.dmOrientation = DMORIENT_PORTRAIT;
    EXPECT_EQ(ResetDC(hdc, &portrait), hdc);
    EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 1700);
    EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), 2200);
    DeleteDC(hdc);
}

TEST(PrinterDC, FixedMappingModesUseThePrinterResolution)
{
    HDC hdc = PdfPrinter();
    ASSERT_NE(hdc, nullptr);
    SetMapMode(hdc, MM_LOENGLISH);
    POINT points[] = {{100, -100}, {0, 0}};
    LPtoDP(hdc, points, 2);
    EXPECT_EQ(points[0].x, 300);
    EXPECT_EQ(points[0].y, 300);
    SetMapMode(hdc, MM_HIMETRIC);
    POINT cm = {2540, -2540};
    LPtoDP(hdc, &cm, 1);
    EXPECT_EQ(cm.x, 300);
    EXPECT_EQ(cm.y, 300);
    DeleteDC(hdc);
}

TEST(PrinterDC, TwoPagesBecomeAPdfOnlyAtEndDoc)
{
    std::string file = TempPdf("two.pdf");
    HDC hdc = PdfPrinter();
    ASSERT_NE(hdc, nullptr);
    DOCINFO info = {sizeof(DOCINFO), "Quotes", file.c_str(), nullptr, 0};
    EXPECT_GT(StartDoc(hdc, &info), 0);
    for (int page = 0; page < 2; ++page) {
        EXPECT_GT(StartPage(hdc), 0);
        MoveToEx(hdc, 100, 100, nullptr);
        LineTo(hdc, 2000, 100);
        TextOut(hdc, 100, 200, "Page", 4);
        // Drawing lands on the page image at the printer's resolution.
        EXPECT_EQ(GetPixel(hdc, 1000, 100), RGB(0, 0, 0));
        EXPECT_GT(EndPage(hdc), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_GT(EndDoc(hdc), 0);
    std::string pdf = zultest::ReadAll(file);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PdfPages(pdf), 2);
    // The page keeps its pixels exactly (no JPEG): the line black, beside it white.
    int width = 0;
    std::string pixels = FirstPageImage(pdf, &width);
    ASSERT_EQ(width, 2480);
    auto at = [&](int x, int y) { return pixels.substr((static_cast<size_t>(y) * width + x) * 3, 3); };
    ASSERT_GT(pixels.size(), static_cast<size_t>(width) * 3 * 300);
    EXPECT_EQ(at(1000, 100), std::string(3, '\0'));
    EXPECT_EQ(at(1000, 101), std::string(3, '\xFF'));
    EXPECT_EQ(at(1000, 99), std::string(3, '\xFF'));
    DeleteDC(hdc);
}

TEST(PrinterDC, OutputInTheSystemsPathFormReachesTheFile)
{
    // Backslashes and another case for the folder, as the system's paths come.
    std::string native = TempPdf("form.pdf");
    size_t slash = native.rfind('/');
    size_t parent = native.rfind('/', slash - 1);
    std::string folder = native.substr(parent + 1, slash - parent - 1);
    std::transform(folder.begin(), folder.end(), folder.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    std::string windows = native.substr(0, parent + 1) + folder + "\\form.pdf";
    std::replace(windows.begin(), windows.end(), '/', '\\');
    HDC hdc = PdfPrinter();
    DOCINFO info = {sizeof(DOCINFO), "Quotes", windows.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(hdc, &info), 0);
    EXPECT_GT(StartPage(hdc), 0);
    EXPECT_GT(EndPage(hdc), 0);
    EXPECT_GT(EndDoc(hdc), 0);
    EXPECT_EQ(PdfPages(zultest::ReadAll(native)), 1);
    DeleteDC(hdc);
}

TEST(PrinterDC, AbortLeavesNoFile)
{
    static int asked = 0;
    struct Case {
        const char* name;
        bool abortProc;
    } cases[] = {{"abortdoc.pdf", false}, {"abortproc.pdf", true}};
    for (const Case& c : cases) {
        std::string file = TempPdf(c.name);
        HDC hdc = PdfPrinter();
        DOCINFO info = {sizeof(DOCINFO), "Quotes", file.c_str(), nullptr, 0};
        asked = 0;
        if (c.abortProc)
            SetAbortProc(hdc, [](HDC, int) -> BOOL { return ++asked < 2; });
        ASSERT_GT(StartDoc(hdc, &info), 0);
        EXPECT_GT(StartPage(hdc), 0);
        if (c.abortProc) {
            EXPECT_EQ(EndPage(hdc), SP_APPABORT);
            EXPECT_EQ(StartPage(hdc), SP_ERROR);
        } else {
            EXPECT_GT(EndPage(hdc), 0);
            EXPECT_GT(AbortDoc(hdc), 0);
        }
        EXPECT_EQ(EndDoc(hdc), SP_ERROR) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.name;
        DeleteDC(hdc);
    }
}

TEST(PrinterDC, MisuseFailsWithoutPrinting)
{
    SetLastError(0);
    EXPECT_EQ(CreateDC("winspool", "No Such Printer", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PRINTER_NAME));

    HDC hdc = PdfPrinter();
    EXPECT_EQ(StartPage(hdc), SP_ERROR);
    DOCINFO noFile = {sizeof(DOCINFO), "Quotes", nullptr, nullptr, 0};
    EXPECT_EQ(StartDoc(hdc, &noFile), SP_ERROR);
    std::string unwritable = "/nonexistent-dir/x.pdf";
    DOCINFO badFile = {sizeof(DOCINFO), "Quotes", unwritable.c_str(), nullptr, 0};
    EXPECT_EQ(StartDoc(hdc, &badFile), SP_ERROR);
    DeleteDC(hdc);

    HDC ic = CreateIC("winspool", ZUL_PDF_PRINTER, nullptr, nullptr);
    ASSERT_NE(ic, nullptr);
    EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSX), 300);
    DOCINFO info = {sizeof(DOCINFO), "Quotes", TempPdf("ic.pdf").c_str(), nullptr, 0};
    EXPECT_EQ(StartDoc(ic, &info), SP_ERROR);
    DeleteDC(ic);

    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(StartDoc(screen, &info), SP_ERROR);
    EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
    DeleteDC(screen);
}

TEST(PrinterDC, EnumPrintersListsThePdfPrinter)
{
    DWORD needed = 0;
    DWORD count = 0;
    EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 4, buffer.data(), needed, &needed, &count));
    ASSERT_GE(count, 1u);
    auto* printers = reinterpret_cast<PRINTER_INFO_4*>(buffer.data());
    EXPECT_STREQ(printers[0].pPrinterName, ZUL_PDF_PRINTER);

    char name[64];
    DWORD size = sizeof(name);
    EXPECT_TRUE(GetDefaultPrinter(name, &size));
    EXPECT_EQ(size, std::strlen(name) + 1);
}

// Qt's print support comes in with the platform's own library for it, found
// beside the platform whichever program loads it.
TEST(PrinterDC, ThePrintSupportOpensWithQtsPrintSupportBehindIt)
{
    const CPrintSupport* support = ZulPrintSupport();
    ASSERT_NE(support, nullptr);
    void* qt = ::dlopen("libQt6PrintSupport.so.6", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(qt, nullptr);
    if (qt != nullptr)
        ::dlclose(qt);
}

} // namespace
