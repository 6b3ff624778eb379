// A headless desktop with the TW language pack as the resource handle, as the
// frame's windows take their bars, menus and strings from it.
#pragma once

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

class CLanguagePackDesktop : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
};
