/*
 * Tests printing from a CView, from the print command to the finished PDF file. The fixture sets
 * up an application, a frame and a CPagesView, and installs a responder that fills in the print
 * dialog. Print sends the command, the framework calls the view's printing overrides, and these
 * record the pages; PdfPages then checks the file on its own. The choice of printer is kept in the
 * application object, so direct printing works only after a job has gone through the dialog.
 */
#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Counts page objects by searching the raw bytes, so it sees only those stored uncompressed. A
// /Type followed by /Page counts unless another letter follows, which leaves out the page tree's
// /Pages. A file that cannot be opened reads as empty and gives 0.
int PdfPages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
        // Skips the five characters of /Type and any blanks. For a font's /Type1 it stops at the
        // 1, which does not match.
        size_t name = pdf.find_first_not_of(" \r\n\t", at + 5);
        if (name != std::string::npos && pdf.compare(name, 5, "/Page") == 0
            && (name + 5 >= pdf.size() || !std::isalpha(static_cast<unsigned char>(pdf[name + 5]))))
            ++pages;
    }
    return pages;
}

// What the view was told for one page, copied because the CPrintInfo is reused for the next.
struct CPrintedPage {
    UINT page;
    CRect rectDraw;
    BOOL printing;
};

class CPagesView : public CView {
public:
    // 0 leaves the length unknown.
    UINT m_nPages = 2;
    // 0 never stops the job; otherwise this is the last page to be printed.
    UINT m_nStopAfter = 0;
    int m_nMapMode = MM_TEXT;
    std::vector<CPrintedPage> m_printed;
    int m_nBegun = 0;
    int m_nEnded = 0;
    // OnDraw calls on the printer.
    int m_nDrawn = 0;

    // Runs for the screen as well, so only calls with a printing DC are counted.
    void OnDraw(CDC* pDC) override
    {
        if (pDC->IsPrinting())
            ++m_nDrawn;
        pDC->MoveTo(0, 0);
        pDC->LineTo(200, 0);
        pDC->TextOut(10, 20, "2330");
    }

protected:
    // The page count has to be set before DoPreparePrinting, which brings up the dialog.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (m_nPages != 0)
            pInfo->SetMaxPage(m_nPages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { ++m_nBegun; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_nEnded; }
    // The base class goes first because it makes its own decision about going on. The info is null
    // when the view is drawn on the screen. With m_nStopAfter at 2, page 3 gets FALSE and is not
    // printed.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(m_nMapMode);
        if (pInfo != nullptr && m_nStopAfter != 0 && pInfo->m_nCurPage > m_nStopAfter)
            pInfo->m_bContinuePrinting = FALSE;
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_printed.push_back({pInfo->m_nCurPage, pInfo->m_rectDraw, pDC->IsPrinting()});
        CView::OnPrint(pDC, pInfo);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPagesView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
END_MESSAGE_MAP()

class ViewPrintTest : public CHeadlessDesktop {
protected:
    // The application object comes before the windows, which look it up. Frame and view are made
    // with new and never deleted here: MFC windows of these classes delete themselves when
    // destroyed.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = std::make_unique<CWinApp>("ZulPrintTest");
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Quotes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
        m_pView = new CPagesView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_pFrame, 1));
        m_file = m_folder.File("quotes.pdf");
    }
    void TearDown() override
    {
        // The responder holds a pointer to this fixture, so it is removed before anything is taken
        // apart. Destroying the frame takes the view with it.
        ZulSetModalResponder(nullptr);
        m_pFrame->DestroyWindow();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }

    // The print dialog answered with the PDF printer writing to FILE; CANCEL cancels it instead.
    void AnswerWithPdf(bool cancel = false)
    {
        m_dialogs = 0;
        // The dialog is operated through messages, as a user would do it. The result parameter is
        // left alone and the return value is false on both paths.
        ZulSetModalResponder([this, cancel](const CModalRequest& request, INT_PTR*) {
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            ++m_dialogs;
            CWnd* dlg = CWnd::FromHandle(request.hwnd);
            dlg->SendDlgItemMessage(cmb4, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                reinterpret_cast<LPARAM>(ZUL_PDF_PRINTER));
            // CB_SELECTSTRING does not notify the parent, so the change is announced by hand;
            // otherwise the dialog would not learn of the new printer.
            dlg->SendMessage(WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE), 0);
            dlg->SetDlgItemText(edt4, m_file.c_str());
            dlg->SendMessage(WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
            return false;
        });
    }

    // Sent as a command rather than called, because both ids lead to the same handler and the id
    // is what tells direct printing apart.
    void Print(UINT nID = ID_FILE_PRINT) { m_pView->SendMessage(WM_COMMAND, nID, 0); }

    std::vector<UINT> PrintedPages() const
    {
        std::vector<UINT> pages;
        for (const CPrintedPage& printed : m_pView->m_printed)
            pages.push_back(printed.page);
        return pages;
    }

    zultest::CTempFolder m_folder;
    std::string m_file;
    std::unique_ptr<CWinApp> m_app;
    CFrameWnd* m_pFrame = nullptr;
    CPagesView* m_pView = nullptr;
    int m_dialogs = 0;
};

