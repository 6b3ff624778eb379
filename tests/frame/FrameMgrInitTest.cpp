#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "servers/MgrAlert.h"
#include "frame/HostApp.h"
#include "frame/MenuTheme.h"
#include "frame/MiniHotKeyFile.h"
#include "frame/PluginRegistry.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "outside/muTrade/StockMgr2.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"
#include "servers/MsgInboxDlg.h"
#include "servers/ServerModules.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> CommLogTexts(int nChannel)
{
    CPtrArray entries;
    LoadCommLog(nChannel, entries);
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        auto* pEntry = static_cast<CCommLogEntry*>(entries[i]);
        texts.push_back(pEntry->m_strDesc.GetString());
        delete pEntry;
    }
    return texts;
}

class FrameMgrInitTest : public CLanguagePackDesktop {
protected:
    void TearDown() override
    {
        if (::IsWindow(m_hWndMgr))
            m_pMgr->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    BOOL Start()
    {
        m_pMgr = new CFrameMgr;
        BOOL bOk = m_pMgr->Init(0);
        m_hWndMgr = m_pMgr->GetSafeHwnd();
        return bOk;
    }
    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = nullptr;
};

TEST_F(FrameMgrInitTest, StartUpMakesTheSystemObjectsAndTheirCloseUndoesThem)
{
    ASSERT_TRUE(Start());

    CXTPMenuBar* pMenuBar = m_pMgr->GetCommandBars()->GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    EXPECT_EQ(pMenuBar->GetTitle(), "MUC Menu");
    EXPECT_NE(pMenuBar->GetFlags() & xtpFlagIgnoreSetMenuMessage, 0u);
    EXPECT_TRUE(XTPPaintManager()->IsKindOf(RUNTIME_CLASS(CMenuTheme)));
    LOGFONT lf = {};
    XTPPaintManager()->GetRegularFont()->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);
    auto* pButtons = dynamic_cast<CMutButtonTheme*>(CXTButton::GetDefaultButtonTheme());
    ASSERT_NE(pButtons, nullptr);
    EXPECT_FALSE(pButtons->IsIconAnimationEnabled());
    // The first and the last bar's commands have their menu icons.
    EXPECT_TRUE(XTPImageManager()->Lookup(1940));
    EXPECT_TRUE(XTPImageManager()->Lookup(1900));

    CWnd* pChild = m_pMgr->GetInvisibleChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetParent(), m_pMgr);
    EXPECT_EQ(pChild->GetDlgCtrlID(), 336);
    EXPECT_FALSE(pChild->IsWindowVisible());
    // The notice host is shipped empty: the inbox has no address.
    ASSERT_NE(m_pMgr->GetMsgWnd(), nullptr);
    EXPECT_TRUE(m_pMgr->GetMsgWnd()->GetNoticeUrl().IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(ZulWritableRoot() + "/MsgRec"));

    EXPECT_TRUE(DealMgr()->IsInit());
    int nValue = -1;
    EXPECT_TRUE(DealMgr()->GetParam(11, nValue));
    EXPECT_EQ(nValue, 0);
    EXPECT_TRUE(::IsWindow(StockMgr()->GetSafeHwnd()));

    ASSERT_NE(m_pMgr->GetHostApp(), nullptr);
    EXPECT_EQ(m_pMgr->GetHostApp()->GetService(7), GetMgrAlert()->getAlertMgr());
    EXPECT_EQ(GetMgrAlert()->getAlertMgr()->GetIKWApp(), m_pMgr->GetHostApp());
    EXPECT_NE(m_pMgr->GetPluginSite(), nullptr);
    EXPECT_EQ(m_pMgr->GetPluginRegistry()->GetCount(), 0);

    CString strStarted = LoadResString(37487);
    ASSERT_FALSE(strStarted.IsEmpty());
    for (int nChannel : {0, 1})
        EXPECT_EQ(CommLogTexts(nChannel), std::vector<std::string> {strStarted.GetString()}) << nChannel;

    m_pMgr->CloseAll();
    PumpUntilIdle();
    ASSERT_FALSE(::IsWindow(m_hWndMgr));
    CString strEnded = LoadResString(37488);
    for (int nChannel : {0, 1})
        EXPECT_EQ(CommLogTexts(nChannel), (std::vector<std::string> {strStarted.GetString(), strEnded.GetString()}))
            << nChannel;
    EXPECT_FALSE(DealMgr()->IsInit());
    EXPECT_EQ(StockMgr()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(GetMgrAlert()->getAlertMgr()->GetIKWApp(), nullptr);
}

// The menu's icons and its bar come from the language pack: without one the
// manager cannot start.
TEST_F(FrameMgrInitTest, StartUpFailsWithoutTheLanguagePacksMenuIcons)
{
    AfxSetResourceHandle(AfxGetInstanceHandle());
    EXPECT_FALSE(Start());
    AfxSetResourceHandle(m_hPack);
}

TEST_F(FrameMgrInitTest, TheHotKeysComeFromTheUsersMiniModeFile)
{
    EXPECT_EQ(GetMiniHotKeyFile(""), "\\User\\Data\\minimode.xml");
    EXPECT_EQ(GetMiniHotKeyFile("A01"), "\\User\\A01\\Data\\minimode.xml");

    struct Case {
        const char* name;
        const char* xml;
        int nKey0;
        int nKey1;
    };
    const Case cases[] = {
        {"no file", nullptr, 0x70, 0x71},
        {"both keys", "<MiniMode><HotKey Which=\"0\" Key=\"120\"/><HotKey Which=\"1\" Key=\"121\"/></MiniMode>", 120, 121},
        {"only the second", "<MiniMode><HotKey Which=\"1\" Key=\"65\"/></MiniMode>", 0x70, 65},
        {"a key out of range", "<MiniMode><HotKey Which=\"0\" Key=\"300\"/></MiniMode>", 0x70, 0x71},
    };
    std::filesystem::path folder = std::filesystem::path(ZulWritableRoot()) / "User" / "Data";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder / "minimode.xml");
        if (c.xml != nullptr)
            std::ofstream(folder / "minimode.xml") << c.xml;
        ASSERT_TRUE(Start());
        EXPECT_EQ(m_pMgr->GetMiniHotKey(0), c.nKey0);
        EXPECT_EQ(m_pMgr->GetMiniHotKey(1), c.nKey1);
        m_pMgr->DestroyWindow();
        PumpUntilIdle();
    }
}

} // namespace
