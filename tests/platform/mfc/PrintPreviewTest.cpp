/*
 * Drives print preview end to end in a frame on a headless desktop: a two-page view is previewed,
 * turned, zoomed, printed and closed, and the tests read back pixels, window states and counters.
 * The view logs the printing hooks as they are called, the fixture builds the frame and samples
 * the screen, and a derived preview swaps in its own zoom rule. A test sends a command, pumps
 * messages until idle so that the repaint has happened, then checks. The page log grows with each
 * painting, so a test that wants an exact sequence clears it just before the pump.
 */
#include "platform/mfc.h"
#include "platform/mfc/PreviewDC.h"
#include "platform/mfc/PreviewView.h"
#include "platform/mfc/PrintInfo.h"
#include "platform/mfc/PrintPreviewState.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// MFC's preview mode hides and restores the frame's standard bars by id, so the tool bar carries
// one of these ids.
constexpr UINT ID_TOOL_BAR = AFX_IDW_TOOLBAR;

// Two pages in hundredths of the printable area: page 1 marks its top left
// quarter, page 2 its bottom right one.
class CPagesView : public CView {
    // The frame makes the view from its runtime class through CCreateContext, which needs dynamic
    // creation.
    DECLARE_DYNCREATE(CPagesView)
public:
    // Draws nothing, so black pixels found in the preview can only come from OnPrint.
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // This limit turns Next off on page 2 and ends a print job after two pages.
        pInfo->SetMaxPage(2);
        // A refusal here comes before OnBeginPrinting, which is why a refused preview leaves both
        // m_nBegun and m_nEnded at 0.
        if (m_bRefuse)
            return FALSE;
        // The preview finds the printer itself when the view chose none.
        return pInfo->m_bPreview || DoPreparePrinting(pInfo);
    }
    // Records the resolution the DC reports. In a preview that is the printer's and not the
    // screen's, although the output lands on the screen.
    void OnBeginPrinting(CDC* pDC, CPrintInfo*) override
    {
        ++m_nBegun;
        m_nPrinterDPI = pDC->GetDeviceCaps(LOGPIXELSX);
    }
    // Maps 100 by 100 logical units onto the printable area whatever the resolution. With 2400
    // pixels across, one unit is 24 pixels wide.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        // pInfo is null when the DC is prepared for ordinary screen drawing; then the default
        // mapping stays.
        if (pInfo == nullptr)
            return;
        // The mode has to come first: the extents take effect only in a mapping mode that lets
        // them be set.
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(100, 100);
        pDC->SetViewportExt(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    }
    // Logs the page, then blackens one quarter of it, so that samples at 0.25 and 0.75 of the
    // paper tell which page is shown. A repaint logs its page again, hence the tests look at the
    // last entry or clear the log.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_pages.push_back(pInfo->m_nCurPage);
        // Kept as OnPrint receives it, after OnPrepareDC has set the mapping, so it reads 0, 0,
        // 100, 100 and not device pixels.
        m_rectDraw = pInfo->m_rectDraw;
        CRect mark = pInfo->m_nCurPage == 1 ? CRect(0, 0, 50, 50) : CRect(50, 50, 100, 100);
        pDC->FillSolidRect(&mark, RGB(0, 0, 0));
    }
    // Counts the ends of previews and print jobs alike: a preview that goes on to print brings the
    // count to 2.
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_nEnded; }

    BOOL m_bRefuse = FALSE;
    int m_nBegun = 0;
    int m_nEnded = 0;
    int m_nPrinterDPI = 0;
    // Page numbers in the order of painting, repeats included.
    std::vector<UINT> m_pages;
    CRect m_rectDraw;

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CPagesView, CView)

BEGIN_MESSAGE_MAP(CPagesView, CView)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
END_MESSAGE_MAP()

// The page objects of a PDF file.
int PdfPages(const std::string& path)
{
    // Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an
    // empty string and so a count of 0.
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
        // Skips blanks between key and value, so "/Type /Page" and "/Type/Page" both match; at + 5
        // is the first character behind "/Type".
        size_t name = pdf.find_first_not_of(" \r\n\t", at + 5);
        // A letter behind "/Page" rules the match out, so the page tree's "/Type /Pages" is not
        // counted. The end of the data counts as no letter, and the cast keeps bytes above 127
        // valid for isalpha.
        if (name != std::string::npos && pdf.compare(name, 5, "/Page") == 0
            && (name + 5 >= pdf.size() || !std::isalpha(static_cast<unsigned char>(pdf[name + 5]))))
            ++pages;
    }
    return pages;
}

