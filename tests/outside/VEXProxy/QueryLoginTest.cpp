// Query-account logins and password changes: answered from the query
// server's own accounts, for the accounts a logged-in trade service lists.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/VEXProxy/VEXUserStore.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

const char kAccount[] = "0012345";

class QueryLoginTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_home = std::make_unique<zultest::CTempFolder>();
        setenv("ZUL_HOME", m_home->Path().c_str(), 1);
        ZulResetAppPaths();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(MUSInit(NULL, "zulKOR", "MUSProxy"));
        ASSERT_TRUE(MUSPInit(m_hWnd, 1, "MUSProxy"));
        ASSERT_NE(MUSLogin(m_hWnd, "user1", "login-pw", "127.0.0.1", "mussvr", "", ""), 0);
        PumpUntilIdle();
        ASSERT_TRUE(MUSIsLogin());
        MUS_TSINFO info {};
        strcpy(info.szID, "KOR");
        ASSERT_TRUE(MUSAddTS(&info));
        MUS_ACCOUNTINFO account {};
        account.nType = MUS_ACC_STOCK;
        strcpy(account.szTradeID, kAccount);
        ASSERT_TRUE(MUSAddTSAccount("KOR", &account));
        ASSERT_TRUE(MUSSetTSStatus("KOR", 1));
        ASSERT_TRUE(VEXInit(NULL, "", "zulKOR", "VEXProxy"));
        ASSERT_TRUE(VEXProxyInit(m_hWnd, 1, "zulKOR", "VEXProxy"));
        zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY);
    }

    void TearDown() override
    {
        VEXProxyFini();
        VEXFini();
        MUSLogout(NULL);
        MUSPFini();
        MUSFiniData();
        MUSFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
        m_home.reset();
    }

    // The state of the one answer posted for the request.
    long Verify(const char* pszAccount, const char* pszPassword)
    {
        VEXParamVerify param {};
        strncpy(param.szName, "QSRV", sizeof param.szName - 1);
        strncpy(param.szAccount, pszAccount, sizeof param.szAccount - 1);
        strncpy(param.szPassword, pszPassword, sizeof param.szPassword - 1);
        unsigned long hQuery = 0;
        EXPECT_TRUE(VEXVerify(&param, &hQuery));
        if (!TakeAnswer(hQuery))
            return -1;
        IVEXVerify* pVerify = NULL;
        EXPECT_TRUE(VEXGetInterfaceVerify(hQuery, &pVerify));
        IVEXChangePasswd* pChange = NULL;
        EXPECT_FALSE(VEXGetInterfaceChangePasswd(hQuery, &pChange)) << "a login answer is not a change's";
        if (pVerify == NULL)
            return -1;
        EXPECT_STREQ(reinterpret_cast<const char*>(pVerify->GetResult()), "QSRV");
        int32_t nState = 0;
        memcpy(&nState, pVerify->GetResult() + VEX_VERIFY_STATE_OFFSET, sizeof nState);
        EXPECT_TRUE(VEXRelease(hQuery));
        EXPECT_FALSE(VEXGetInterfaceVerify(hQuery, &pVerify)) << "released";
        return nState;
    }

    long Change(const char* pszAccount, const char* pszOld, const char* pszNew)
    {
        VEXParamChangePwd param {};
        strncpy(param.szAccount, pszAccount, sizeof param.szAccount - 1);
        strncpy(param.szOldPassword, pszOld, sizeof param.szOldPassword - 1);
        strncpy(param.szNewPassword, pszNew, sizeof param.szNewPassword - 1);
        unsigned long hQuery = 0;
        EXPECT_TRUE(VEXChangePwd(&param, &hQuery));
        if (!TakeAnswer(hQuery))
            return -1;
        IVEXChangePasswd* pChange = NULL;
        EXPECT_TRUE(VEXGetInterfaceChangePasswd(hQuery, &pChange));
        long nState = pChange != NULL ? pChange->GetState() : -1;
        VEXRelease(hQuery);
        return nState;
    }

    bool TakeAnswer(unsigned long hQuery)
    {
        std::vector<MSG> posts = zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY);
        EXPECT_EQ(posts.size(), 1u);
        return posts.size() == 1 && posts[0].wParam == 0 && static_cast<unsigned long>(posts[0].lParam) == hQuery;
    }

    std::unique_ptr<zultest::CTempFolder> m_home;
    HWND m_hWnd = NULL;
};

} // namespace

TEST_F(QueryLoginTest, TheFirstLoginOfAListedAccountSetsItsPassword)
{
    EXPECT_EQ(Verify("7654321", "secret1"), VEX_STATE_NOT_LISTED) << "an account no trade service lists";
    EXPECT_EQ(Verify(kAccount, ""), VEX_STATE_REFUSED);
    EXPECT_EQ(Verify(kAccount, "secret1"), VEX_STATE_ACCEPTED);
    EXPECT_EQ(Verify(kAccount, "secret1"), VEX_STATE_ACCEPTED);
    EXPECT_EQ(Verify(kAccount, "secret2"), VEX_STATE_REFUSED);

    const std::string path = CVEXUserStore().GetPath();
    EXPECT_EQ(path, m_home->Path() + "/Config/VEXUsers.dat");
    std::filesystem::perms perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
        std::filesystem::perms::none);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str().find("secret1"), std::string::npos);

    ASSERT_TRUE(MUSSetTSStatus("KOR", 0));
    EXPECT_EQ(Verify(kAccount, "secret1"), VEX_STATE_NOT_LISTED) << "its trade service logged out";
}

TEST_F(QueryLoginTest, APasswordChangeNeedsTheOldPassword)
{
    EXPECT_EQ(Change(kAccount, "secret1", "secret2"), VEX_STATE_REFUSED) << "no password set yet";
    ASSERT_EQ(Verify(kAccount, "secret1"), VEX_STATE_ACCEPTED);
    EXPECT_EQ(Change(kAccount, "wrong", "secret2"), VEX_STATE_REFUSED);
    EXPECT_EQ(Change(kAccount, "secret1", ""), VEX_STATE_REFUSED);
    EXPECT_EQ(Change("7654321", "secret1", "secret2"), VEX_STATE_NOT_LISTED);
    EXPECT_EQ(Change(kAccount, "secret1", "secret2"), VEX_STATE_ACCEPTED);
    EXPECT_EQ(Verify(kAccount, "secret1"), VEX_STATE_REFUSED);
    EXPECT_EQ(Verify(kAccount, "secret2"), VEX_STATE_ACCEPTED);
}

TEST_F(QueryLoginTest, ADamagedFileIsAServerErrorAndNoWindowStartsNothing)
{
    std::filesystem::create_directories(m_home->Path() + "/Config");
    std::ofstream(m_home->Path() + "/Config/VEXUsers.dat") << "VEXUsers 1\n" << kAccount << "\tx\n";
    EXPECT_EQ(Verify(kAccount, "secret1"), VEX_STATE_SERVER_ERROR);

    VEXParamVerify param {};
    memset(param.szAccount, '7', sizeof param.szAccount);
    unsigned long hQuery = 0;
    ASSERT_TRUE(VEXVerify(&param, &hQuery)) << "an unterminated account is cut at its field";
    EXPECT_TRUE(TakeAnswer(hQuery));
    VEXRelease(hQuery);

    VEXProxyFini();
    EXPECT_FALSE(VEXVerify(&param, &hQuery));
    EXPECT_EQ(hQuery, 0u);
    EXPECT_TRUE(zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY).empty());
}
