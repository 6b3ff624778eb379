/*
 * Checks the HTML view that a tick pane's information windows share: the page address it builds,
 * its print placement, its style sheet, its stored settings and its handling of the wheel. The
 * first two tests call static helpers alone. The others run a pane against a local simulated host:
 * SetUp() copies the configuration and points the stock manager at the host's port, OpenPane()
 * shows one subchart, and LoadedPage() waits for the request that this causes. The view is a
 * single object that moves from one information window to the next, so a sink pointer taken early
 * stays in use after a switch.
 */
#include "panes/tick/TickHtmlSink.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "base/FontMgr2.h"
#include "base/TextUtil.h"
#include "brokersim/BrokerSim.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/ZULXML.h"
#include "panes/tick/ChipAnysisWnd.h"
#include "panes/tick/HtmlTextCtrl.h"
#include "panes/tick/TickBasicInfoWnd.h"
#include "panes/tick/TickDividendWnd.h"
#include "panes/tick/TickHtmlSinkBaseWnd.h"
#include "panes/tick/TickInstWnd.h"
#include "platform/kernel/AppPaths.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <fstream>
#include <string>

TEST(TickHtmlSink, ThePageAddressTakesExactlyThreeIntegerFields)
{
    // An escaped %%, a %i and a width such as %03d are accepted. Two or four fields, a %s, a *
    // that would take an argument of its own, and a lone % at the end are refused, and the address
    // is then left empty.
    struct {
        const char* tmpl;
        BOOL ok;
        const char* url;
    } const cases[] = {
        {"p=%d&t=%d&st=%d", TRUE, "p=21&t=2&st=0"},
        {"100%%/p=%d&t=%i&st=%03d", TRUE, "100%/p=21&t=2&st=000"},
        {"p=%d&t=%d", FALSE, ""},
        {"p=%d&t=%d&st=%d&x=%d", FALSE, ""},
        {"p=%d&t=%s&st=%d", FALSE, ""},
        {"p=%*d&t=%d&st=%d", FALSE, ""},
        {"p=%d&t=%d&st=%", FALSE, ""},
    };
    for (const auto& c : cases) {
        CString strUrl;
        EXPECT_EQ(CTickHtmlSink::FormatPageAddress(c.tmpl, 21, 2, 0, strUrl), c.ok) << c.tmpl;
        EXPECT_EQ(strUrl, c.url) << c.tmpl;
    }
    // The stem ends before the dot; a symbol without one comes back whole.
    EXPECT_EQ(CTickHtmlSink::GetSymbolStem("2330.TW"), "2330");
    EXPECT_EQ(CTickHtmlSink::GetSymbolStem("TXF"), "TXF");
    EXPECT_FALSE(CHtmlTextCtrl::HasText(""));
    EXPECT_TRUE(CHtmlTextCtrl::HasText(" "));
}

TEST(TickHtmlSink, PrintingScalesThePageToThePaper)
{
    // A client of 400 by 300 at scale 11 is 4400 wide, which leaves 200 on either side of the 4800
    // paper; scale 12 would leave no margin. At 400 by 3000, scale 2 would fill the 6000 height,
    // so the scale is 1 and (4800 - 400) / 2 gives dx 2200. An empty client fails and leaves scale
    // 1 with no offset.
    struct {
        CSize client;
        int nKind;
        BOOL ok;
        int k, dx, dy;
    } const cases[] = {
        {CSize(400, 300), 1, TRUE, 11, 200, 200},
        {CSize(400, 300), 0, TRUE, 11, 0, 0},
        // Tall against the paper: the height decides.
        {CSize(400, 3000), 2, TRUE, 1, 2200, 200},
        {CSize(0, 300), 1, FALSE, 1, 0, 0},
        {CSize(400, 0), 1, FALSE, 1, 0, 0},
    };
    for (const auto& c : cases) {
        CTickHtmlPrintPlace place;
        EXPECT_EQ(CTickHtmlSink::GetPrintPlace(CSize(4800, 6000), c.client, c.nKind, &place), c.ok);
        EXPECT_EQ(place.nScale, c.k);
        EXPECT_EQ(place.dx, c.dx);
        EXPECT_EQ(place.dy, c.dy);
    }
}