// A preview of its own zoom: steps of a tenth, the page's ratio its own.
class CStepPreview : public CPreviewView {
    DECLARE_DYNCREATE(CStepPreview)
public:
    // nPage counts the pages on display from 0, not the document's pages, and is not checked
    // against the array.
    CRect PageRect(UINT nPage) const { return m_pPageInfo[nPage].rectScreen; }
    CSize Unscaled() const { return m_pPageInfo[0].sizeUnscaled; }
    UINT ZoomState() const { return m_nZoomState; }
    // The number of pages shown side by side: 1 here, although the document has two.
    UINT Pages() const { return m_nPages; }
    // What a subclass does after new printer settings.
    BOOL Rebuild() { return SetPrintView(m_pPrintView); }
    // Proves that the button was on the bar before OnCreate destroyed it. Without this, a bar that
    // never had the button would pass the later check that it is gone.
    BOOL m_bBarFound = FALSE;

protected:
    // The base runs first because it sets up the preview this code relies on; returning -1 makes
    // the creation of the window fail.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CPreviewView::OnCreate(lpcs) == -1)
            return -1;
        // The bar exists before the view, so the view can take its controls out.
        if (m_pToolBar == nullptr)
            return -1;
        if (CWnd* pNumPage = m_pToolBar->GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)) {
            m_bBarFound = TRUE;
            pNumPage->DestroyWindow();
        }
        return 0;
    }
    // State 0 keeps the base's own fit. State n shows the page at (10 + n)/10 of its unscaled
    // size: in state 2 a width of 400 becomes 400 * 12 / 10 = 480. Multiplying before dividing
    // keeps the tenths in whole-number arithmetic.
    void SetScaledSize(UINT nPage) override
    {
        if (m_nZoomState == 0) {
            CPreviewView::SetScaledSize(nPage);
            return;
        }
        CSize size = m_pPageInfo[nPage].sizeUnscaled;
        // The ratio is a fraction, cx over cy: 11/10 in state 1.
        m_pPageInfo[nPage].sizeScaleRatio = CSize(10 + static_cast<int>(m_nZoomState), 10);
        CSize scaled(size.cx * (10 + static_cast<int>(m_nZoomState)) / 10,
            size.cy * (10 + static_cast<int>(m_nZoomState)) / 10);
        // For the width of 480 the rectangle runs from 8 to 491, three more than the scaled page.
        m_pPageInfo[nPage].rectScreen.SetRect(8, 8, scaled.cx + 11, scaled.cy + 11);
        // The scroll range adds 8 pixels on each side of the rectangle, so a width of 483 scrolls
        // over 499. MM_TEXT keeps these sizes in pixels, like rectScreen.
        SetScrollSizes(MM_TEXT, m_pPageInfo[nPage].rectScreen.Size() + CSize(16, 16), CalcPageDisplaySize());
    }
    // FindPageRect fails beside the paper, so such a click changes nothing; on a hit it reports
    // the page in nPage. SetZoomState then leads back to SetScaledSize for the new size. State 5,
    // a ratio of 15/10, is the largest.
    afx_msg void OnLButtonDown(UINT, CPoint point)
    {
        UINT nPage = 0;
        if (FindPageRect(point, nPage) && m_nZoomState < 5)
            SetZoomState(m_nZoomState + 1, nPage, point);
    }
    // The way back, one step per click. The test for 0 also keeps the unsigned state from wrapping
    // round.
    afx_msg void OnRButtonDown(UINT, CPoint point)
    {
        UINT nPage = 0;
        if (FindPageRect(point, nPage) && m_nZoomState > 0)
            SetZoomState(m_nZoomState - 1, nPage, point);
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CStepPreview, CPreviewView)

BEGIN_MESSAGE_MAP(CStepPreview, CPreviewView)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

class PrintPreviewTest : public CHeadlessDesktop {
protected:
    // Builds from the bottom up: desktop, resources, application, frame with its view, then the
    // bars. The later steps depend on the earlier ones.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The shipped language pack, which holds the preview's bar and texts.
        unsetenv("ZUL_RESOURCES");
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // Has to be set before the first template or string is loaded, or the search would not
        // look in the pack.
        AfxSetResourceHandle(m_hPack);
        m_app = std::make_unique<CWinApp>("ZulPreviewTest");

