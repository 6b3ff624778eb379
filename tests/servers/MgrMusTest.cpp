#include "servers/MgrMus.h"

#include "LoginTestFixture.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSSession.h"

#include <pugixml.hpp>

namespace {

class MgrMusTest : public CLoginTestFixture {
protected:
    void LogInAs(LPCTSTR lpszUser)
    {
        StartLogin({{"127.0.0.1/mussvr", true}});
        ASSERT_TRUE(GetMgrMus()->HandleConn(lpszUser, "pw", NULL, ""));
        // The module's own window takes the answer: logged in.
        PumpUntilIdle();
        ASSERT_TRUE(MUSIsLogin());
        ASSERT_EQ(GetMgrMus()->GetConnState(), CS_LOGIN);
    }
    static void SetLoginValue(int nFlag, LPCTSTR lpszValue)
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.m_values[nFlag] = lpszValue;
    }
};

} // namespace

// The store keeps the last value of an empty text, so this holds for a store
// that had no exchanges yet: the first test of the process.
TEST_F(MgrMusTest, ALoginWithoutExchangeEntitlementLogsOut)
{
    LogInAs("henry");
    SetLoginValue(LIF_EXCH, " ");
    EXPECT_EQ(GetMgrMus()->HandleLoginResult(NULL, 0), 0);
    EXPECT_FALSE(MUSIsLogin());
    EXPECT_EQ(GetMgrMus()->GetConnState(), CS_LOGOUT);
    // A failure code is no login result.
    EXPECT_EQ(GetMgrMus()->HandleLoginResult(NULL, 99), 1);
}

// The default-login XML carries the login's values, the sequence, the stored
// entitlement lists and the extra values whose names can be element names.
TEST_F(MgrMusTest, TheDefaultLoginXmlCarriesTheLoginAndSkipsNamesThatAreNoXmlNames)
{
    LogInAs("ivan");
    SetLoginValue(LIF_SYSMSGSEQ, "123");
    ASSERT_EQ(GetMgrMus()->HandleLoginResult(NULL, 0), 1);
    EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq(), 123);
    EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq2(), 123);
    GetMgrMus()->TermPre();
    CMapStringToString extras;
    extras.SetAt("RTVer", "2");
    extras.SetAt("1st", "x");
    extras.SetAt("a b", "y");
    extras.SetAt("<bad>", "z");
    GetAppSettings()->SetExtraLoginValues(&extras);

    CString strXml;
    GetMgrMus()->SerializeLoginData(strXml);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(strXml)) << strXml.GetString();
    pugi::xml_node data = doc.child("Result").child("Data");
    EXPECT_STREQ(data.attribute("Code").value(), "0");
    EXPECT_STREQ(data.child_value("Exch"), MUS_SIM_EXCH_AUTH);
    EXPECT_STREQ(data.child_value("ZNKey"), GetAppSettings()->GetSetKey());
    EXPECT_STREQ(data.child_value("UserIDFull"), "ivan");
    EXPECT_STREQ(data.child_value("SysMsgSeq"), "123");
    EXPECT_STREQ(data.child_value("RTVer"), "2");
    EXPECT_STREQ(data.child_value("DBServer"), MUS_SIM_ZNS_ADDRESS);
    int nExtra = 0;
    for (pugi::xml_node child : data.children())
        nExtra += CString(child.name()) == "RTVer" ? 1 : 0;
    EXPECT_EQ(nExtra, 1);
    EXPECT_EQ(strXml.Find("1st"), -1);
    EXPECT_EQ(strXml.Find("a b"), -1);
    // The session's exchanges, saved at TermPre as "ExchAuth".
    pugi::xml_node first = data.child("ExchAuth").child("Exch");
    EXPECT_STREQ(first.attribute("ID").value(), "1");
    EXPECT_STREQ(first.attribute("Valid").value(), "Y");
    EXPECT_STREQ(first.attribute("EndDate").value(), "99991231");
}

// The restart flag stays set for the process: the last test of the file.
TEST_F(MgrMusTest, ADataSetChangeNeedsARestart)
{
    LogInAs("judy");
    GetUserRegConfig()->SaveString("Settings", "DataSet", "OLD");
    EXPECT_EQ(RunModal([] { return static_cast<INT_PTR>(GetMgrMus()->HandleLoginResult(NULL, 0)); }, {}), 2);
    EXPECT_TRUE(CMgrMus::IsRestartNeeded());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(59347));
    EXPECT_STREQ(Setting("DataSet"), LoadResString(10018));
}
