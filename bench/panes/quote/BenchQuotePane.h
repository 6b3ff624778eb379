// A quote pane over the simulated market for the quote benchmarks: the hub
// in a temporary home, and a pane over forty symbols in a window of its own.
#pragma once

#include "base/AppPaths.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/quote/QuotePaneWnd.h"

#include "bench/SimMarketHub.h"

#include <cstdlib>
#include <functional>

inline const char kBenchCodes[] =
    "2330.TW,2317.TW,2454.TW,2308.TW,2382.TW,2412.TW,2881.TW,2882.TW,2891.TW,2886.TW,"
    "2884.TW,2885.TW,2892.TW,2880.TW,2883.TW,2887.TW,2890.TW,5880.TW,2303.TW,3711.TW,"
    "2002.TW,1301.TW,1303.TW,1326.TW,6505.TW,1216.TW,2207.TW,2603.TW,2609.TW,2615.TW,"
    "3008.TW,2357.TW,2395.TW,3034.TW,3037.TW,2379.TW,2345.TW,3231.TW,2356.TW,4938.TW";

class CBenchQuotePane : public CQuotePaneWnd {
public:
    CQuoteModeData* GetModeData() override { return &m_data; }
    CQuoteModeData m_data;
};

struct CBenchPaneHost {
    // The pane is cx x cy; setup sees its settings, and the hub, before it is made.
    BOOL Start(int cx, int cy, const std::function<void(CStockMgr&, CQuoteModeData&)>& setup)
    {
        char folder[] = "/tmp/zul-quotebench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return FALSE;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, cx + 40, cy + 20, NULL, NULL);
        m_pPane = new CBenchQuotePane;
        CListID id;
        id.SetData(5, kBenchCodes, 0);
        m_pPane->m_data.SetListID(id);
        setup(m_hub, m_pPane->m_data);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), &m_parent, 1))
            return FALSE;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        return TRUE;
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchQuotePane* m_pPane = nullptr;
};