        // On the heap and never deleted here: a CFrameWnd deletes itself when its window is
        // destroyed.
        m_pFrame = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CPagesView);
        ASSERT_TRUE(m_pFrame->Create(nullptr, "報表", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, nullptr, 0,
            &context));
        // The handle can still be tested with IsWindow after the frame object has gone; the
        // pointer cannot.
        m_hFrame = m_pFrame->m_hWnd;
        m_pView = static_cast<CPagesView*>(m_pFrame->GetPaneWindow());
        ASSERT_NE(m_pView, nullptr);
        // Closing a preview hands the activation back to the view, so there must be an active one
        // to return to.
        m_pFrame->SetActiveView(m_pView);
        ASSERT_TRUE(m_status.Create(m_pFrame));
        // Borrows the preview bar's template. The tests look only at this bar's visibility and
        // position, not at its controls.
        ASSERT_TRUE(m_tools.Create(m_pFrame, AFX_IDD_PREVIEW_TOOLBAR, CBRS_TOP, ID_TOOL_BAR));
        m_app->m_pMainWnd = m_pFrame;
        // IsWindowVisible is true only when the parents are visible too, so the checks on the view
        // and the bars need a shown frame.
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->RecalcLayout();
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // Cleared first, since MFC posts a quit message when the application's main window is
        // destroyed.
        m_app->m_pMainWnd = nullptr;
        if (::IsWindow(m_hFrame))
            ::DestroyWindow(m_hFrame);
        m_app.reset();
        // The handle is dropped before the pack is unloaded, so that no lookup reaches into a
        // freed module.
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    // Null while the pane holds the ordinary view, which is the case before a preview starts and
    // after it has closed.
    CPreviewView* Preview() const { return DYNAMIC_DOWNCAST(CPreviewView, m_pFrame->GetPaneWindow()); }
    HWND PreviewBar() const { return ::GetDlgItem(m_hFrame, AFX_IDW_PREVIEW_BAR); }
    // Sent, not posted: the handler has run when this returns, but repainting waits for the next
    // pump.
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID, 0); }

    // The white paper in the preview's client area, and whether the part of
    // it at (fx, fy) (fractions of its size) is black.
    CRect FindPaper(HWND hWnd) const
    {
        // Samples every second pixel in both directions and grows a rectangle round the white
        // ones. With two pages on display it therefore spans both.
        CRect client;
        ::GetClientRect(hWnd, &client);
        HDC hdc = ::GetDC(hWnd);
        // Starts inside out, so the first white pixel sets all four edges. With no white at all
        // the width stays negative, which the callers' size checks catch.
        CRect paper(client.right, client.bottom, 0, 0);
        for (int y = 0; y < client.bottom; y += 2)
            for (int x = 0; x < client.right; x += 2)
                if (::GetPixel(hdc, x, y) == RGB(255, 255, 255)) {
                    paper.left = std::min(paper.left, static_cast<LONG>(x));
                    paper.top = std::min(paper.top, static_cast<LONG>(y));
                    // Right and bottom lie one past the last pixel, as usual for a RECT. The
                    // stride of 2 can leave an edge one pixel short.
                    paper.right = std::max(paper.right, static_cast<LONG>(x + 1));
                    paper.bottom = std::max(paper.bottom, static_cast<LONG>(y + 1));
                }
        ::ReleaseDC(hWnd, hdc);
        return paper;
    }
    bool IsBlackAt(HWND hWnd, const CRect& paper, double fx, double fy) const
    {
        // The fractions are measured from the paper's corner: left 10, width 200 and fx 0.25 give
        // x = 60.
        HDC hdc = ::GetDC(hWnd);
        COLORREF colour = ::GetPixel(hdc, paper.left + static_cast<int>(paper.Width() * fx),
            paper.top + static_cast<int>(paper.Height() * fy));
        ::ReleaseDC(hWnd, hdc);
        return colour == RGB(0, 0, 0);
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    std::unique_ptr<CWinApp> m_app;
    CFrameWnd* m_pFrame = nullptr;
    HWND m_hFrame = nullptr;
    CPagesView* m_pView = nullptr;
    CStatusBar m_status;
    // The bars are members, but their windows are children of the frame; TearDown destroys the
    // frame before these objects go.
    CDialogBar m_tools;
};

