/*
 * Fills in the stock page of a trade bar and checks which window gets the order command and which
 * symbol the order carries. The fixture brings up the simulated market, the service SIM1 and one
 * account before a test makes its bar with m_owner as the owner. The first test clicks the send
 * button; the second calls BuildOrder directly. The owner answers the command itself and a
 * responder answers message boxes, so no test waits for a user.
 */
#include "outside/muTrade/TradeBarStock.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBar.h"
#include "platform/kernel/AppPaths.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "trade/RUVServiceInfo.h"
#include "trade/workspace/MutView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Counts the bar commands that reach it.
class CCommandProbe : public CWnd {
public:
    int m_nCommands = 0;
    // The wParam of the latest command; it tells which command was sent.
    WPARAM m_nCommand = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Other messages take the normal path, so the probe still works as an ordinary window.
        if (message != MUT_WM_TRADECMD)
            return CWnd::WindowProc(message, wParam, lParam);
        ++m_nCommands;
        m_nCommand = wParam;
        // The command ends here and the sender gets TRUE back.
        return TRUE;
    }
};

class TradePaneDockedBarTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        ZulResetAppPaths();
        std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n";
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_TRUE(DealMgr()->SetActService(0));
        m_object = DealMgr()->GetTSObject("SIM1");
        ASSERT_TRUE(m_object);
        // The braces zero the record, so fields not written below are zero.
        ZKP_ACCOUNT_INFO info {};
        ZKPPutInt(info.data, ZKP_ACC_KIND_OFFSET, 1);
        ZKPPutText(info.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "9801234");
        ZKPPutText(info.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE, "Stock one");
        ASSERT_TRUE(m_object->AddAccount(&info));
        // The cast gives both list entries the type CWnd*, which the loop's initializer list
        // needs.
        for (CWnd* pWnd : {static_cast<CWnd*>(&m_owner), &m_dock})
            ASSERT_TRUE(pWnd->CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 900, 200, nullptr, nullptr));
    }
    void TearDown() override
    {
        // The bar goes first: once docked it is a child of m_dock, and destroying a parent window
        // destroys its children too.
        m_bar.DestroyWindow();
        m_dock.DestroyWindow();
        m_owner.DestroyWindow();
        if (m_object)
            m_object->ResetAccounts();
        m_object = CTSPtr<ITSObject>();
        ResetTSServiceInfo();
        ZKPFini();
        StockMgr()->Fini();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    // Members are destroyed in reverse order, so the bar object goes before the two windows it was
    // attached to.
    CCommandProbe m_owner;
    CWnd m_dock;
    CTradeBar m_bar;
    CTSPtr<ITSObject> m_object;
};

// Docking moves the order pane's bar into the kit's pane container; its
// order still reaches the window that owns the bar.
TEST_F(TradePaneDockedBarTest, ADockedBarsOrderGoesToTheBarsOwner)
{
    ASSERT_TRUE(CMutView::CreateTradeBar("SIM1", &m_bar, &m_owner, 2, FALSE));
    // From here on the bar's parent is m_dock, a plain window that counts nothing. A command sent
    // to the parent instead of the owner would leave the count at 0.
    m_bar.SetParent(&m_dock);
    auto* pPage = dynamic_cast<CTradeBarStock*>(m_bar.GetActiveTradeDlg());
    ASSERT_NE(pPage, nullptr);
    pPage->SyncAccount();
    pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, "2330.TW");
    pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "550.5");
    pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, "2");
    // This is the message a dialog gets when its button is clicked. SendMessage returns after it
    // was handled, so the count can be checked at once.
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(MUT_STOCKPAGE_SEND, BN_CLICKED), 0);
    ASSERT_EQ(m_owner.m_nCommands, 1);
    EXPECT_EQ(m_owner.m_nCommand, static_cast<WPARAM>(MUT_TRADECMD_SEND));
    EXPECT_EQ(pPage->GetKeptOrder().GetSymbol(), "2330.TW");
}

// A user types the bare stock code; the bar orders the listed symbol and
// shows it, and a code the market lacks is refused.
TEST_F(TradePaneDockedBarTest, ABareStockCodeOrdersTheListedSymbol)
{
    ASSERT_TRUE(CMutView::CreateTradeBar("SIM1", &m_bar, &m_owner, 2, FALSE));
    auto* pPage = dynamic_cast<CTradeBarStock*>(m_bar.GetActiveTradeDlg());
    ASSERT_NE(pPage, nullptr);
    pPage->SyncAccount();
    pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "550.5");
    pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, "1");
    // The third field is what the box should show afterwards, and also the order's symbol if one
    // is built. Blanks around a code are dropped, and a refused text stays as typed. "2330.HK"
    // shows that a full symbol is not swapped for the listed 2330.TW.
    const struct {
        const char* pszTyped;
        bool bBuilt;
        const char* pszSymbol;
    } cases[] = {
        {"2330", true, "2330.TW"},
        {" 2317 ", true, "2317.TW"},
        {"2330.TW", true, "2330.TW"},
        {"9999", false, "9999"},
        {"2330.HK", false, "2330.HK"},
    };
    int nRefused = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // Returning false leaves other kinds of modal request unanswered by this responder.
        if (request.kind != ZUL_MODAL_MESSAGEBOX)
            return false;
        ++nRefused;
        *pResult = IDOK;
        return true;
    });
    // The cases share one page, so the price and lots set above serve them all and the symbol
    // alone decides the outcome.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, c.pszTyped);
        COrder order;
        EXPECT_EQ(pPage->BuildOrder(order) == TRUE, c.bBuilt);
        if (c.bBuilt) {
            EXPECT_EQ(order.GetSymbol(), c.pszSymbol);
        }
        CString strShown;
        pPage->GetDlgItemText(MUT_STOCKPAGE_SYMBOL, strShown);
        EXPECT_EQ(strShown, c.pszSymbol);
    }
    // One message box each for "9999" and "2330.HK", and none for the three orders that were
    // built.
    EXPECT_EQ(nRefused, 2);
}

} // namespace
