/*
 * Exercises the HTML control against a simulated server on the local machine and against pages
 * given as strings. A test loads a page through Navigate or Show, waits for the document to
 * complete, and then reads the body text, the address, the pixels or the clipboard. What the
 * control tells its parent is gathered as notices, in order, by the parent window of the fixture.
 * The simulated server runs only in tests that start it, and it must be started before Url is
 * used, because the address contains its port.
 */
#include "outside/muUI/MUHtmlCtrl.h"

#include "brokersim/BrokerSim.h"
#include "outside/MULog/MULog.h"
#include "outside/muUI/HtmlExternal.h"
#include "platform/mfc.h"
#include "platform/test/BmpImage.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Long enough for a busy machine to finish a local page; a page that loads
// ends the wait at once.
const long kDocWaitMs = 30000;

// The notice parent: what the control told it.
class CNoticeParent : public CWnd {
public:
    std::vector<std::pair<UINT, CString>> m_notices;
    // What OnSymbolMenu answers: TRUE takes the menu, FALSE leaves it to the ordinary context
    // menu.
    BOOL m_bTakeSymbolMenu = TRUE;

protected:
    LRESULT OnLink(WPARAM wParam, LPARAM)
    {
        // wParam carries a pointer to the text, and the pair makes its own CString of it, so the
        // notice can be read after the message has returned.
        m_notices.emplace_back(WM_MUHTML_LINK_CLICK, reinterpret_cast<LPCTSTR>(wParam));
        return 0;
    }
    LRESULT OnSymbolMenu(WPARAM wParam, LPARAM)
    {
        m_notices.emplace_back(WM_MUHTML_SYMBOL_MENU, reinterpret_cast<LPCTSTR>(wParam));
        return m_bTakeSymbolMenu;
    }
    // Recorded with an empty text, so context menus and the control's own messages stand in one
    // ordered list.
    void OnContextMenu(CWnd*, CPoint) { m_notices.emplace_back(WM_CONTEXTMENU, CString()); }
    LRESULT OnOther(WPARAM wParam, LPARAM)
    {
        m_notices.emplace_back(WM_MUHTML_OTHER_NOTICE, reinterpret_cast<LPCTSTR>(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNoticeParent, CWnd)
    ON_MESSAGE(WM_MUHTML_LINK_CLICK, OnLink)
    ON_MESSAGE(WM_MUHTML_OTHER_NOTICE, OnOther)
    ON_MESSAGE(WM_MUHTML_SYMBOL_MENU, OnSymbolMenu)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CBrokerSimReply Page(const std::string& body, const std::string& type = "text/html; charset=utf-8")
{
    CBrokerSimReply reply;
    reply.strBody = body;
    reply.strContentType = type;
    // Sends the body uncompressed, so the control receives the bytes exactly as given.
    reply.gzip = CBrokerSimReply::GzipNone;
    return reply;
}

class MUHtmlCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 420, 320), nullptr, 0));
        ASSERT_TRUE(m_html.Create(CRect(0, 0, 400, 300), &m_parent, 1, 0, 0, WS_CHILD | WS_VISIBLE));
    }
    void TearDown() override
    {
        m_html.DestroyWindow();
        m_parent.DestroyWindow();
        // Also reached by tests that never started the server.
        m_sim.Stop();
        CHeadlessDesktop::TearDown();
    }
    std::string Url(const std::string& page) const
    {
        return "http://127.0.0.1:" + std::to_string(m_sim.GetPort()) + "/html/" + page;
    }
    // Gives the control a page without any network and returns once it is laid out. A failed wait
    // ends only this helper: the calling test goes on with its next line.
    void Show(const std::string& html)
    {
        m_html.SetHTML(html.c_str());
        ASSERT_TRUE(m_html.WaitForDocComplete(kDocWaitMs));
        PumpUntilIdle();
    }

    CBrokerSim m_sim;
    CNoticeParent m_parent;
    CMUHtmlCtrl m_html;
};

} // namespace