TEST_F(PrintPreviewTest, ThePreviewShowsThePagesTheViewPrints)
{
    // Gives the preview a menu to take away; the same handle has to be back after the close.
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, ID_FILE_PRINT_PREVIEW, "預覽列印");
    ::SetMenu(m_hFrame, hMenu);
    Command(ID_FILE_PRINT_PREVIEW);
    PumpUntilIdle();

    CPreviewView* pPreview = Preview();
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(m_pFrame->GetActiveView(), pPreview);
    EXPECT_TRUE(m_pFrame->IsInPreviewMode());
    // The frame is the preview's: its bar, the status line, no menu, the view and its bar hidden.
    ASSERT_NE(PreviewBar(), nullptr);
    for (UINT nID : {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_NUMPAGE,
             AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE})
        EXPECT_NE(::GetDlgItem(PreviewBar(), static_cast<int>(nID)), nullptr) << nID;
    EXPECT_TRUE(m_status.IsVisible());
    EXPECT_FALSE(m_tools.IsVisible());
    EXPECT_FALSE(m_pView->IsWindowVisible());
    EXPECT_EQ(::GetMenu(m_hFrame), nullptr);
    EXPECT_EQ(m_pView->m_nBegun, 1);
    EXPECT_EQ(m_pView->m_nPrinterDPI, 300) << "the default printer's resolution";

    // Kept because the preview object goes with its window; the handle can still be tested after
    // the close.
    HWND hPreview = pPreview->m_hWnd;
    CRect paper = FindPaper(hPreview);
    ASSERT_GT(paper.Width(), 100);
    // A4 paper keeps its shape on the screen.
    EXPECT_NEAR(static_cast<double>(paper.Height()) / paper.Width(), 297.0 / 210.0, 0.03);
    // Fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(m_pView->m_pages.empty());
    EXPECT_EQ(m_pView->m_pages.back(), 1u);
    EXPECT_EQ(m_pView->m_rectDraw, CRect(0, 0, 100, 100)) << "the printable area in the view's mapping";
    EXPECT_TRUE(IsBlackAt(hPreview, paper, 0.25, 0.25));
    EXPECT_FALSE(IsBlackAt(hPreview, paper, 0.75, 0.75));

    // Prev is off on page 1, Next on; Next Page shows page 2.
    pPreview->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ::SendMessage(PreviewBar(), WM_IDLEUPDATECMDUI, TRUE, 0);
    // The buttons take their state from the WM_IDLEUPDATECMDUI just sent, so it has to be sent
    // again after each change of page.
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_PREV)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_NEXT)));
    ::SendMessage(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_NEXT), BM_CLICK, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_pages.back(), 2u);
    // The paper lies where it did before, so the old rectangle still serves; only the black
    // quarter has moved.
    EXPECT_FALSE(IsBlackAt(hPreview, paper, 0.25, 0.25));
    EXPECT_TRUE(IsBlackAt(hPreview, paper, 0.75, 0.75));
    ::SendMessage(PreviewBar(), WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_NEXT)));

    // Close gives the frame back and ends the printing once.
    Command(AFX_ID_PREVIEW_CLOSE);
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hPreview));
    EXPECT_EQ(PreviewBar(), nullptr);
    EXPECT_EQ(m_pView->m_nEnded, 1);
    EXPECT_FALSE(m_pFrame->IsInPreviewMode());
    EXPECT_EQ(m_pFrame->GetPaneWindow(), m_pView);
    EXPECT_EQ(m_pFrame->GetActiveView(), m_pView);
    EXPECT_TRUE(m_pView->IsWindowVisible());
    EXPECT_TRUE(m_tools.IsVisible());
    EXPECT_TRUE(m_status.IsVisible());
    EXPECT_EQ(::GetMenu(m_hFrame), hMenu);
    CRect client;
    m_pFrame->GetClientRect(&client);
    CRect pane;
    // GetWindowRect answers in screen coordinates, so both rectangles are converted to the frame's
    // client area. The view's top meeting the bar's bottom shows that the layout was redone after
    // the close.
    m_pView->GetWindowRect(&pane);
    m_pFrame->ScreenToClient(&pane);
    CRect tools;
    m_tools.GetWindowRect(&tools);
    m_pFrame->ScreenToClient(&tools);
    EXPECT_EQ(pane.top, tools.bottom);
}

