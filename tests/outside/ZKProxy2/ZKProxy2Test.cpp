/*
 * Exercises the start and stop of the proxy, the reading of the trade-service list, the loading of
 * connector libraries, the counting of message subscriptions and the service type flags. The
 * fixture points ZUL_HOME at a fresh temporary folder, so a test has to write its list there
 * before ZKPInit reads it. The state lives in the process and not in the fixture, which is why
 * TearDown ends both layers. What depends on how a process starts or exits runs in child processes
 * that report through their exit status.
 */
#include "outside/ZKProxy2/TradeServiceList.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Module.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class ZKProxy2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<zultest::CTempFolder>();
        setenv("ZUL_HOME", m_home->Path().c_str(), 1);
        // The reset follows the change of ZUL_HOME, so that paths worked out for an earlier test
        // are not used again.
        ZulResetAppPaths();
    }

    // Runs after tests that have already called ZKPFini and ZKFini, and after some that never
    // started either, so both calls must cope without a matching start.
    void TearDown() override
    {
        ZKPFini();
        ZKFini();
        m_home.reset();
        ZulResetAppPaths();
    }

    // Must run before ZKPInit, or before a list is loaded directly. The stream is a temporary, so
    // the file is written and closed by the end of the statement.
    void WriteList(const std::string& text)
    {
        std::filesystem::create_directories(m_home->Path() + "/Config");
        std::ofstream(m_home->Path() + "/Config/TradeService.ini") << text;
    }

    std::unique_ptr<zultest::CTempFolder> m_home;
};

TEST_F(ZKProxy2Test, StartsAndStopsWithoutTradeServices)
{
    // An empty list is not the same as no list: without the file the shipped service would be
    // offered and the count below would be 1.
    WriteList("");
    // Starts as FALSE so that the check below proves that the call set it.
    int bContinue = FALSE;
    int nFlag = -1;
    ASSERT_TRUE(ZKInit(NULL, "zulKOR", "ZKProxy2"));
    EXPECT_TRUE(ZKProcessCmdLine("", &bContinue, &nFlag));
    EXPECT_TRUE(bContinue);
    ASSERT_TRUE(ZKInitData("Software\\zulKOR", "", "", "zulKOR", "10.0.0.1/mussvr", "", FALSE));
    ASSERT_TRUE(ZKRegisterClassFactory());
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    EXPECT_EQ(ZKPGetTSCount(), 0);
    ZKP_TSINFO info;
    EXPECT_FALSE(ZKPGetTSInfo(0, &info));
    EXPECT_EQ(ZKPGetTSGateway(0), nullptr);
    EXPECT_FALSE(ZKGetTSServiceType("KOR", NULL, NULL, NULL));
    EXPECT_TRUE(ZKPFini());
    EXPECT_TRUE(ZKFini());
}

TEST_F(ZKProxy2Test, ServiceListKeepsOnlySoundEntries)
{
    // Of the five entries only TS0 stays. TS1 has no id, TS2 repeats KOR, TS3 gives a path as its
    // library and TS4 a name with dots and a backslash. The count is therefore 1, and KOR keeps
    // the name of its first entry, "Brokerage", not "Twice".
    WriteList("[TradeService]\nCount=5\n"
              "[TS0]\nID=KOR\nName=Brokerage\n"
              "[TS1]\nName=No id\n"
              "[TS2]\nID=KOR\nName=Twice\n"
              "[TS3]\nID=EVIL\nLibrary=/tmp/libevil.so\n"
              "[TS4]\nID=SIM2\nLibrary=..\\evil\n");
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    ASSERT_EQ(ZKPGetTSCount(), 1);
    ZKP_TSINFO info;
    ASSERT_TRUE(ZKPGetTSInfo(0, &info));
    EXPECT_STREQ(info.szTSID, "KOR");
    EXPECT_STREQ(info.szName, "Brokerage");
    EXPECT_EQ(ZKPFindTS("KOR"), 0);
    EXPECT_EQ(ZKPFindTS("EVIL"), -1);
}