// The information panes with the colours of a main window, which a pane
// outside a frame has not.
template <class TPane>
class CColoredHtmlPane : public TPane {
public:
    void OnWindowStatus(BOOL bShown) override
    {
        // The colour set must be in place before the base handles the status. m_colors is
        // destroyed before TPane's destructor runs, so m_pColorSet must not be read from there.
        m_colors.SelectStyle(1);
        this->m_pColorSet = &m_colors;
        TPane::OnWindowStatus(bShown);
    }

private:
    CColorSet m_colors;
};

// Run-time creation needs a plain named class, so each template instance gets a thin subclass. The
// class is registered directly under base, leaving the template out of the run-time chain, so a
// check for the real window class still succeeds.
#define COLORED_HTML_PANE(name, base)                                                                               \
    class name : public CColoredHtmlPane<base> {                                                                     \
        DECLARE_DYNCREATE(name)                                                                                      \
    };                                                                                                               \
    IMPLEMENT_DYNCREATE(name, base)

COLORED_HTML_PANE(CColoredInstWnd, CTickInstWnd)
COLORED_HTML_PANE(CColoredBasicInfoWnd, CTickBasicInfoWnd)
COLORED_HTML_PANE(CColoredDividendWnd, CTickDividendWnd)
COLORED_HTML_PANE(CColoredChipWnd, CChipAnysisWnd)

class CHtmlTestPane : public CTestTickPane {
public:
    // The four kinds handled here are the ones OpenPane() offers for rotation. A kind added there
    // without a case here would open without the test's colours.
    CRuntimeClass* GetChildClass(int nKind) override
    {
        switch (nKind) {
        case 10: return RUNTIME_CLASS(CColoredInstWnd);
        case 22: return RUNTIME_CLASS(CColoredBasicInfoWnd);
        case 35: return RUNTIME_CLASS(CColoredChipWnd);
        case 36: return RUNTIME_CLASS(CColoredDividendWnd);
        default: return CTestTickPane::GetChildClass(nKind);
        }
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Notes the message and still passes it on, so the pane behaves as usual.
        if (message == WM_MOUSEWHEEL)
            m_wheel = wParam;
        return CTestTickPane::WindowProc(message, wParam, lParam);
    }
    // Starts at 1 so that a wheel message that never arrives fails the test for a low word of 0.
    WPARAM m_wheel = 1;
};

namespace {

class TickHtmlSinkTest : public CTickPaneDesktop {
protected:
    void SetUp() override
    {
        // The old root is saved before any step here that can fail, because TearDown() runs even
        // after a failed SetUp() and puts it back.
        CTickPaneDesktop::SetUp();
        // The shipped configuration, under this program's name.
        m_savedRoot = GetAppPaths()->GetRootFolder();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        // The configuration is looked up by program name, so the shipped file is copied under the
        // test program's name, in capitals and byte for byte.
        CString strName = GetProgramBaseName() + ".xml";
        strName.MakeUpper();
        std::ifstream shipped(ZulFindInstallFile("ZULKOR.XML"), std::ios::binary);
        ASSERT_TRUE(shipped.good());
        std::ofstream(ZulWritableRoot() + "/" + strName.GetString(), std::ios::binary) << shipped.rdbuf();
        // Lets go of the configuration held so far, so that the next use reads the copy under the
        // new root.
        GetZULXML()->Release();
        // The host has to be running before its port is asked for in the next line.
        ASSERT_TRUE(m_host.Start());
        m_pStockMgr->SetHtmlHost(("127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html").c_str());
    }
    void TearDown() override
    {
        // The windows go while the host still answers. The configuration is released again so that
        // later tests do not inherit the one read from this root.
        CTickPaneDesktop::TearDown();
        GetZULXML()->Release();
        GetAppPaths()->SetRootFolder(m_savedRoot);
        m_host.Stop();
    }
    CHtmlTestPane* OpenPane(const char* pszSymbol, int nKind)
    {
        auto* pPane = Create<CHtmlTestPane>(pszSymbol, 1, CRect(0, 0, 640, 420));
        if (pPane == nullptr)
            return nullptr;
        CUIntArray kinds;
        for (int nKindOffered : {10, 22, 35, 36})
            kinds.Add(static_cast<UINT>(nKindOffered));
        // The kinds and the chosen subchart have to be in the pane's data before InitialUpdate()
        // builds the children from it.
        pPane->m_data.SetRotatePaneIDs(kinds);
        pPane->m_data.SetSubchart(nKind);
        pPane->InitialUpdate();
        PumpUntilIdle();
        return pPane;
    }
    // The page the sink asked for last, after it came in.
    CBrokerSimRequest LoadedPage(CTickHtmlSink* pSink, int nRequests)
    {
        // nRequests counts from the start of the host, not from the last call: 1 for the first
        // page and 2 after a switch of subchart. A timeout is reported, and the function still
        // returns the last request seen.
        EXPECT_TRUE(m_host.WaitForRequests(nRequests, 5000));
        pSink->GetHtmlCtrl()->WaitForDocComplete(5000);
        PumpUntilIdle();
        return m_host.GetLastRequest();
    }
    std::string Query(CStockKey* pKey, int nPage)
    {
        // Built from the key itself, so the expected address follows whatever type the key reports
        // for the symbol.
        return "p=" + std::to_string(nPage) + "&t=" + std::to_string(pKey->GetSymbolType())
            + "&st=" + std::to_string(pKey->GetSubType());
    }