TEST_F(PrintPreviewTest, TwoPagesZoomAndPrintingThroughTheViewsPrintPath)
{
    Command(ID_FILE_PRINT_PREVIEW);
    PumpUntilIdle();
    CPreviewView* pPreview = Preview();
    ASSERT_NE(pPreview, nullptr);
    HWND hPreview = pPreview->m_hWnd;
    CRect onePage = FindPaper(hPreview);

    Command(AFX_ID_PREVIEW_NUMPAGE);
    // Cleared between command and pump: the command switches the layout and the pump paints it, so
    // the log holds one painting of pages 1 and 2.
    m_pView->m_pages.clear();
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_pages, (std::vector<UINT>{1, 2}));
    CRect twoPages = FindPaper(hPreview);
    EXPECT_GT(twoPages.Width(), onePage.Width()) << "side by side";
    // The button offers one page again.
    ::SendMessage(PreviewBar(), WM_IDLEUPDATECMDUI, TRUE, 0);
    CString text;
    CWnd::FromHandle(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_NUMPAGE))->GetWindowText(text);
    CString onePageText;
    // Compared with the string resource, not with a literal, so the check holds in whatever
    // language the pack is.
    onePageText.LoadString(AFX_IDS_ONEPAGE);
    EXPECT_STREQ(text, onePageText);

    // Zooming in shows one page larger, with scroll bars; out again, two.
    Command(AFX_ID_PREVIEW_ZOOMIN);
    PumpUntilIdle();
    EXPECT_NE(pPreview->GetStyle() & WS_VSCROLL, 0u);
    Command(AFX_ID_PREVIEW_ZOOMIN);
    // Three steps in are sent against two steps out below. The third finds the largest zoom and
    // changes nothing, or two steps out would not return to the two pages.
    Command(AFX_ID_PREVIEW_ZOOMIN);
    PumpUntilIdle();
    ::SendMessage(PreviewBar(), WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_ZOOMIN)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_NUMPAGE)));
    Command(AFX_ID_PREVIEW_ZOOMOUT);
    Command(AFX_ID_PREVIEW_ZOOMOUT);
    m_pView->m_pages.clear();
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_pages, (std::vector<UINT>{1, 2}));

    // Print closes the preview, then the view prints the same pages through its print path.
    std::string file = m_folder.File("report.pdf");
    // The print dialog is modal and would hold up the test, so this callback fills it in from
    // inside the dialog's own loop. Returning false leaves the dialog to end by itself through the
    // IDOK sent to it.
    CScopedModalResponder responder([&file](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        CWnd* pDlg = CWnd::FromHandle(request.hwnd);
        pDlg->SendDlgItemMessage(cmb4, CB_SELECTSTRING, static_cast<WPARAM>(-1),
            reinterpret_cast<LPARAM>(ZUL_PDF_PRINTER));
        // Selecting by message raises no CBN_SELCHANGE, so the dialog is told of the new printer
        // by hand.
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE), 0);
        pDlg->SetDlgItemText(edt4, file.c_str());
        pDlg->SendMessage(WM_COMMAND, IDOK, 0);
        return false;
    });
    // Drops what the preview painted, so the pages found below come from the print job.
    m_pView->m_pages.clear();
    ::SendMessage(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_PRINT), BM_CLICK, 0, 0);
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hPreview));
    EXPECT_EQ(m_pView->m_pages, (std::vector<UINT>{1, 2}));
    EXPECT_EQ(m_pView->m_nEnded, 2) << "the preview's printing, then the print job";
    // Counts in the written file, independently of the view's log.
    EXPECT_EQ(PdfPages(file), 2);
}

// WM_CLOSE sent to a frame in preview mode ends the preview and goes no further.
TEST_F(PrintPreviewTest, ClosingTheFrameInPreviewOnlyClosesThePreview)
{
    Command(ID_FILE_PRINT_PREVIEW);
    PumpUntilIdle();
    ASSERT_NE(Preview(), nullptr);
    m_pFrame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    // Fatal, because m_pFrame and m_pView would dangle if the frame had been destroyed.
    ASSERT_TRUE(::IsWindow(m_hFrame));
    EXPECT_EQ(m_pFrame->GetPaneWindow(), m_pView);
    EXPECT_EQ(m_pView->m_nEnded, 1);
}

