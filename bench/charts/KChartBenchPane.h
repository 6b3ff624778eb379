// A K-line pane of 2330.TW with its own settings and colours, for the chart
// benchmarks: made under a parent window, updated and made active, its chart
// window of the class asked for.
#pragma once

#include "base/AppPaths.h"
#include "base/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "panes/PaneItem.h"

#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"

#include <functional>

class CBenchKChartPane : public CKChartPaneWnd {
public:
    CKChartModeData* GetKChartModeData() override { return &m_data; }
    CPaneItem* GetPaneItem() override { return &m_item; }
    CColorSet* GetChartColorSet() override { return m_pColors; }
    CKChartModeData m_data;
    CPaneItem m_item;
    CColorSet* m_pColors = nullptr;
};

// The market hub at a new home, the language pack's colours and a 1280 x
// 800 parent for the panes.
struct CBenchChartHost {
    BOOL Start(char* pszFolder)
    {
        if (!StartSimMarketHubAtNewHome(pszFolder, m_hubParent, m_hub))
            return FALSE;
        HMODULE hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(hPack);
        if (hPack == NULL || !GetAppPaths()->LoadDefaultColorSet(&m_colors) || !m_colors.SelectStyle(0))
            return FALSE;
        return m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1280, 800, NULL, NULL);
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CColorSet m_colors;
};

// prepare shapes the settings before the pane is made; NULL when it is not.
template <class Chart>
Chart* OpenBenchChart(CWnd* pParent, CColorSet* pColors, int nFreq, int nID, CRect rc,
    const std::function<void(CKChartModeData&)>& prepare)
{
    auto* pPane = new CBenchKChartPane;
    pPane->m_pColors = pColors;
    pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
    pPane->m_data.SetFreq(nFreq);
    if (prepare)
        prepare(pPane->m_data);
    pPane->m_data.Validate();
    if (!pPane->Create(NULL, NULL, WS_CHILD, rc, pParent, nID))
        return nullptr;
    pPane->InitialUpdate();
    pPane->SetPaneActive(TRUE);
    PumpPending();
    return dynamic_cast<Chart*>(pPane->GetChartWnd());
}
