// The shipped option page's pane in a popup of its own, over the language pack,
// symbol information and colours the program loads.
#pragma once

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/option/TestOptionPane.h"

// The pane goes into pPane before it is created, so its owner frees it on every path.
inline BOOL OpenBenchOptionPane(CWnd& parent, zultest::CTestOptionPane*& pPane, int cx, int cy)
{
    HMODULE hPack = ::LoadLibrary("muVersion");
    if (hPack == NULL)
        return FALSE;
    AfxSetResourceHandle(hPack);
    CStockKey::SetInfoData(17);
    CColorSet::LoadConfig(COLORSET_RESOURCE_ID);
    parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, cx + 20, cy + 20, NULL, NULL);
    pPane = new zultest::CTestOptionPane(1, 1);
    if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), &parent, 1))
        return FALSE;
    pPane->InitialUpdate();
    return TRUE;
}
