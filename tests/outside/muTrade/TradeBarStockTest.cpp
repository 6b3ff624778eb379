// The stock order page across logins: a new login starts on the buy side,
// while the same login, another service's state or a logout keep the side
// the user chose. Its price and quantity take only numbers of their forms;
// what it cannot take it says under the program's name.
#include "outside/muTrade/TradeBarStock.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT kShowMenuBar = 6225;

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
    // Each character as the keyboard's translation delivers it.
    CString Typed(UINT nID, const std::string& text)
    {
        CWnd* pEdit = m_page.GetDlgItem(static_cast<int>(nID));
        pEdit->SetWindowText("");
        for (char ch : text)
            pEdit->SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
        CString strText;
        pEdit->GetWindowText(strText);
        return strText;
    }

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

TEST_F(TradeBarStockTest, ThePriceAndQuantityTakeOnlyNumbersOfTheirForms)
{
    const struct {
        UINT nID;
        const char* pszTyped;
        const char* pszText;
    } cases[] = {
        { MUT_STOCKPAGE_PRICE, "6a1b2.5", "612.5" },
        { MUT_STOCKPAGE_PRICE, "-12.345", "12.34" },
        { MUT_STOCKPAGE_PRICE, "1.2.3", "1.23" },
        { MUT_STOCKPAGE_LOTS, "3.5x", "35" },
        { MUT_STOCKPAGE_LOTS, "-2", "2" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Typed(c.nID, c.pszTyped), c.pszText) << c.pszTyped;
}

TEST_F(TradeBarStockTest, WhatTheOrderLacksIsSaidUnderTheProgramsName)
{
    muSetCaption("zulKOR");
    std::vector<CModalRequest> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        boxes.push_back(request);
        *pResult = IDOK;
        return true;
    });
    COrder order;
    EXPECT_FALSE(m_page.BuildOrder(order)) << "no symbol";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "zulKOR");
    muSetCaption("");
}

// Between the stock and the emerging-stock page the symbol stays only when
// the market lists it on the new page's board.
TEST_F(TradeBarStockTest, TheEmergingPageTakesOnlyTheEmergingBoardsSymbols)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20270104, 10 * 3600000LL)));
    const struct {
        BOOL bFromEmerging;
        const char* pszSymbol;
        const char* pszAfter;
    } cases[] = {
        {FALSE, "2330.TW", ""},
        {FALSE, "6588.TW", "6588.TW"},
        {TRUE, "6588.TW", ""},
        {TRUE, "2330.TW", "2330.TW"},
        {FALSE, "23", "23"},
    };
    for (const auto& c : cases) {
        m_page.SetEmerging(c.bFromEmerging);
        m_page.SetDlgItemText(MUT_STOCKPAGE_SYMBOL, c.pszSymbol);
        m_page.SetDlgItemText(MUT_STOCKPAGE_PRICE, "12.5");
        m_page.SetEmerging(!c.bFromEmerging);
        CString strSymbol;
        m_page.GetDlgItemText(MUT_STOCKPAGE_SYMBOL, strSymbol);
        EXPECT_EQ(strSymbol, c.pszAfter) << c.pszSymbol << (c.bFromEmerging ? " to stocks" : " to emerging");
        CString strPrice;
        m_page.GetDlgItemText(MUT_STOCKPAGE_PRICE, strPrice);
        EXPECT_EQ(strPrice.IsEmpty(), *c.pszAfter == '\0') << c.pszSymbol;
    }
    ZNFini();
}

// In the main window's order bar, a key of the frame's accelerators typed in
// a field reaches the frame (Ctrl+F10 shows its menu bar); other keys stay
// with the field.
TEST_F(TradeBarStockTest, TheFramesAcceleratorsComeBeforeTheFields)
{
    class CCountingFrame : public CFrameWnd {
    public:
        int m_nCommands = 0;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            if (LOWORD(wParam) == kShowMenuBar)
                ++m_nCommands;
            return CFrameWnd::OnCommand(wParam, lParam);
        }
    };
    // A frame deletes itself once its window is gone.
    auto* pFrame = new CCountingFrame;
    CCountingFrame& frame = *pFrame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 300)));
    ACCEL accel = {FVIRTKEY | FCONTROL, VK_F10, kShowMenuBar};
    frame.m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
    CTradeBarStock page;
    ASSERT_TRUE(page.CreatePage(&frame));
    CWnd* pEdit = page.GetDlgItem(MUT_STOCKPAGE_PRICE);
    ASSERT_NE(pEdit, nullptr);
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    MSG msg = {pEdit->m_hWnd, WM_KEYDOWN, VK_F10, 0, 0, {0, 0}};
    EXPECT_TRUE(page.PreTranslateMessage(&msg));
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(frame.m_nCommands, 1);
    MSG digit = {pEdit->m_hWnd, WM_KEYDOWN, '5', 0, 0, {0, 0}};
    page.PreTranslateMessage(&digit);
    EXPECT_EQ(frame.m_nCommands, 1);
    page.DestroyWindow();
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = nullptr;
    frame.DestroyWindow();
}

// Only 送出 sends: Enter on it tries the order (an empty one asks for a
// symbol, by name, not with a blank code); Enter in 商品 takes the symbol
// and, as in every other field, goes on to the next one without a try.
TEST_F(TradeBarStockTest, OnlyEnterOnSendTriesTheOrder)
{
    muSetCaption("zulKOR");
    std::vector<std::string> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        boxes.push_back(request.text.GetString());
        *pResult = IDOK;
        return true;
    });
    const struct {
        UINT nFocus;
        bool bTries;
    } cases[] = {
        {MUT_STOCKPAGE_SYMBOL, false},
        {MUT_STOCKPAGE_PRICE, false},
        {MUT_STOCKPAGE_LOTS, false},
        {MUT_STOCKPAGE_SEND, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nFocus);
        boxes.clear();
        CWnd* pField = m_page.GetDlgItem(static_cast<int>(c.nFocus));
        ASSERT_NE(pField, nullptr);
        pField->SetFocus();
        MSG msg = {pField->m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
        EXPECT_TRUE(m_page.PreTranslateMessage(&msg));
        if (c.bTries) {
            EXPECT_EQ(boxes, std::vector<std::string> {CStrUtil::LoadResourceString(46112).GetString()});
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_NE(CWnd::GetFocus(), pField) << "the focus goes on";
        }
    }
    muSetCaption("");
}