    CString m_savedRoot;
    CBrokerSim m_host;
    // Made while the fixture is constructed, so the app exists before SetUp() and outlives
    // TearDown().
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
};

} // namespace

TEST_F(TickHtmlSinkTest, TheBasicDataPaneShowsItsPageAndTheNextPaneTakesTheOneView)
{
    CHtmlTestPane* pPane = OpenPane("2330.TW", 22);
    ASSERT_NE(pPane, nullptr);
    // A child's number is one below its kind: kind 22 is child 21, 36 is child 35 and 35 is child
    // 34.
    auto* pBasic = dynamic_cast<CTickHtmlSinkBaseWnd*>(pPane->GetChild(21));
    ASSERT_NE(pBasic, nullptr);
    CTickHtmlSink* pSink = pBasic->GetHtmlSink();
    ASSERT_NE(pSink, nullptr);
    EXPECT_EQ(pSink->GetParent(), pBasic);
    EXPECT_EQ(pSink->GetPageType(), 11);
    CBrokerSimRequest request = LoadedPage(pSink, 1);
    EXPECT_EQ(request.strPath, "/html/tick/page.htm?" + Query(pPane->GetStockKey(), 11) + "&s=2330.TW");
    CString strBody = pSink->GetHtmlCtrl()->GetBodyText();
    EXPECT_GE(strBody.Find("基本資料"), 0) << strBody.GetString();
    EXPECT_GE(strBody.Find("收盤"), 0);
    // The page lays out with the view's own style sheet.
    CString strCss;
    pSink->GetSystemValue("CSSTYPE", "", "", strCss);
    EXPECT_EQ(strCss, pSink->GetStyleSheet());
    // At the pane's size, one step of the size table either side.
    EXPECT_GE(strCss.Find("body { background-color: "), 0) << strCss.GetString();
    EXPECT_GE(strCss.Find("small { font-size: 11px; }"), 0) << strCss.GetString();
    EXPECT_GE(strCss.Find("h1 { font-size: 13px; }"), 0) << strCss.GetString();
    // Filled beforehand to show that an unknown system value empties the string rather than
    // leaving it alone.
    CString strOther = "kept";
    pSink->GetSystemValue("NOSUCHVALUE", "", "", strOther);
    EXPECT_TRUE(strOther.IsEmpty());
    // Shrunk to one pixel first, so that any resizing caused by the WM_SIZE with height 0 would
    // show in the width.
    pSink->MoveWindow(0, 0, 1, 1);
    pBasic->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 0));
    CRect rc;
    pSink->GetClientRect(&rc);
    EXPECT_EQ(rc.Width(), 1) << "a zero side leaves the view as it is";
    CRect rcPane;
    pBasic->GetClientRect(&rcPane);
    // Gives the view its true size again for the picture.
    pBasic->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcPane.Width(), rcPane.Height()));
    ::RedrawWindow(pPane->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/tick-html-pane");

    // Registered under the first window, to show below that the entry is dropped when the view
    // changes hands.
    pSink->AddHtmlData("A", "B", "C");
    ASSERT_TRUE(pSink->IsHtmlDataRegistered("A", "B", "C"));
    pPane->ShowSubchart(36);
    auto* pDividend = dynamic_cast<CTickHtmlSinkBaseWnd*>(pPane->GetChild(35));
    EXPECT_EQ(pSink->GetParent(), pDividend);
    EXPECT_EQ(pSink->GetPageType(), 40);
    EXPECT_FALSE(pSink->IsHtmlDataRegistered("A", "B", "C"));
    request = LoadedPage(pSink, 2);
    EXPECT_EQ(request.strPath.find("/html/tick/page.htm?p=40&"), 0u) << request.strPath;
    EXPECT_GE(pSink->GetHtmlCtrl()->GetBodyText().Find("除權息"), 0);
}