TEST_F(PrintPreviewTest, ASubclassZoomsByItsOwnStepsOnClicks)
{
    // A preview that starts takes over the state object; after a FALSE return the caller still has
    // to delete it, as the last test does.
    auto* pState = new CPrintPreviewState;
    // Called directly because the menu command leaves no choice of the preview class.
    ASSERT_TRUE(m_pView->DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, m_pView, RUNTIME_CLASS(CStepPreview), pState));
    PumpUntilIdle();
    auto* pPreview = DYNAMIC_DOWNCAST(CStepPreview, m_pFrame->GetPaneWindow());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_TRUE(pPreview->m_bBarFound);
    EXPECT_EQ(::GetDlgItem(PreviewBar(), AFX_ID_PREVIEW_NUMPAGE), nullptr);
    HWND hPreview = pPreview->m_hWnd;

    // Beside the page nothing happens; on it, the next step, the page 11/10 of its size.
    Click(hPreview, 2, 2);
    PumpUntilIdle();
    EXPECT_EQ(pPreview->ZoomState(), 0u);
    CRect page = pPreview->PageRect(0);
    Click(hPreview, page.CenterPoint().x, page.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(pPreview->ZoomState(), 1u);
    CSize unscaled = pPreview->Unscaled();
    // For an unscaled width of 300 the right edge is 300 * 11 / 10 + 11 = 341.
    EXPECT_EQ(pPreview->PageRect(0), CRect(8, 8, unscaled.cx * 11 / 10 + 11, unscaled.cy * 11 / 10 + 11));
    // Scrolled to the clicked point, the page is still under the centre.
    CRect client;
    pPreview->GetClientRect(&client);
    AdvanceTime(1000);
    Click(hPreview, client.CenterPoint().x, client.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(pPreview->ZoomState(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Apart, so that the second is no double click.
        AdvanceTime(1000);
        Click(hPreview, client.CenterPoint().x, client.CenterPoint().y, WM_RBUTTONDOWN);
        PumpUntilIdle();
    }
    EXPECT_EQ(pPreview->ZoomState(), 0u);
    EXPECT_EQ(pPreview->Pages(), 1u);

    EXPECT_TRUE(pPreview->Rebuild());
    m_pView->m_pages.clear();
    PumpUntilIdle();
    // Rebuilding calls OnBeginPrinting again, yet the close below brings only one OnEndPrinting,
    // so the two counts need not match.
    EXPECT_EQ(m_pView->m_nBegun, 2);
    EXPECT_EQ(m_pView->m_pages, std::vector<UINT>{1});

    Command(AFX_ID_PREVIEW_CLOSE);
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hPreview));
    EXPECT_EQ(m_pView->m_nEnded, 1);
}

TEST_F(PrintPreviewTest, APreviewThatCannotStartLeavesTheFrameAsItWas)
{
    // Shared by both failures below, one before the preview starts and one just after it.
    auto expectFrameAsItWas = [this]() {
        EXPECT_EQ(m_pFrame->GetPaneWindow(), m_pView);
        EXPECT_EQ(m_pFrame->GetActiveView(), m_pView);
        EXPECT_TRUE(m_pView->IsWindowVisible());
        EXPECT_TRUE(m_tools.IsVisible());
        EXPECT_FALSE(m_pFrame->IsInPreviewMode());
        EXPECT_EQ(PreviewBar(), nullptr);
        EXPECT_EQ(m_pView->m_nBegun, 0);
        EXPECT_EQ(m_pView->m_nEnded, 0) << "no end of a printing that never began";
    };
    auto* pState = new CPrintPreviewState;
    // No template has the id 999, so the bar cannot be made and the call fails before the preview
    // takes the state object.
    EXPECT_FALSE(m_pView->DoPrintPreview(999, m_pView, RUNTIME_CLASS(CPreviewView), pState));
    delete pState;
    expectFrameAsItWas();

    // A view that refuses to print: the preview has started, and closes at once.
    m_pView->m_bRefuse = TRUE;
    // TRUE although nothing will be shown: the refusal comes after the start. The state object now
    // belongs to the preview and is not deleted here.
    EXPECT_TRUE(m_pView->DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, m_pView, RUNTIME_CLASS(CPreviewView),
        new CPrintPreviewState));
    PumpUntilIdle();
    expectFrameAsItWas();
}

} // namespace