TEST_F(MUHtmlCtrlTest, LaysOutTablesImagesAndLinksFromTheServer)
{
    ASSERT_TRUE(m_sim.Start());
    // The page names the image by a relative address, so it is fetched from the same place on the
    // server as the page.
    m_sim.SetReply("red.bmp", Page(zultest::Bmp24(40, 30, [](int, int) { return RGB(220, 0, 0); }), "image/bmp"));
    m_sim.SetReply("info.htm",
        Page("<html><head><title>2330 台積電</title></head><body bgcolor='#ffffff'>"
             "<h2>台積電 2330</h2><p>Links: <a href='other.htm'>next page</a></p>"
             "<table border='1' cellspacing='0' cellpadding='3'><tr><th>Date</th><th>Close</th></tr>"
             "<tr><td>20261224</td><td bgcolor='#00ff00'>1,085</td></tr></table>"
             "<p><img src='red.bmp' width='40' height='30'></p></body></html>"));
    m_html.Navigate(Url("info.htm").c_str());
    ASSERT_TRUE(m_html.WaitForDocComplete(kDocWaitMs));
    PumpUntilIdle();

    EXPECT_EQ(m_html.GetLocationURL(), Url("info.htm").c_str());
    EXPECT_EQ(m_html.GetLocationName(), "2330 台積電");
    CString strBody;
    m_html.GetHtmlBody(strBody);
    EXPECT_NE(strBody.Find("1,085"), -1);
    std::string path = SaveWindowPng(m_html.m_hWnd, "html/html-view");
    // The image and the green cell are somewhere in the window.
    int nRed = 0;
    int nGreen = 0;
    for (int y = 0; y < 300; y += 2)
        for (int x = 0; x < 380; x += 2) {
            COLORREF color = ZulWindowPixel(m_html.m_hWnd, x, y);
            nRed += color == RGB(220, 0, 0);
            nGreen += color == RGB(0, 255, 0);
        }
    EXPECT_GT(nRed, 200);
    EXPECT_GT(nGreen, 20);
}

TEST_F(MUHtmlCtrlTest, AnswersAreReadInTheirCharset)
{
    ASSERT_TRUE(m_sim.Start());
    // Both pages are sent as Big5 bytes. The first names its charset in the content type and the
    // second only in a meta tag, so each way of finding it is tested by itself.
    CString strBig5 = ZulUtf8ToBig5("<html><body><p>台積電 成交</p></body></html>");
    m_sim.SetReply("big5.htm", Page(strBig5.GetString(), "text/html; charset=big5"));
    CString strMeta = ZulUtf8ToBig5("<html><head><meta charset='big5'></head><body>聯發科</body></html>");
    m_sim.SetReply("meta.htm", Page(strMeta.GetString(), "text/html"));
    struct {
        const char* page;
        const char* text;
    } cases[] = {{"big5.htm", "台積電 成交"}, {"meta.htm", "聯發科"}};
    for (const auto& test : cases) {
        m_html.Navigate(Url(test.page).c_str());
        ASSERT_TRUE(m_html.WaitForDocComplete(kDocWaitMs));
        CString strBody;
        m_html.GetHtmlBody(strBody);
        EXPECT_NE(strBody.Find(test.text), -1) << test.page;
    }
}