TEST_F(TickHtmlSinkTest, TheMarketIndexAsksForNoSymbolType)
{
    CString strNoType = LoadResString(60085);
    CHtmlTestPane* pPane = OpenPane(strNoType, 35);
    ASSERT_NE(pPane, nullptr);
    CTickHtmlSink* pSink = dynamic_cast<CTickHtmlSinkBaseWnd*>(pPane->GetChild(34))->GetHtmlSink();
    CBrokerSimRequest request = LoadedPage(pSink, 1);
    // Type and sub type are both sent as -1 for this symbol, whatever the key says.
    EXPECT_EQ(request.strPath, "/html/tick/page.htm?p=21&t=-1&st=-1&s=" + std::string(strNoType.GetString()));
}

TEST_F(TickHtmlSinkTest, FontSizesSettingsAndTheWheelGoWhereTheyBelong)
{
    CHtmlTestPane* pPane = OpenPane("2330.TW", 22);
    ASSERT_NE(pPane, nullptr);
    CTickHtmlSink* pSink = dynamic_cast<CTickHtmlSinkBaseWnd*>(pPane->GetChild(21))->GetHtmlSink();
    LoadedPage(pSink, 1);

    // The small and large sizes are the table's neighbours of the chosen one. At either end the
    // missing neighbour is replaced by the size itself, as with sizes.front() for small text.
    const auto& sizes = CFontSetting::GetSizeTable();
    struct {
        int nSize;
        int nSmall;
        int nLarge;
    } const cases[] = {
        {sizes.front(), sizes.front(), sizes[1]},
        {sizes[5], sizes[4], sizes[6]},
        {sizes.back(), sizes[sizes.size() - 2], sizes.back()},
    };
    for (const auto& c : cases) {
        CFontSetting font;
        font.SetFontSize(c.nSize);
        CString strCss;
        ASSERT_TRUE(pSink->BuildStyleSheet(strCss, &font));
        CString strExpected;
        // The text runs on into the rule for links, so the match is tied to the rule just before
        // it and not to some other one with the same size.
        strExpected.Format("font-size: %dpx; }\na { ", c.nSize);
        EXPECT_GE(strCss.Find(strExpected), 0) << strCss.GetString();
        strExpected.Format("small { font-size: %dpx; }", c.nSmall);
        EXPECT_GE(strCss.Find(strExpected), 0) << c.nSize;
        strExpected.Format("h1 { font-size: %dpx; }", c.nLarge);
        EXPECT_GE(strCss.Find(strExpected), 0) << c.nSize;
    }

    // At the largest size a larger step changes nothing.
    for (size_t i = 0; i < sizes.size(); ++i)
        pSink->SendMessage(WM_COMMAND, 6105, 0);
    // As many steps up as the table has entries reach the top from any starting size.
    const CString strCss = pSink->GetStyleSheet();
    pSink->SendMessage(WM_COMMAND, 6105, 0);
    EXPECT_EQ(pSink->GetFontSetting().GetFontSize(), sizes.back());
    EXPECT_EQ(pSink->GetStyleSheet(), strCss);
    pSink->SendMessage(WM_COMMAND, 6106, 0);
    EXPECT_EQ(pSink->GetFontSetting().GetFontSize(), sizes[sizes.size() - 2]);

    pSink->SetNamedValue("TickSubMode", "3;1");
    // Only TickSubMode is kept, in the pane's data. Another name is ignored, and reading it leaves
    // the caller's string untouched, unlike GetSystemValue().
    pSink->SetNamedValue("Other", "x");
    pSink->SendMessage(WM_TICKHTML_RELOAD, 0, 0);
    CString strValue = "unchanged";
    pSink->GetNamedValue("Other", strValue);
    EXPECT_EQ(strValue, "unchanged");
    pSink->GetNamedValue("TickSubMode", strValue);
    EXPECT_EQ(strValue, "3;1");
    EXPECT_EQ(pPane->m_data.GetHtmlSetting(), "3;1");

    // One notch down with Ctrl held. The pane gets the same -120 in the high word, while the key
    // flags in the low word have been cleared.
    pSink->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), MAKELPARAM(10, 10));
    EXPECT_EQ(static_cast<short>(HIWORD(pPane->m_wheel)), -120);
    EXPECT_EQ(LOWORD(pPane->m_wheel), 0);
}
