// The market, the language pack and an owner window for the symbol library's dialogs.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

// Teardown runs in the reverse order of SetUp: the owner window goes first, and the pack is freed
// only once MFC's resource handle no longer points at it.
class CSymbolDialogFixture : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_hOwner = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    }

    void TearDown() override
    {
        DestroyWindow(m_hOwner);
        AfxSetResourceHandle(nullptr);
        // A fatal assertion in SetUp still leads to TearDown, so the pack may not have been
        // loaded.
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
    HWND m_hOwner = nullptr;
};
