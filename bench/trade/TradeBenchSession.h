// The trade views' desk for benchmarks: the TW language pack, the
// brokerage test service on loopback logged in as its demo account, and the
// quote hub over the simulated market, with a shown parent window for the
// views; m_bStarted when every step went.
#pragma once

#include "bench/SimMarketHub.h"
#include "platform/mfc.h"
#include "tests/brokersim/BrokerSimTradeSession.h"

class CTradeBenchSession {
public:
    static constexpr const char* kAccount = "9801234";

    CTradeBenchSession(int cx, int cy)
    {
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        if (!m_notices.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)
            || !m_session.Start(m_notices.m_hWnd) || !StartSimMarketHub(m_hidden, m_hub))
            return;
        g_pStockMgr = &m_hub;
        if (m_session.Login(kAccount, "pw1234") != ZKP_LOGIN_OK)
            return;
        CBrokerSimTradeSession::RecordBoxes();
        m_bStarted = m_parent.CreateEx(
            0, AfxRegisterWndClass(0), "Bench", WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, nullptr, nullptr);
    }

    HMODULE m_hPack = nullptr;
    CWnd m_notices;
    CBrokerSimTradeSession m_session;
    CWnd m_hidden;
    CStockMgr m_hub;
    CWnd m_parent;
    BOOL m_bStarted = FALSE;
};