// Each entry's values as the file gives them: trimmed, the name falling back
// to the id, a value past the kilobyte whole, a key without one left out.
TEST_F(ZKProxy2Test, AServiceTakesItsValuesAsTheListGivesThem)
{
    const std::string strLong(3000, 'x');
    WriteList("[TradeService]\nCount=2\n"
              "[TS0]\nID= KOR \nServer= 10.0.0.1 \nNotices=" + strLong + "\nFooters=\n"
              "[TS1]\nID=SIM2\nName=Second\n");
    // The list is loaded directly here, without ZKPInit, to reach values that ZKP_TSINFO is not
    // used for in these tests.
    CZKTradeServiceList list;
    ASSERT_TRUE(list.Load((m_home->Path() + "/Config/TradeService.ini").c_str()));
    ASSERT_EQ(list.GetCount(), 2);
    const CZKTradeService* pFirst = list.Get(0);
    EXPECT_EQ(pFirst->m_strTSID, "KOR");
    EXPECT_EQ(pFirst->m_strName, "KOR");
    EXPECT_EQ(pFirst->GetValue("Server"), "10.0.0.1");
    EXPECT_EQ(pFirst->GetValue("Notices"), strLong.c_str());
    EXPECT_EQ(pFirst->m_values.count("Footers"), 0u);
    EXPECT_EQ(list.Get(1)->m_strName, "Second");
    // Neither entry names a library, so both must get the same default.
    EXPECT_EQ(list.Get(1)->m_strLibrary, list.Get(0)->m_strLibrary);
}

// Without a list of the user's the install's local test service is offered.
TEST_F(ZKProxy2Test, TheShippedServiceLoadsTheConnectorWithItsSettings)
{
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    ASSERT_EQ(ZKPGetTSCount(), 1);
    ZKP_TSINFO info;
    ASSERT_TRUE(ZKPGetTSInfo(0, &info));
    EXPECT_STREQ(info.szTSID, "SIMBROKER");
    EXPECT_STREQ(info.szName, "模擬券商");
    ITSObject* pObject = NULL;
    ASSERT_EQ(ZKPGetTSObject("SIMBROKER", &pObject, NULL), 1);
    CTSPtr<ITSObject> object = CTSPtr<ITSObject>::Adopt(pObject);
    CTSPtr<ITSConfig> config;
    ASSERT_GE(object->GetConfig(&config), 0);
    EXPECT_EQ(config->GetLoginKinds(), 3);
    EXPECT_EQ(config->GetBranchCount(), 2) << "a securities and a futures branch";
}

TEST_F(ZKProxy2Test, ConnectorLoadsThroughGetTSObject)
{
    WriteList("[TradeService]\nCount=2\n[TS0]\nID=KOR\n[TS1]\nID=NONE\nLibrary=zulNoSuchConnector\n");
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    ASSERT_EQ(ZKPGetTSCount(), 2);

    ITSGateway* pGateway = ZKPGetTSGateway(0);
    ASSERT_NE(pGateway, nullptr);
    // A second request gives the same gateway instead of making another.
    EXPECT_EQ(ZKPGetTSGateway(0), pGateway);
    char szName[256] = {};
    pGateway->GetServiceName(szName);
    EXPECT_STRNE(szName, "");

    // NONE counts as a listed service because its library name is well formed. That the library
    // cannot be loaded shows only when the gateway is asked for, and as a null pointer.
    EXPECT_EQ(ZKPGetTSGateway(1), nullptr);
    EXPECT_TRUE(ZKPFini());
}

// Exit status 1 when the list's one service gives a trading-system object.
ZUL_TEST_CHILD(LoadsTheListedConnector)
{
    // The child finds the list its parent wrote through the ZUL_HOME it inherits.
    ZKPInit(NULL, "ZKProxy2", 1);
    int nLoaded = ZKPGetTSGateway(0) != nullptr ? 1 : 0;
    ZKPFini();
    return nLoaded;
}

// Ends with the shipped connector loaded and no ZKPFini, as a program that
// simply returns from main.
ZUL_TEST_CHILD(ExitsWithTheConnectorLoaded)
{
    ZKPInit(NULL, "ZKProxy2", 1);
    // Status 2 marks a connector that did not load, so the 0 the parent expects proves both the
    // loading and the exit.
    return ZKPGetTSGateway(0) != nullptr ? 0 : 2;
}

// The connector's gateway ends with its library's statics at exit; the proxy
// lets the connector go before that, so the exit is clean.
TEST_F(ZKProxy2Test, AProgramEndingWithAConnectorLoadedExitsCleanly)
{
    // No list is written here, so the child loads the shipped service.
    EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("ExitsWithTheConnectorLoaded")), 0);
}