TEST_F(MUHtmlCtrlTest, AClickedLinkGoesToTheNoticeParentOrIsFollowed)
{
    ASSERT_TRUE(m_sim.Start());
    m_sim.SetReply("next.htm", Page("<html><body>the next page</body></html>"));
    std::string html = "<html><body style='margin:0'><a href='" + Url("next.htm") + "'>台積電 news</a></body></html>";
    Show(html);
    m_html.SetNoticeParent(TRUE);
    Click(m_html.m_hWnd, 14, 14);
    PumpUntilIdle();
    ASSERT_EQ(m_parent.m_notices.size(), 1u);
    // With the notice on, the parent gets the text of the link and not its address, and the
    // control does not load anything.
    EXPECT_EQ(m_parent.m_notices[0].first, static_cast<UINT>(WM_MUHTML_LINK_CLICK));
    EXPECT_EQ(m_parent.m_notices[0].second, "台積電 news");
    EXPECT_FALSE(m_html.GetBusy());

    m_html.SetNoticeParent(FALSE);
    Click(m_html.m_hWnd, 14, 14);
    ASSERT_TRUE(m_html.WaitForDocComplete(kDocWaitMs));
    EXPECT_EQ(m_html.GetLocationURL(), Url("next.htm").c_str());
    CString strBody;
    m_html.GetHtmlBody(strBody);
    // The body is given as plain text, without its tags.
    EXPECT_EQ(strBody, "the next page");
    // Clicking plain text goes nowhere.
    Click(m_html.m_hWnd, 200, 200);
    EXPECT_FALSE(m_html.GetBusy());

    // A page from the network does not open the user's files.
    m_sim.SetReply("local.htm",
        Page("<html><body style='margin:0'><a href='file:///etc/hostname'>a local file</a></body></html>"));
    m_html.Navigate(Url("local.htm").c_str());
    ASSERT_TRUE(m_html.WaitForDocComplete(kDocWaitMs));
    Click(m_html.m_hWnd, 14, 14);
    // Neither a load nor a change of address follows the click on the file link.
    EXPECT_FALSE(m_html.GetBusy());
    EXPECT_EQ(m_html.GetLocationURL(), Url("local.htm").c_str());
}

// A right click on a link is the notice parent's when it takes it; elsewhere,
// without a notice parent or when the parent leaves it, the context menu's.
TEST_F(MUHtmlCtrlTest, ARightClickOnALinkGoesToTheNoticeParent)
{
    Show("<html><body style='margin:0'><a href='KWEvent'>台積電(2330)</a></body></html>");
    // Presses and releases the right button at a point of the control. At (14, 14) it meets the
    // link, at (200, 200) the empty page.
    const auto rightClick = [&](int x, int y) {
        SendMessage(m_html.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
        SendMessage(m_html.m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
        PumpUntilIdle();
    };
    m_html.SetNoticeParent(TRUE);
    rightClick(14, 14);
    rightClick(200, 200);
    m_parent.m_bTakeSymbolMenu = FALSE;
    rightClick(14, 14);
    m_html.SetNoticeParent(FALSE);
    rightClick(14, 14);
    // In order: the link's menu is taken by the parent; the empty page gives a context menu; the
    // parent declines, so the link gives both; and without a notice parent the link gives only the
    // context menu.
    const std::vector<std::pair<UINT, CString>> expected = {{WM_MUHTML_SYMBOL_MENU, "台積電(2330)"},
        {WM_CONTEXTMENU, ""}, {WM_MUHTML_SYMBOL_MENU, "台積電(2330)"}, {WM_CONTEXTMENU, ""}, {WM_CONTEXTMENU, ""}};
    EXPECT_EQ(m_parent.m_notices, expected);
}

TEST_F(MUHtmlCtrlTest, CopyPutsTheSelectionOnTheClipboard)
{
    Show("<html><body><p>Close 1,085</p><p>Volume 31,204</p></body></html>");
    // Nothing is selected yet, so there is nothing to copy.
    EXPECT_FALSE(m_html.Copy());
    // A drag across the first line selects part of it.
    MoveMouse(m_html.m_hWnd, 9, 14);
    SendMessage(m_html.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 14));
    // The drag ends far to the right of the text, so the selection runs to the end of the line.
    SendMessage(m_html.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 14));
    SendMessage(m_html.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 14));
    EXPECT_TRUE(m_html.IsSelectedNow());
    EXPECT_EQ(m_html.GetSelectedText(), "Close 1,085");

    // The keyboard shortcuts are meant for the window with the focus. Ctrl+A widens the selection
    // to both paragraphs, which the clipboard then holds divided by a line break.
    m_html.SetFocus();
    KeyDown(m_html.m_hWnd, VK_CONTROL);
    PressKey(m_html.m_hWnd, 'A');
    PressKey(m_html.m_hWnd, 'C');
    KeyUp(m_html.m_hWnd, VK_CONTROL);
    PumpUntilIdle();
    ASSERT_TRUE(OpenClipboard(m_html.m_hWnd));
    HANDLE hText = GetClipboardData(CF_TEXT);
    ASSERT_NE(hText, nullptr);
    // The handle belongs to the clipboard, so it is locked, read and unlocked but not freed.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(hText)), "Close 1,085\nVolume 31,204");
    GlobalUnlock(hText);
    CloseClipboard();
}