TEST_F(ViewPrintTest, TwoPagesGoThroughThePrintPathIntoAPdf)
{
    AnswerWithPdf();
    Print();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_EQ(PrintedPages(), (std::vector<UINT>{1, 2}));
    for (const CPrintedPage& printed : m_pView->m_printed) {
        // The printable area of an A4 page at 300 dpi, in MM_TEXT's device units.
        EXPECT_EQ(printed.rectDraw, CRect(0, 0, 2480, 3508));
        EXPECT_TRUE(printed.printing);
    }
    EXPECT_EQ(m_pView->m_nDrawn, 2);
    EXPECT_EQ(m_pView->m_nBegun, 1);
    EXPECT_EQ(m_pView->m_nEnded, 1);
    EXPECT_EQ(PdfPages(m_file), 2);
    // The main window is given back once the job is done.
    EXPECT_TRUE(m_pFrame->IsWindowEnabled());
}

TEST_F(ViewPrintTest, TheDrawingRectangleIsInTheMappingModeOfThePage)
{
    // This mode counts in hundredths of an inch: 2480 / 300 * 100 is about 827, and 3508 / 300 *
    // 100 about 1169, negative because y grows upwards.
    m_pView->m_nMapMode = MM_LOENGLISH;
    m_pView->m_nPages = 1;
    AnswerWithPdf();
    Print();
    ASSERT_EQ(m_pView->m_printed.size(), 1u);
    // 2480 x 3508 pixels at 300 dpi are 8.27 x 11.69 inches; y grows upwards.
    EXPECT_EQ(m_pView->m_printed[0].rectDraw, CRect(0, 0, 827, -1169));
}

TEST_F(ViewPrintTest, ContinuePrintingFalseEndsTheJob)
{
    struct Case {
        const char* name;
        UINT pages;
        UINT stopAfter;
        std::vector<UINT> printed;
    } cases[] = {
        {"stopped by the view", 3, 2, {1, 2}},
        {"length unknown", 0, 0, {1}},
    };
    // Both jobs write to the same file, so the single page counted in the second round also shows
    // that the first job's two pages were replaced.
    for (const Case& c : cases) {
        m_pView->m_printed.clear();
        m_pView->m_nPages = c.pages;
        m_pView->m_nStopAfter = c.stopAfter;
        AnswerWithPdf();
        Print();
        EXPECT_EQ(PrintedPages(), c.printed) << c.name;
        EXPECT_EQ(PdfPages(m_file), static_cast<int>(c.printed.size())) << c.name;
    }
}

TEST_F(ViewPrintTest, CancelPrintsNothing)
{
    // Printer and file are still chosen before the cancel, so a file would have a name to go to if
    // one were written.
    AnswerWithPdf(true);
    Print();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_pView->m_printed.empty());
    EXPECT_EQ(m_pView->m_nBegun, 0);
    EXPECT_FALSE(std::filesystem::exists(m_file));
}

TEST_F(ViewPrintTest, DirectPrintingUsesTheApplicationsPrinterWithoutTheDialog)
{
    AnswerWithPdf();
    Print();
    ASSERT_EQ(m_dialogs, 1);
    // Without this the two pages counted below could be those of the first job.
    std::filesystem::remove(m_file);
    m_pView->m_printed.clear();
    Print(ID_FILE_PRINT_DIRECT);
    // Still 1: the direct job opened no dialog, though the responder was ready for one.
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_EQ(PrintedPages(), (std::vector<UINT>{1, 2}));
    EXPECT_EQ(PdfPages(m_file), 2);

    CDC dc;
    ASSERT_TRUE(m_app->CreatePrinterDC(dc));
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
}

TEST_F(ViewPrintTest, PrintSetUpTurnsThePaperAndKeepsThePdfFile)
{
    AnswerWithPdf();
    Print();
    std::filesystem::remove(m_file);
    // Replaces the responder from AnswerWithPdf. It picks the second orientation button and
    // touches neither printer nor file.
    ZulSetModalResponder([](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        CWnd* dlg = CWnd::FromHandle(request.hwnd);
        dlg->CheckRadioButton(rad1, rad2, rad2);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        return false;
    });
    m_app->OnFilePrintSetup();
    PRINTDLG pd = {};
    ASSERT_TRUE(m_app->GetPrinterDeviceDefaults(&pd));
    auto* devMode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
    ASSERT_NE(devMode, nullptr);
    EXPECT_EQ(devMode->dmOrientation, DMORIENT_LANDSCAPE);
    GlobalUnlock(pd.hDevMode);

    m_pView->m_printed.clear();
    Print(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(m_pView->m_printed.size(), 2u);
    // Width and height have changed places compared with the upright page. The output still lands
    // in m_file, although the set-up dialog was given no file name.
    EXPECT_EQ(m_pView->m_printed[0].rectDraw, CRect(0, 0, 3508, 2480));
    EXPECT_EQ(PdfPages(m_file), 2);
}

} // namespace
