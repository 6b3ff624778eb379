#include "platform/mfc.h"
#include "tests/platform/mfc/ResourcePackTest.h"

#include <gtest/gtest.h>

namespace {

const char kForms[] = R"rc(400 DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | WS_CHILD
FONT 9, "Sans"
BEGIN
    EDITTEXT 1001, 10, 10, 80, 12
    EDITTEXT 1002, 10, 30, 80, 12
    PUSHBUTTON "Query", 1003, 100, 10, 50, 14
END
)rc";

class CChartView : public CScrollView {
public:
    void OnDraw(CDC*) override {}
};

class COrderForm : public CFormView {
public:
    explicit COrderForm(UINT nIDTemplate = 400) : CFormView(nIDTemplate) {}
    CString m_code = "2330";

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1001, m_code); }
};

SCROLLINFO BarInfo(CWnd* pWnd, int nBar)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    pWnd->GetScrollInfo(nBar, &info);
    return info;
}

class ViewTest : public CResourcePackTest {
protected:
    ViewTest() : CResourcePackTest(kForms) {}
    void SetUp() override
    {
        CResourcePackTest::SetUp();
        m_pParent = new CFrameWnd;
        ASSERT_TRUE(m_pParent->Create(nullptr, "Views", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
    }
    void TearDown() override
    {
        m_pParent->DestroyWindow();
        CResourcePackTest::TearDown();
    }
    CFrameWnd* m_pParent = nullptr;
};

TEST_F(ViewTest, ScrollSizesSetTheBarsAndScrollingStaysInTheTotal)
{
    auto* pView = new CChartView;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), m_pParent, 1));
    pView->SetScrollSizes(MM_TEXT, CSize(1000, 40));
    EXPECT_NE(pView->GetStyle() & WS_HSCROLL, 0u);
    EXPECT_EQ(pView->GetStyle() & WS_VSCROLL, 0u);
    CRect client;
    pView->GetClientRect(&client);
    SCROLLINFO horz = BarInfo(pView, SB_HORZ);
    EXPECT_EQ(horz.nMin, 0);
    EXPECT_EQ(horz.nMax, 999);
    EXPECT_EQ(horz.nPage, static_cast<UINT>(client.Width()));
    EXPECT_EQ(pView->GetTotalSize(), CSize(1000, 40));

    int last = 1000 - client.Width();
    pView->ScrollToPosition(CPoint(5000, 0));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(last, 0));
    // A line is a tenth of the total, a page the window's width.
    struct Case {
        UINT code;
        int expected;
    } cases[] = {
        {SB_LINELEFT, last - 100},
        {SB_PAGELEFT, last - 100 - client.Width()},
        {SB_LEFT, 0},
        {SB_LINELEFT, 0},
        {SB_RIGHT, last},
    };
    for (const Case& c : cases) {
        pView->SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, 0), 0);
        EXPECT_EQ(pView->GetScrollPosition().x, c.expected) << c.code;
    }
    EXPECT_FALSE(pView->OnScroll(MAKEWORD(SB_LINERIGHT, 0xFF), 0, FALSE));
    EXPECT_TRUE(pView->OnScroll(MAKEWORD(SB_LINELEFT, 0xFF), 0, FALSE));
    EXPECT_EQ(pView->GetScrollPosition().x, last);

    // Drawing follows the position.
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    POINT origin = {};
    ::GetViewportOrgEx(dc.m_hDC, &origin);
    EXPECT_EQ(origin.x, -last);
    // A printed page starts at the document's top left, however the window is scrolled.
    CDC printDC;
    ASSERT_TRUE(printDC.CreateCompatibleDC(nullptr));
    printDC.m_bPrinting = TRUE;
    pView->OnPrepareDC(&printDC);
    ::GetViewportOrgEx(printDC.m_hDC, &origin);
    EXPECT_EQ(origin.x, 0);

    // A total that fits takes the bars away and goes back to the start.
    pView->SetScrollSizes(MM_TEXT, CSize(100, 50));
    EXPECT_EQ(pView->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 0));
    pView->SetScrollSizes(MM_TEXT, CSize(100, 1000), CSize(0, 30), CSize(0, 7));
    EXPECT_NE(pView->GetStyle() & WS_VSCROLL, 0u);
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 37));
    pView->DestroyWindow();
}

TEST_F(ViewTest, AFormViewHoldsItsTemplatesControlsAndLoadsItsDataOnTheFirstUpdate)
{
    auto* pForm = new COrderForm;
    ASSERT_TRUE(pForm->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), m_pParent, 2));
    ASSERT_NE(pForm->GetDlgItem(1001), nullptr);
    ASSERT_NE(pForm->GetDlgItem(1003), nullptr);
    EXPECT_EQ(::GetDlgCtrlID(pForm->m_hWnd), 2);
    // Smaller than its template, the form scrolls.
    EXPECT_NE(pForm->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    EXPECT_GT(pForm->GetTotalSize().cx, 100);

    pForm->SendMessage(WM_INITIALUPDATE);
    CString text;
    pForm->GetDlgItemText(1001, text);
    EXPECT_STREQ(text, "2330");
    pForm->SetDlgItemText(1001, "2317");
    EXPECT_TRUE(pForm->UpdateData());
    EXPECT_STREQ(pForm->m_code, "2317");

    // Tab walks the controls as in a dialog.
    HWND hCode = pForm->GetDlgItem(1001)->m_hWnd;
    ::SetFocus(hCode);
    MSG tab = {hCode, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(pForm->PreTranslateMessage(&tab));
    EXPECT_EQ(::GetFocus(), pForm->GetDlgItem(1002)->m_hWnd);
    pForm->DestroyWindow();

    COrderForm missing(999);
    EXPECT_FALSE(missing.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), m_pParent, 3));
    EXPECT_EQ(missing.m_hWnd, nullptr);
}

// A frame whose accelerator is F11.
class CKeyFrame : public CFrameWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F11) {
            ++m_nF11;
            return TRUE;
        }
        return CFrameWnd::PreTranslateMessage(pMsg);
    }
    int m_nF11 = 0;
};

TEST_F(ViewTest, AFormViewLetsItsFramesAcceleratorsBeforeItsControlsTakeTheKeys)
{
    auto* pFrame = new CKeyFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
    auto* pForm = new COrderForm;
    ASSERT_TRUE(pForm->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), pFrame, 2));
    HWND hCode = pForm->GetDlgItem(1001)->m_hWnd;
    ::SetFocus(hCode);
    MSG f11 = {hCode, WM_KEYDOWN, VK_F11, 0, 0, {}};
    EXPECT_TRUE(pForm->PreTranslateMessage(&f11));
    EXPECT_EQ(pFrame->m_nF11, 1);
    // Keys the frame does not take still walk the controls.
    MSG tab = {hCode, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(pForm->PreTranslateMessage(&tab));
    EXPECT_EQ(::GetFocus(), pForm->GetDlgItem(1002)->m_hWnd);
    EXPECT_EQ(pFrame->m_nF11, 1);
    pFrame->DestroyWindow();
}

} // namespace