TEST_F(MUHtmlCtrlTest, AFailedFetchGivesAnEmptyPageAndALogLine)
{
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, MULOG_LEVEL_ERROR, FALSE, FALSE, 0));
    CBrokerSim tls;
    ASSERT_TRUE(tls.Start(CBrokerSim::TlsSelfSigned));
    ASSERT_TRUE(m_sim.Start());
    m_sim.SetReply("missing.htm", CBrokerSimReply::Status(404));
    m_sim.SetReply("slow.htm", CBrokerSimReply::WithFault(CBrokerSimReply::FaultStall));
    // 5 MB against the limit of 4 MB set below.
    m_sim.SetReply("huge.htm", Page(std::string(5 * 1024 * 1024, 'x')));
    tls.SetReply("secure.htm", Page("<html><body>secret</body></html>"));
    // Only the stalled answer meets the time limit; the others have time to
    // spare however busy the machine is.
    const DWORD dwAmpleMs = 60000;
    // Each address fails in its own way, and its reason must turn up in the log. The stalled
    // answer never brings a status, hence "status 0".
    struct {
        std::string url;
        DWORD dwLimitMs;
        const char* reason;
    } cases[] = {{Url("missing.htm"), dwAmpleMs, "status 404"}, {Url("slow.htm"), 400, "status 0"},
        {Url("huge.htm"), dwAmpleMs, "too large"},
        {"https://127.0.0.1:" + std::to_string(tls.GetPort()) + "/html/secure.htm", dwAmpleMs, "certificate"}};
    for (const auto& test : cases) {
        // Puts a page with text back each time, so that the empty body afterwards must come from
        // the failed fetch and not from the case before.
        Show("<html><body>the old page</body></html>");
        m_html.SetFetchLimits(test.dwLimitMs, 4 * 1024 * 1024);
        m_html.Navigate(test.url.c_str());
        // Waits 5 seconds longer than the longest fetch limit, so the fetch's own limit runs out
        // before the wait does.
        ASSERT_TRUE(m_html.WaitForDocComplete(dwAmpleMs + 5000)) << test.url;
        CString strBody;
        m_html.GetHtmlBody(strBody);
        EXPECT_EQ(strBody, "") << test.url;
        EXPECT_EQ(m_html.GetLocationURL(), test.url.c_str());
    }
    // The path is asked for while the log is still open; the file is read only after MULogFini has
    // closed it.
    std::string path = CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString();
    MULogFini();
    tls.Stop();
    std::string log = zultest::ReadAll(path);
    for (const auto& test : cases)
        EXPECT_NE(log.find(test.reason), std::string::npos) << test.reason;
}

