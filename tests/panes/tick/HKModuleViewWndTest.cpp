// The Hong Kong module view over a module-16 document in the started
// program: the symbol and the list its address names.
#include "tests/app/StartedProgram.h"

#include "frame/MainFrame.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "panes/tick/HKModuleViewWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HKModuleViewWndTest : public CStartedProgram {
protected:
    CHKModuleViewWnd* OpenView(const char* pszUrl)
    {
        if (!Start([this] { return IsHomeShown(); }) || MainFrame()->OpenPage(pszUrl, 0) == nullptr)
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
