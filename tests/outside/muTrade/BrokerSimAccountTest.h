// A test logged in to the brokerage test service as one account, through
// the real connector, with the account's requests run on this thread.
#pragma once

#include "outside/muTrade/DealMgr.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"

#include <gtest/gtest.h>

class CBrokerSimAccountTest : public CHeadlessDesktop {
protected:
    static constexpr const char* kAccount = "9801234";

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(m_session.Start(m_hWnd));
        ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
        m_object = DealMgr()->GetTSObject();
        ASSERT_TRUE(m_object);
    }
    void TearDown() override
    {
        m_object = CTSPtr<ITSObject>();
        m_session.Stop();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    // The answer of a request sent for the account (another of the login's).
    CTSPtr<ITSResult> Run(ITSRequest* pRequest, const char* pszAccount = kAccount)
    {
        ZKP_ACCOUNT_INFO account {};
        EXPECT_TRUE(DealMgr()->BuildRequestAccInfo(m_object.Get(), &account, pszAccount, "9A95", '\0'));
        EXPECT_GE(pRequest->SetAccountInfo(&account), 0);
        EXPECT_GE(pRequest->CallSync(), 0);
        CTSPtr<ITSResult> result;
        EXPECT_TRUE(pRequest->GetResult(&result));
        return result;
    }

    HWND m_hWnd = nullptr;
    CBrokerSimTradeSession m_session;
    CTSPtr<ITSObject> m_object;
};