TEST_F(MUHtmlCtrlTest, AnswerThatIsNoPageIsToldToTheParent)
{
    ASSERT_TRUE(m_sim.Start());
    m_sim.SetReply("report.pdf", Page("%PDF-1.4", "application/pdf"));
    Show("<html><body>the page stays</body></html>");
    m_html.Navigate(Url("report.pdf").c_str());
    ASSERT_TRUE(m_html.WaitForDocComplete(kDocWaitMs));
    // SetNoticeParent is not called in this test, so this notice does not depend on it. It carries
    // the address of the answer, and the page shown before stays.
    ASSERT_EQ(m_parent.m_notices.size(), 1u);
    EXPECT_EQ(m_parent.m_notices[0].first, static_cast<UINT>(WM_MUHTML_OTHER_NOTICE));
    EXPECT_EQ(m_parent.m_notices[0].second, Url("report.pdf").c_str());
    CString strBody;
    m_html.GetHtmlBody(strBody);
    EXPECT_EQ(strBody, "the page stays");
}

TEST_F(MUHtmlCtrlTest, PrintsThePageAtItsScale)
{
    m_html.SetScheme(0);
    Show("<html><body></body></html>");
    CClientDC screen(&m_html);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 50, 30));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // A red ground tells what was printed from what was left alone.
    dc.FillSolidRect(0, 0, 50, 30, RGB(255, 0, 0));
    m_html.MoveWindow(0, 0, 20, 10);
    dc.SetViewportOrg(4, 2);
    // At scale 2 the 20 by 10 window takes up 40 by 20, which fits the 50 by 30 bitmap from the
    // origin (4, 2).
    EXPECT_EQ(m_html.Printing(&dc, 2), S_OK);
    // Back to the bitmap's own origin, or the pixels read below would be shifted by (4, 2). The
    // first is the corner of the print, and the second lies just left of it and must still be red.
    dc.SetViewportOrg(0, 0);
    EXPECT_EQ(dc.GetPixel(4, 2), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(3, 2), RGB(255, 0, 0));
    // The bitmap has to leave the device context before it is destroyed, and as the later local it
    // is destroyed first.
    dc.SelectObject(pOld);
}

// A long page has its scroll bar; switched off, the bar goes and stays
// gone as the page is laid out again; switched on, it comes back.
TEST_F(MUHtmlCtrlTest, ScrollBarsFollowTheScrollSwitch)
{
    std::string html = "<html><body>";
    // Eighty paragraphs are far taller than the window's 300 pixels, so a scroll bar is needed.
    for (int i = 0; i < 80; ++i)
        html += "<p>line " + std::to_string(i) + "</p>";
    html += "</body></html>";
    const auto hasBar = [this] { return (m_html.GetStyle() & WS_VSCROLL) != 0; };
    Show(html);
    EXPECT_TRUE(hasBar());
    m_html.SetScroll(FALSE);
    EXPECT_FALSE(hasBar());
    // Resizing and then loading again gives the control two occasions to bring the bar back.
    m_html.MoveWindow(0, 0, 380, 280);
    Show(html);
    EXPECT_FALSE(hasBar());
    m_html.SetScroll(TRUE);
    EXPECT_TRUE(hasBar());
}

// A document takes the keyboard in the window the user works in only: with a
// dialog active over its window, it leaves the activation where it is.
TEST_F(MUHtmlCtrlTest, TheDocumentTakesTheFocusOnlyInTheActiveWindow)
{
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), "dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE,
        CRect(40, 40, 240, 160), &m_parent, 0));
    dialog.SetActiveWindow();
    // The check that follows means something only if the dialog really is active, so the test
    // stops here if it is not.
    ASSERT_EQ(::GetActiveWindow(), dialog.GetSafeHwnd());
    m_html.SetFocusToDocument();
    EXPECT_EQ(::GetActiveWindow(), dialog.GetSafeHwnd());
    EXPECT_NE(::GetFocus(), m_html.GetSafeHwnd());

    // The same call now succeeds, which shows that only the activation made the difference.
    m_parent.SetActiveWindow();
    m_html.SetFocusToDocument();
    EXPECT_EQ(::GetFocus(), m_html.GetSafeHwnd());
    dialog.DestroyWindow();
}
