// The trade view switching to the shipped securities group (nine tabs) from
// another group: its tabs built from the layout and the view it opens at
// made and set up, beside making and setting up that view alone in the same
// view. The group opens at 即時庫存 (tab 3): the view class of its tab 0
// (委託查詢) is not built, which would leave the switch nothing to make.
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "platform/mfc.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/trade/editions/ShippedTradeLayout.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/editions/ViewRAVStockHolding.h"
#include "trade/viewbase/ViewBase.h"
#include "trade/workspace/MutView.h"
#include "trade/workspace/TradeLayout.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace {

const int kStockGroup = 0;
const int kOtherGroup = 1;
const int kFirstView = 3;

class CTradeViewFixture {
public:
    CTradeViewFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        if (!m_notices.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)
            || !m_session.Start(m_notices.m_hWnd))
            return;
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMutViewBench");
        GetSysParam()->SetUseLastPage(FALSE);
        GetMgrZK()->AddService(new CTradeSvcMuc2(DealMgr()->GetActServiceTSID(), "Broker"));
        m_pFrame = new CMainFrame;
        if (!m_pFrame->CreateMain(0, NULL) || !LoadShippedTradeLayout(m_pFrame))
            return;
        m_pView = new CMutView;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), m_pFrame, 0x4000)
            || !m_pView->SwitchGroup(kOtherGroup))
            return;
        CTradeLayout* pLayout = GetTradeLayout(m_pFrame, "");
        pugi::xml_node doc = pLayout != nullptr ? pLayout->FindGroupDoc(kStockGroup + 500) : pugi::xml_node();
        doc.attribute("InitView").set_value(kFirstView);
        m_section = doc.child(("View-" + std::to_string(kFirstView)).c_str());
        for (pugi::xml_node view = doc.first_child(); view; view = view.next_sibling())
            ++m_nTabs;
        // Named here, the view's class is linked into the program and found by its name.
        m_bReady = CRuntimeClass::FromName(m_section.attribute("Class").as_string()) == RUNTIME_CLASS(CViewRAVStockHolding);
        PumpPending();
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CTradeViewFixture* Get(benchmark::State& state)
    {
        static CTradeViewFixture* pFixture = new CTradeViewFixture;
        // The trading proxy lets its connector go before the process does.
        static const int s_nStop = std::atexit([] { pFixture->m_session.Stop(); });
        (void)s_nStop;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the trade view did not open over the shipped layout");
        return nullptr;
    }

    CBrokerSimTradeSession m_session;
    CMutView* m_pView = nullptr;
    pugi::xml_node m_section;
    int m_nTabs = 0;

private:
    HINSTANCE m_hPack = NULL;
    CWnd m_notices;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    bool m_bReady = false;
};

void BM_SwitchGroupToFirstView(benchmark::State& state)
{
    CTradeViewFixture* pFixture = CTradeViewFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CMutView* pView = pFixture->m_pView;
    for (auto _ : state) {
        if (!pView->SwitchGroup(kStockGroup) || pView->GetActiveTab() != kFirstView || pView->GetActiveWnd() == NULL) {
            state.SkipWithError("the first view was not made");
            return;
        }
        state.PauseTiming();
        pView->SwitchGroup(kOtherGroup);
        PumpPending();
        state.ResumeTiming();
    }
    state.counters["tabs"] = pFixture->m_nTabs;
}
BENCHMARK(BM_SwitchGroupToFirstView)->Unit(benchmark::kMillisecond);

// The floor: the opening view made from its section and set up, as the
// switch does it, without the group's tabs or the closing of the last one.
void BM_SwitchGroupFloorFirstViewAlone(benchmark::State& state)
{
    CTradeViewFixture* pFixture = CTradeViewFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CRuntimeClass* pClass = CRuntimeClass::FromName(pFixture->m_section.attribute("Class").as_string());
    for (auto _ : state) {
        auto* pAccountView = static_cast<CViewBase*>(pClass->CreateObject());
        pAccountView->SetOwner(pFixture->m_pView);
        pAccountView->m_nViewID = pFixture->m_section.attribute("Footer").as_int(0);
        pAccountView->m_bShowTitle = FALSE;
        if (!pAccountView->Create(NULL, NULL, WS_CHILD, CRect(), pFixture->m_pView, AFX_IDW_PANE_FIRST + 20)) {
            state.SkipWithError("the view was not made");
            return;
        }
        pAccountView->SetTradeType(pFixture->m_section.attribute("ViewData").as_int(0));
        CXTPPropExchangeXMLNode layout(TRUE, pFixture->m_section.parent(), pFixture->m_section.name());
        layout.SetCompactMode(TRUE);
        pAccountView->ExchangeLayout(&layout);
        pAccountView->SendMessage(WM_INITIALUPDATE);
        pAccountView->OnTabActivated(0);
        pAccountView->MoveWindow(0, 30, 1200, 570);
        pAccountView->ShowWindow(SW_SHOW);
        pAccountView->UpdateWindow();
        state.PauseTiming();
        pAccountView->DestroyWindow();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchGroupFloorFirstViewAlone)->Unit(benchmark::kMillisecond);

} // namespace
