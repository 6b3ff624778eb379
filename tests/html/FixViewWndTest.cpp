/*
 * Checks the fixed-page view from its page descriptor to the text and colour of single cells. A
 * descriptor names a page and a template, the template becomes the HTML shown, and field records
 * then fill the elements sp001 to sp012. Quote notices are sent to the view as window messages,
 * and the tests read the result from the control's markup. The derived view of module 22 is run
 * through the same field checks, and its page calls are tried as well.
 */
#include "html/FixViewWnd.h"

#include "html/FixViewExWnd.h"

#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "tests/html/MarketFrameDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(FixViewWnd, TheDescriptorNamesThePageAndItsTemplate)
{
    CFixViewWnd view;
    // A record is 130 bytes: a two-byte kind, then its text.
    std::vector<char> records(3 * 130, 0);
    // Kind 12 stands first with a V1 of its own, so a parser that ignored the kind would return
    // page 99. The record of kind 201 gives page 12 and info type 7, and the 202 after it must not
    // replace them with page 5.
    const short kinds[] = {12, 201, 202};
    const char* texts[] = {"V1=\"99\"", "Type=\"1\" V1=\"12\" V2=\"7\"", "V1=\"5\""};
    for (int i = 0; i < 3; ++i) {
        memcpy(records.data() + i * 130, &kinds[i], sizeof(short));
        strcpy(records.data() + i * 130 + 2, texts[i]);
    }
    ASSERT_TRUE(view.ParseFixPage(records.data(), 3));
    EXPECT_EQ(view.GetPageID(), 12);
    EXPECT_EQ(view.GetInfoType(), 7);
    // A count of 1 reaches the record of kind 12 and no further, so no page is found.
    EXPECT_FALSE(view.ParseFixPage(records.data(), 1)) << "only kinds 201 to 300 describe pages";
    EXPECT_FALSE(view.ParseFixPage(records.data(), 0));

    CString strText;
    EXPECT_TRUE(CFixViewWnd::ParseTemplateXml("<t><![CDATA[<table id=\"x\"></table>]]></t>", &strText));
    EXPECT_EQ(strText, "<table id=\"x\"></table>");
    // The two failures differ: the first text is not well-formed XML, the second is well formed
    // but has no template in it.
    EXPECT_FALSE(CFixViewWnd::ParseTemplateXml("<t>", &strText));
    EXPECT_FALSE(CFixViewWnd::ParseTemplateXml("<t/>", &strText));
}

namespace {

// A module page of the fixed-page view in a logged-in main window over the
// simulated market.
class FixViewWndTest : public CMarketFrameDesktop {
protected:
    CFixViewWnd* Open(const char* pszUrl)
    {
        if (m_pFrame->OpenPage(pszUrl, 2) == nullptr || m_pFrame->GetActivePageView() == nullptr)
            return nullptr;
        PumpUntilIdle();
        // The cast also accepts the view of module 22, so that test can use this helper and narrow
        // the result itself. Any other content gives null.
        return dynamic_cast<CFixViewWnd*>(m_pFrame->GetActivePageView()->GetContentWnd());
    }
    // The text and class of the element of that id in the shown page.
    static std::string Cell(CFixViewWnd* pView, const char* pszId, std::string* pClass = nullptr)
    {
        const std::string html = pView->GetHtmlCtrl()->GetHTML().GetString();
        const size_t nId = html.find(std::string("id=\"") + pszId + "\"");
        if (nId == std::string::npos)
            return "<none>";
        // The tag is cut from its opening bracket to its closing one because the class may stand
        // before or after the id.
        const size_t nOpen = html.rfind('<', nId);
        const size_t nClose = html.find('>', nId);
        if (pClass != nullptr) {
            const std::string tag = html.substr(nOpen, nClose - nOpen);
            const size_t nClass = tag.find("class=\"");
            *pClass = nClass == std::string::npos ? "" : tag.substr(nClass + 7, tag.find('"', nClass + 7) - nClass - 7);
        }
        // The text ends at the next opening bracket, so this reads cells that hold plain text and
        // no nested elements.
        return html.substr(nClose + 1, html.find('<', nClose) - nClose - 1);
    }
    // Element numbers start at 1 and have three digits, so field 4 counted from 0 is shown in
    // sp005.
    static std::string Id(int n)
    {
        char id[8];
        std::snprintf(id, sizeof id, "sp%03d", n);
        return id;
    }

};

} // namespace

