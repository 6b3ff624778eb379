#include "trade/views/ViewTradeM.h"

#include "outside/muCommon/muCommon.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_boxes;

int RecordBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    g_boxes.push_back(lpszText);
    return IDOK;
}

class ViewTradeMTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // Each test has a home of its own.
        ZulResetAppPaths();
        g_boxes.clear();
        MU_WINDOW_CALLS calls = {RecordBox, nullptr, nullptr};
        muSetWindowCalls(&calls);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        m_pView = new CViewTradeM;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 0xE900));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        muSetWindowCalls(nullptr);
        CLanguagePackDesktop::TearDown();
    }
    // One securities row of the trade type and volume.
    void AddRow(int nTradeType, int nQuantity)
    {
        COrder order;
        order.SetSymbol("2330");
        order.SetTradeType(nTradeType);
        order.SetQuantity(nQuantity);
        CPtrArray orders;
        orders.Add(&order);
        ASSERT_TRUE(m_pView->AddOrders(&orders));
    }

    CWnd m_host;
    CViewTradeM* m_pView = nullptr;
};

TEST_F(ViewTradeMTest, ATradeTypeChangeKeepsTheShownNumberInTheNewUnit)
{
    AddRow(1, 600);
    ASSERT_TRUE(m_pView->ChangeOrderTradeType(0, 0));
    EXPECT_EQ(m_pView->GetShownQuantity(0), 499) << "shares become at most 499 lots";
    EXPECT_EQ(m_pView->GetOrderAt(0).GetQuantity(), 499000);
    ASSERT_TRUE(m_pView->ChangeOrderTradeType(0, 1));
    EXPECT_EQ(m_pView->GetOrderAt(0).GetQuantity(), 499);
    ASSERT_TRUE(m_pView->ChangeOrderTradeType(0, 2));
    EXPECT_EQ(m_pView->GetOrderAt(0).GetQuantity(), 499000);
    EXPECT_FALSE(m_pView->ChangeOrderTradeType(1, 0));
}

TEST_F(ViewTradeMTest, ATypedQuantityIsTakenOnlyWhenWholeAndWithinTheLargestVolume)
{
    struct Case {
        int nTradeType;
        const char* pszTyped;
        BOOL bTaken;
        int nQuantity;
    };
    const Case cases[] = {
        {0, "3", TRUE, 3000},
        {0, "2.5", FALSE, 5000},
        {0, "abc", FALSE, 5000},
        {0, "499", TRUE, 499000},
        {0, "500", FALSE, 5000},
        {0, "2147484", FALSE, 5000},
        {1, "999", TRUE, 999},
        {1, "1000", FALSE, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        AddRow(c.nTradeType, 5000);
        const int nRow = m_pView->GetOrderCount() - 1;
        g_boxes.clear();
        EXPECT_EQ(m_pView->EditOrderQuantity(nRow, c.pszTyped), c.bTaken);
        EXPECT_EQ(m_pView->GetOrderAt(nRow).GetQuantity(), c.nQuantity);
        EXPECT_EQ(g_boxes.size(), c.bTaken ? 0u : 1u);
    }
}

TEST_F(ViewTradeMTest, ABasketFileRoundTripsAndAForeignOrUnreadableOneKeepsTheRows)
{
    const CString strFolder = CViewTradeM::GetBasketFolder();
    ASSERT_FALSE(strFolder.IsEmpty());
    AddRow(0, 2000);
    AddRow(1, 300);
    const CString strPath = strFolder + "two.xml";
    ASSERT_TRUE(m_pView->SaveBasketFile(strPath));
    std::ifstream in(ZulNativePath(strPath));
    std::string strFirst;
    std::getline(in, strFirst);
    EXPECT_NE(strFirst.find("UTF-8"), std::string::npos) << "the declaration matches the bytes";

    auto* pOther = new CViewTradeM;
    ASSERT_TRUE(pOther->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 0xE901));
    ASSERT_TRUE(pOther->LoadBasketFile(strPath));
    ASSERT_EQ(pOther->GetOrderCount(), 2);
    EXPECT_EQ(pOther->GetOrderAt(0).GetQuantity(), 2000);
    EXPECT_EQ(pOther->GetOrderAt(1).GetTradeType(), 1);
    EXPECT_EQ(pOther->GetOrderAt(1).GetSymbol(), "2330");

    struct Case {
        const char* name;
        const char* text;
        BOOL bLoaded;
        int nRows;
    };
    const Case cases[] = {
        {"not XML", "no basket here", FALSE, 2},
        {"another root", "<?xml version=\"1.0\"?><Layout><Orders><Order Symbol=\"1101\"/></Orders></Layout>", FALSE, 2},
        {"declared big5", "<?xml version=\"1.0\" encoding=\"big5\"?><QvxOrdersFile><Orders><Order><Symbol>1101</Symbol></Order></Orders></QvxOrdersFile>", TRUE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString strCase = strFolder + "case.xml";
        std::ofstream(ZulNativePath(strCase)) << c.text;
        EXPECT_EQ(pOther->LoadBasketFile(strCase), c.bLoaded);
        EXPECT_EQ(pOther->GetOrderCount(), c.nRows);
    }
    EXPECT_FALSE(pOther->LoadBasketFile(strFolder + "missing.xml"));
    EXPECT_EQ(pOther->GetOrderCount(), 1);
}

}
