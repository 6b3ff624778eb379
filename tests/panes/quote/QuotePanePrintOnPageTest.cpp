// The table print of the quote pane of the started program's home page, on
// the page of a print preview.
#include "tests/app/StartedProgram.h"

#include "platform/gdi/Printers.h"
#include "platform/gdi/PreviewPage.h"
#include "platform/mfc/PrintInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class QuotePanePrintOnPageTest : public CStartedProgram {
protected:
    // The lower half of each pane's place on a printed page: its rows, not its title.
    struct CPrintedPage {
        std::vector<std::vector<COLORREF>> panes;
    };
    CPrintedPage PrintWholePage(CPageViewWnd* pPage, const std::vector<CWnd*>& panes)
    {
        CPrintedPage printed;
        HDC hPrinter = ::CreateDC("winspool", ZUL_PDF_PRINTER, nullptr, nullptr);
        CDC dc;
        dc.Attach(ZulCreatePreviewPageDC(hPrinter));
        if (dc.GetSafeHdc() == nullptr) {
            ::DeleteDC(hPrinter);
            return printed;
        }
        CRect rcView;
        pPage->GetClientRect(&rcView);
        const int nScale = CmuView::PrintScale(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES),
            rcView.Width(), rcView.Height());
        const int nSaved = dc.SaveDC();
        pPage->Print(&dc, 1, 0, nullptr);
        dc.RestoreDC(nSaved);
        for (CWnd* pPane : panes) {
            CRect rc;
            pPane->GetWindowRect(&rc);
            pPage->ScreenToClient(&rc);
            std::vector<COLORREF> pixels;
            for (int y = (rc.top + rc.Height() / 2) * nScale; y < (rc.bottom - 2) * nScale; y += 2)
                for (int x = (rc.left + 2) * nScale; x < (rc.right - 2) * nScale; x += 2)
                    pixels.push_back(dc.GetPixel(x, y));
            printed.panes.push_back(pixels);
        }
        ::DeleteDC(dc.Detach());
        ::DeleteDC(hPrinter);
        return printed;
    }
};

} // namespace

// The table print of the active pane on A4 at 300 dpi: a page's rows reach
// down to the bottom margin, above the footer, and its columns stay on the paper.
TEST_F(QuotePanePrintOnPageTest, APrintedTablePageFillsThePaperWithinItsMargins)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    auto* pPane = PaneOfMode<CQuotePaneWnd>(4);
    CPageViewWnd* pPage = ActivePage();
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPage, nullptr);
    for (int i = 0; i < pPage->GetPaneFrameCount(); ++i) {
        if (pPage->GetPaneFrame(i)->GetActivePaneWnd() == pPane)
            pPage->ActivatePaneFrame(pPage->GetPaneFrame(i));
    }
    ASSERT_EQ(pPage->GetActivePaneFrame()->GetActivePaneWnd(), pPane);
    MainFrame()->GetActivePageView()->SetPrintMode(3);
    HDC hPrinter = ::CreateDC("winspool", ZUL_PDF_PRINTER, nullptr, nullptr);
    ASSERT_NE(hPrinter, nullptr);
    CDC dc;
    dc.Attach(ZulCreatePreviewPageDC(hPrinter));
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    // The server's processing is not waited for here.
    CScopedModalResponder responder([](const CModalRequest& request, INT_PTR*) {
        if (request.kind == ZUL_MODAL_DIALOG)
            ::PostMessage(request.hwnd, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    CPrintInfo info;
    info.m_bPreview = TRUE;
    pPage->BeginPrinting(&dc, &info);
    ASSERT_GT(pPane->GetPrintRowPages(), 1);
    info.m_nCurPage = 1;
    // The page view leaves its mapping to the print job; the pixels are read in device units.
    const int nSaved = dc.SaveDC();
    pPage->Print(&dc, 3, DMORIENT_PORTRAIT, &info);
    dc.RestoreDC(nSaved);
    const int cx = dc.GetDeviceCaps(HORZRES);
    const int cy = dc.GetDeviceCaps(VERTRES);
    const auto dark = [&](int x, int y) { return GetRValue(dc.GetPixel(x, y)) < 128; };
    // The table's left edge at the left margin, 150 device pixels.
    int nBottom = 0;
    for (int y = cy - 101; y > 200 && nBottom == 0; --y) {
        for (int x = 140; x < 170 && nBottom == 0; ++x)
            nBottom = dark(x, y) ? y : 0;
    }
    const int nLine = 3 * pPane->PrintLineHeight();
    EXPECT_GT(nBottom, cy - 200 - nLine) << "line " << nLine;
    EXPECT_LE(nBottom, cy - 200);
    int nRight = 0;
    for (int x = cx - 1; x > 0 && nRight == 0; --x)
        nRight = dark(x, 201 + nLine / 2) ? x : 0;
    EXPECT_GT(nRight, 150);
    EXPECT_LE(nRight, cx - 150);
    ::DeleteDC(dc.Detach());
    ::DeleteDC(hPrinter);
}

// The preview hides the page view while it prints the page; the table's rows
// and the chart's bars must still be on its paper, as on the printer's.
TEST_F(QuotePanePrintOnPageTest, ThePreviewPrintsTheTableAndTheChartAsThePrinterDoes)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    auto* pTable = PaneOfMode<CQuotePaneWnd>(4);
    auto* pChart = PaneOfMode<CKChartPaneWnd>(10);
    CPageViewWnd* pPage = ActivePage();
    CmuView* pView = MainFrame()->GetActivePageView();
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pView, nullptr);
    const std::vector<CWnd*> panes = {pTable, pChart};
    CPrintedPage printed = PrintWholePage(pPage, panes);
    pView->ShowWindow(SW_HIDE);
    CPrintedPage previewed = PrintWholePage(pPage, panes);
    pView->ShowWindow(SW_SHOW);
    ASSERT_EQ(printed.panes.size(), 2u);
    ASSERT_EQ(previewed.panes.size(), 2u);
    const char* names[] = {"table", "chart"};
    for (size_t i = 0; i < panes.size(); ++i) {
        const std::set<COLORREF> colours(printed.panes[i].begin(), printed.panes[i].end());
        EXPECT_GT(colours.size(), 2u) << "the printed " << names[i] << " has its content";
        EXPECT_TRUE(printed.panes[i] == previewed.panes[i]) << "the " << names[i] << " in the preview";
    }
}