TEST_F(FixViewWndTest, TheFieldsFillTheTemplateAndAChangeOnlyItsCell)
{
    CFixViewWnd* pView = Open("module://2?2330.TW");
    ASSERT_NE(pView, nullptr);
    ASSERT_GE(pView->GetPageID(), ZN_FIELDPAGE_FIRST);
    EXPECT_EQ(pView->GetInfoType(), ZN_INFO_FIELDPAGE_TEMPLATE);
    // Twelve records of 32 bytes. The colour test below builds such records itself, with text in
    // the first 30 bytes and a state in the last two.
    EXPECT_EQ(pView->GetPageAttr().m_nFieldCount, 12);
    EXPECT_EQ(pView->GetPageAttr().m_nRecordLength, 32);
    EXPECT_EQ(Cell(pView, "sp002"), "2330.TW");
    for (int i = 1; i <= 12; ++i)
        EXPECT_NE(Cell(pView, Id(i).c_str()), "") << i;
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pView->GetSafeHwnd(), "html/fixed-page");

    // A notice of field 4 (the fifth, from 0) for one field shows only sp005.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(pView->UpdateElement(Id(i).c_str(), "x", 0));
    // The notice carries the view's own symbol and page number. The range "4,1" means one field
    // from field 4, so i = 5 is the one cell expected to change.
    ZNFixPageNotify notice = {};
    strcpy(notice.m_szCode, "2330.TW");
    notice.m_nPageID = static_cast<short>(pView->GetPageID());
    strcpy(notice.m_szRanges, "4,1");
    pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolFixPageChange, reinterpret_cast<LPARAM>(&notice));
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(Cell(pView, Id(i).c_str()) == "x", i != 5) << i;
}

TEST_F(FixViewWndTest, StatesColourTheCellsAndNoDataEmptiesThem)
{
    CFixViewWnd* pView = Open("module://2?2330.TW");
    ASSERT_NE(pView, nullptr);
    std::vector<char> data(3 * 32, 0);
    // The states 2, 1 and 0 give the classes "tg", "tr" and none.
    const short states[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        // The limit of 30 keeps the text clear of the state stored at byte 30.
        std::snprintf(data.data() + i * 32, 30, "v%d", i + 1);
        memcpy(data.data() + i * 32 + 30, &states[i], sizeof(short));
    }
    ASSERT_TRUE(pView->ShowFields(data.data(), 3, NULL));
    const char* classes[] = {"tg", "tr", ""};
    for (int i = 0; i < 3; ++i) {
        std::string strClass;
        EXPECT_EQ(Cell(pView, Id(i + 1).c_str(), &strClass), "v" + std::to_string(i + 1));
        EXPECT_EQ(strClass, classes[i]) << i;
    }
    // Only the first record's text is emptied, and the other two still hold "v2" and "v3" with
    // their states. An empty first field stands for no data at all, so the three cells must lose
    // both text and class.
    data[0] = '\0';
    ASSERT_TRUE(pView->ShowFields(data.data(), 3, NULL));
    for (int i = 0; i < 3; ++i) {
        std::string strClass;
        EXPECT_EQ(Cell(pView, Id(i + 1).c_str(), &strClass), "");
        EXPECT_EQ(strClass, "") << i;
    }
}

