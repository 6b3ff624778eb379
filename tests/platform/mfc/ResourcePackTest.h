// A headless desktop whose TW language pack holds one resource file of the
// test's own, loaded as the resource handle for the length of each test.
#pragma once

#include "platform/res/Resources.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/win32.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

class CResourcePackTest : public CHeadlessDesktop {
protected:
    explicit CResourcePackTest(const char* resources) : m_resources(resources) {}

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/test.rc"), std::ios::binary) << m_resources;
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_module = LoadLibrary("muVersion");
        ASSERT_NE(m_module, nullptr);
        ZulSetResourceHandle(m_module);
    }
    void TearDown() override
    {
        ZulSetResourceHandle(nullptr);
        FreeLibrary(m_module);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }

    const char* m_resources;
    zultest::CTempFolder m_folder;
    HMODULE m_module = nullptr;
};