// A connector of that name on the loader's search path (LD_LIBRARY_PATH, read
// when a process starts) must not load: only the program's folders count.
TEST_F(ZKProxy2Test, ABareLibraryNameLoadsOnlyFromTheProgramsFolders)
{
    WriteList("[TradeService]\nCount=1\n[TS0]\nID=ELSEWHERE\nLibrary=zulElsewhere\n");
    std::string searched = m_home->Path() + "/searched";
    std::filesystem::create_directories(searched);
    std::string folder = ZulProgramFolder();
    // A real connector is copied, so it would load if this folder were searched, and a child
    // status of 0 means that it was not. The source folder is the sibling of the program's: a
    // program in /x/bin gives /x/lib/libtsKOR.so. The copy has "lib" and ".so" around the listed
    // name.
    std::filesystem::copy_file(folder.substr(0, folder.rfind('/')) + "/lib/libtsKOR.so", searched + "/libzulElsewhere.so");

    const char* pszOld = getenv("LD_LIBRARY_PATH");
    // Copied before setenv, which may invalidate the text that getenv points to.
    std::string old = pszOld != nullptr ? pszOld : "";
    setenv("LD_LIBRARY_PATH", searched.c_str(), 1);
    pid_t child = zultest::SpawnChild("LoadsTheListedConnector");
    // The child has its environment by now, so the parent's can be put back. A variable that was
    // unset is removed again, not left empty.
    if (pszOld != nullptr)
        setenv("LD_LIBRARY_PATH", old.c_str(), 1);
    else
        unsetenv("LD_LIBRARY_PATH");
    EXPECT_EQ(zultest::WaitChild(child), 0);
}

TEST_F(ZKProxy2Test, MessageSubscriptionsCountReferences)
{
    EXPECT_EQ(ZKAddMsg("", "KEY", 0), 0);
    EXPECT_EQ(ZKGetMsgSymbol("ID", "KEY"), nullptr);
    // Two adds of one pair need two removes: the symbol is still found after the first, is gone
    // after the second, and a third remove returns 0.
    ASSERT_EQ(ZKAddMsg("ID", "KEY", 1), 1);
    ASSERT_EQ(ZKAddMsg("ID", "KEY", 0), 1);

    void* hSymbol = ZKGetMsgSymbol("ID", "KEY");
    ASSERT_NE(hSymbol, nullptr);
    EXPECT_EQ(ZKGetMsgSymbolCount(hSymbol), 0);
    MsgHeader header;
    EXPECT_EQ(ZKGetMsgSymbolHeader(hSymbol, &header), 1);
    // Starts as a non-null address so that the check below proves that the call clears it when
    // there is no data.
    BYTE* pData = reinterpret_cast<BYTE*>(&header);
    long nLength = -1;
    EXPECT_EQ(ZKGetMsgSymbolData(hSymbol, &pData, &nLength, 1, 1), 0);
    EXPECT_EQ(pData, nullptr);
    // Every symbol handle obtained here is released before the next remove; the handle and the
    // subscription are counted apart.
    ZKReleaseMsgSymbol(hSymbol);

    EXPECT_EQ(ZKRemoveMsg("ID", "KEY"), 1);
    hSymbol = ZKGetMsgSymbol("ID", "KEY");
    EXPECT_NE(hSymbol, nullptr);
    ZKReleaseMsgSymbol(hSymbol);
    EXPECT_EQ(ZKRemoveMsg("ID", "KEY"), 1);
    EXPECT_EQ(ZKGetMsgSymbol("ID", "KEY"), nullptr);
    EXPECT_EQ(ZKRemoveMsg("ID", "KEY"), 0);
}

}

TEST_F(ZKProxy2Test, ServiceTypeKeepsWhatTheMainWindowCleared)
{
    WriteList("[TradeService]\nCount=1\n[TS0]\nID=KOR\n");
    ASSERT_TRUE(ZKInit(NULL, "zulKOR", "ZKProxy2"));
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    int nFlags = 0;
    BOOL bQuote = FALSE;
    ASSERT_TRUE(ZKGetTSServiceType("KOR", &nFlags, NULL, &bQuote));
    EXPECT_EQ(nFlags, 0x37 | ZK_TSTYPE_LOGINBAR);
    EXPECT_TRUE(bQuote);
    // Clears one bit and keeps the rest. The next read gives 0x37, so the value set here takes the
    // place of the default.
    ASSERT_TRUE(ZKSetTSServiceType("KOR", nFlags & ~ZK_TSTYPE_LOGINBAR));
    ASSERT_TRUE(ZKGetTSServiceType("KOR", &nFlags, NULL, NULL));
    EXPECT_EQ(nFlags, 0x37);
    EXPECT_FALSE(ZKSetTSServiceType("NONE", 0));
    EXPECT_FALSE(ZKGetTSServiceType("NONE", &nFlags, NULL, NULL));
    // A failed lookup also clears the output, which held 0x37 until then.
    EXPECT_EQ(nFlags, 0);

    // ZKFini drops the value set above, so the login bar bit is back in the next read. The service
    // is still found because ZKPFini has not run.
    ZKFini();
    ASSERT_TRUE(ZKGetTSServiceType("KOR", &nFlags, NULL, NULL));
    EXPECT_EQ(nFlags, 0x37 | ZK_TSTYPE_LOGINBAR);
}