TEST_F(FixViewWndTest, AnExchangeSymbolNoticeSubscribesOnlyForACountOfOneToTen)
{
    CFixViewWnd* pView = Open("module://2?2330.TW");
    ASSERT_NE(pView, nullptr);
    // The view is hidden and the cell blanked first, so text that appears in it later shows that
    // the notice brought the fields back.
    pView->OnShowView(FALSE);
    ASSERT_TRUE(pView->UpdateElement("sp002", "", 0));
    // A four-byte count and then entries of 19 bytes. There is room for 11, so even the rejected
    // count of 11 stays inside the buffer.
    std::vector<char> record(4 + 19 * 11, 0);
    // 0 and 11 lie just outside the accepted range. The symbol is valid in both rounds, so the
    // count alone causes the refusal.
    for (int nCount : {0, 11}) {
        memcpy(record.data(), &nCount, sizeof nCount);
        strcpy(record.data() + 4, "2330.TW");
        EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_ExchSymbolChage, reinterpret_cast<LPARAM>(record.data())), 0)
            << nCount;
        EXPECT_EQ(Cell(pView, "sp002"), "") << nCount;
    }
    const int nOne = 1;
    // The symbol written in the loop is still in the record, and only the count changes.
    memcpy(record.data(), &nOne, sizeof nOne);
    EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_ExchSymbolChage, reinterpret_cast<LPARAM>(record.data())), 1);
    EXPECT_EQ(Cell(pView, "sp002"), "2330.TW");
}

// Module 22 shows the same page of fields, and its page calls reach the
// program: the view tells it is the active one, and an address opens.
TEST_F(FixViewWndTest, TheModule22PageShowsTheFieldsAndTakesThePagesCalls)
{
    auto* pView = dynamic_cast<CFixViewExWnd*>(Open("module://22?2330.TW"));
    ASSERT_NE(pView, nullptr);
    // The page's script calls arrive at the view itself, which is the control's external object.
    EXPECT_EQ(pView->GetHtmlCtrl()->GetHtmlExternal(), static_cast<CHtmlExternal*>(pView));
    EXPECT_EQ(Cell(pView, "sp002"), "2330.TW");
    for (int i = 1; i <= 12; ++i)
        EXPECT_NE(Cell(pView, Id(i).c_str()), "") << i;
    BOOL bActive = FALSE;
    pView->IsActiveView(&bActive);
    EXPECT_TRUE(bActive);
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pView->GetSafeHwnd(), "html/fixed-page-module22");

    pView->OpenSymbolUrl("module://2?2317.TW");
    PumpUntilIdle();
    // The address names module 2, so the page that opens must be the plain view and not another of
    // module 22. The new page is now the active one, which is why it is read from the frame again.
    auto* pOpened = dynamic_cast<CFixViewWnd*>(m_pFrame->GetActivePageView()->GetContentWnd());
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(dynamic_cast<CFixViewExWnd*>(pOpened), nullptr);
    EXPECT_EQ(Cell(pOpened, "sp002"), "2317.TW");
}

// A menu whose address names no symbol, with an empty symbol box, still
// shows a page: the terminal's default symbol's, titled by its name.
TEST_F(FixViewWndTest, AnAddressWithoutASymbolShowsTheDefaultSymbolsPage)
{
    // The third address has a blank where the symbol would stand, and that must count as no
    // symbol.
    for (const char* pszUrl : {"module://2?", "module://22?", "module://22? "}) {
        SCOPED_TRACE(pszUrl);
        CFixViewWnd* pView = Open(pszUrl);
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->GetSymbol(), "2330.TW");
        EXPECT_EQ(Cell(pView, "sp002"), "2330.TW");
        const CString strTitle = m_pFrame->GetActivePageView()->GetDocument()->GetTitle();
        EXPECT_EQ(strTitle.Find('-'), -1) << strTitle.GetString();
        EXPECT_FALSE(strTitle.IsEmpty());
    }
}

// Only a bill's symbol opens a link: sub type 1 its own, 0 its list's.
TEST(FixViewExWnd, OnlyABillsSymbolGivesALinkKind)
{
    // Type 31 needs a sub type of 0 or 1. The result 32 is a link kind and not a type that may
    // come in, so the row with type 32 gives 0.
    const struct {
        int nType;
        int nSubType;
        int nKind;
    } cases[] = {{31, 1, 31}, {31, 0, 32}, {31, 2, 0}, {1, 1, 0}, {32, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CFixViewExWnd::LinkKindOf(c.nType, c.nSubType), c.nKind) << c.nType << "/" << c.nSubType;
}
