// The Hong Kong module view over a module-16 document in the started
// program: the symbol and the list its address names.
#include "tests/app/StartedProgram.h"

#include "frame/MainFrame.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/HKPageWnd.h"
#include "panes/tick/TickModeData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HKModuleViewWndTest : public CStartedProgram {
protected:
    CHKModuleViewWnd* OpenView(const char* pszUrl)
    {
        if (!Start([this] { return IsHomeShown(); }))
            return nullptr;
        return OpenAnother(pszUrl);
    }
    // A page of the program already started.
    CHKModuleViewWnd* OpenAnother(const char* pszUrl)
    {
        if (MainFrame()->OpenPage(pszUrl, 0) == nullptr)
            return nullptr;
        PumpUntilIdle();
        CmuView* pView = MainFrame()->GetActivePageView();
        return pView != nullptr ? dynamic_cast<CHKModuleViewWnd*>(pView->GetContentWnd()) : nullptr;
    }
};

} // namespace

TEST_F(HKModuleViewWndTest, TheAddressNamesTheSymbolAndTheList)
{
    CHKModuleViewWnd* pView = OpenView("module://16?;PG,0005.HK|1:HK");
    ASSERT_NE(pView, nullptr) << ActiveTitle();
    EXPECT_EQ(std::string(pView->GetModuleSymbol().GetString()), "0005.HK");
    CString strList;
    EXPECT_TRUE(pView->GetModuleListText(strList));
    EXPECT_EQ(std::string(strList.GetString()), "1:HK");
    // The page's own document symbol takes no notice of ";PG,".
    EXPECT_EQ(std::string(pView->GetPage()->GetDocumentSymbol().GetString()), ";PG,0005.HK");
}

TEST_F(HKModuleViewWndTest, ThePageOpensOnItsOwnStockOrAHongKongStockCarriedOver)
{
    const struct {
        const char* pszUrl;
        const char* pszSymbol;
    } cases[] = {{"module://16?0700.HK;PG,2330.TW", "0700.HK"}, {"module://16?0700.HK;PG,0005.HK", "0005.HK"},
        {"module://16?;PG,0005.HK|1:HK", "0005.HK"}, {"module://16?0700.HK", "0700.HK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszUrl);
        CHKModuleViewWnd* pView = &c == cases ? OpenView(c.pszUrl) : OpenAnother(c.pszUrl);
        ASSERT_NE(pView, nullptr) << ActiveTitle();
        CHKPageWnd* pPage = pView->GetPage();
        ASSERT_NE(pPage->GetStockKey(), nullptr);
        CString strID;
        pPage->GetStockKey()->GetID(strID, 0);
        EXPECT_EQ(std::string(strID.GetString()), c.pszSymbol);
        // The title names the stock the page shows.
        CString strTitle;
        pPage->GetModeData(0)->GetSymbolID(&strTitle);
        EXPECT_EQ(std::string(strTitle.GetString()), c.pszSymbol);
    }
}

TEST_F(HKModuleViewWndTest, ABarAtTheEndNamesNoList)
{
    CHKModuleViewWnd* pView = OpenView("module://16?0700.HK|");
    ASSERT_NE(pView, nullptr) << ActiveTitle();
    CString strList;
    EXPECT_FALSE(pView->GetModuleListText(strList));
    // Without a list the previous and next keys stay where they are.
    CString strStep;
    EXPECT_FALSE(pView->StepListSymbol(1, strStep));
}
