// The stock order page across logins: a new login starts on the buy side,
// while the same login, another service's state or a logout keep the side
// the user chose.
#include "outside/muTrade/TradeBarStock.h"

#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class TradeBarStockTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 200, nullptr, nullptr));
        m_page.SetTSID("T1");
        ASSERT_TRUE(m_page.CreatePage(&m_host));
    }
    void TearDown() override
    {
        m_page.DestroyWindow();
        m_host.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    char Side() const
    {
        EXPECT_NE(m_page.IsDlgButtonChecked(MUT_STOCKPAGE_BUY), m_page.IsDlgButtonChecked(MUT_STOCKPAGE_SELL));
        return m_page.IsDlgButtonChecked(MUT_STOCKPAGE_SELL) ? 'S' : 'B';
    }
    void ChooseSell() { m_page.CheckRadioButton(MUT_STOCKPAGE_BUY, MUT_STOCKPAGE_SELL, MUT_STOCKPAGE_SELL); }

    CWnd m_host;
    CTradeBarStock m_page;
};

} // namespace

TEST_F(TradeBarStockTest, ANewLoginStartsOnTheBuySide)
{
    EXPECT_EQ(Side(), 'B');
    struct Step {
        const char* pszTSID;
        int nState;
        bool bSellFirst;
        char cSide;
        const char* pszWhat;
    } const steps[] = {
        { "T1", 1, true, 'B', "the first login" },
        { "T1", 2, true, 'S', "a state of the same login" },
        { "T9", 0, false, 'S', "another service's logout" },
        { "T9", 1, false, 'S', "another service's login" },
        { "T1", 0, false, 'S', "the logout" },
        { "T1", 1, false, 'B', "the next user's login" },
        { "t1", 0, true, 'S', "a logout named in other case" },
        { "T1", 3, false, 'B', "a login of another state" },
    };
    for (const Step& step : steps) {
        if (step.bSellFirst)
            ChooseSell();
        m_page.OnServiceState(step.pszTSID, step.nState, 0);
        EXPECT_EQ(Side(), step.cSide) << step.pszWhat;
    }
}
