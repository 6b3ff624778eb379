/*
 * Runs the strategy store's client and its settings file against scripted input. The client is
 * built with two callbacks: one hands out prepared replies and records each address asked for, the
 * other swaps two placeholders for fixed words. The tests give the client a store address and a
 * list of templates, call Init, and then compare the addresses it builds before and after Login.
 * The settings file is read from XML written into a temporary folder.
 */
#include "panes/signal/StrategyStoreClient.h"
#include "panes/signal/StrategyStoreURLFile.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Entries are split by semicolons and named by the text before the first colon. In Token, {0} to
// {2} take the key, the user token and the application id; in Home and My, {0} is the login token.
// The strategy entry has no slot, as it is used as a prefix.
const char kTemplates[] = "Token:[ZUL.STRATEGYSTORE]/token?k={0}&u={1}&a={2};Home:https://s.example/home?t={0}&x=1;"
                          "My:https://s.example/my/{0};strategy:https://s.example/s?id=";

// A client on the heap, as the alert library holds it.
class CClientRef {
public:
    // Both vectors are held by pointer, so a test must declare them before the client to have them
    // outlive it.
    CClientRef(std::vector<std::string>* pReplies, std::vector<std::string>* pAsked)
        : m_p(new CStrategyStoreClient("user1", "6f1c2b9e-3d4a-4e8b-9a7c-52e0d1f4b6a3",
              [pReplies, pAsked](const CString& strURL, CString&) {
                  pAsked->push_back(strURL.Str());
                  // The first reply is copied before it is erased. Once the list is used up, each
                  // further request gets an empty string.
                  std::string reply = pReplies->empty() ? std::string() : pReplies->front();
                  if (!pReplies->empty())
                      pReplies->erase(pReplies->begin());
                  return CString(reply.c_str());
              },
              [](const CString& strText) {
                  // Just these two placeholders are replaced. [ZUL.STRATEGYSTORE] would pass
                  // through unchanged, so the client has to fill it from SetStoreURL.
                  CString strOut = strText;
                  strOut.Replace("[ZUL.ZNKEY]", "KEY");
                  strOut.Replace("[MU.ZULAPPID]", "APP");
                  return strOut;
              }))
    {
        // This reference is the one the destructor gives back with Release.
        m_p->AddRef();
    }
    ~CClientRef() { m_p->Release(); }
    CStrategyStoreClient* operator->() const { return m_p; }

private:
    CStrategyStoreClient* m_p;
};

} // namespace

TEST(StrategyStoreClientTest, TheFilesAddressesComeBackWithPlainAmpersandsAndTheFileIsLeftAsItIs)
{
    const zultest::CTempFolder folder;
    const char* szFolder = folder.Path().c_str();
    const std::string path = folder.File("StrategyStoreURL.xml");
    EXPECT_TRUE(CStrategyStoreURLFile(szFolder).GetURLList().IsEmpty()) << "no file";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the file is made read-only. The doubled escape decodes to &amp; as XML, and the reader must
    // turn that into a plain & as well.
    std::ofstream(path) << R"(<Result><StrategyStore val="https://s.example"/><StrategyStoreKey val="K1"/>)"
                        << R"(<StrategyStoreURL val="Home:https://s.example/?a=1&amp;amp;b=2;x"/></Result>)";
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    CStrategyStoreURLFile file(szFolder);
    EXPECT_EQ(file.GetStoreURL(), "https://s.example");
    EXPECT_EQ(file.GetStoreKey(), "K1") << "the key the store shares is a setting of the file";
    EXPECT_EQ(file.GetURLList(), "Home:https://s.example/?a=1&b=2;x");
    struct stat info = {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u) << "a delivered file keeps its protection";
    EXPECT_TRUE(CStrategyStoreURLFile("").GetStoreURL().IsEmpty());
}

TEST(StrategyStoreClientTest, TheTemplatesTakeTheStoreTheUserTokenAndTheLoginToken)
{
    std::vector<std::string> replies;
    std::vector<std::string> asked;
    CClientRef client(&replies, &asked);
    EXPECT_FALSE(client->Init()) << "nothing set";
    EXPECT_FALSE(client->IsReady());
    client->SetStoreURL("https://s.example");
    // One entry short of kTemplates: Init succeeds, yet every address stays empty.
    client->SetURLList("Token:a;Home:b;My:c");
    client->SetEnabled(1);
    ASSERT_TRUE(client->Init());
    EXPECT_TRUE(client->IsReady());
    for (const CString& strURL : {client->GetHomeURL(), client->GetMyURL(), client->GetStrategyLinkPrefix(),
             client->GetTokenRequestURL()})
        EXPECT_TRUE(strURL.IsEmpty()) << "three templates";

    client->SetURLList(kTemplates);
    ASSERT_TRUE(client->Init());
    const CString strToken = client->GetUserToken();
    EXPECT_EQ(strToken.Left(7), "__QVC__");
    EXPECT_GT(strToken.GetLength(), 7);
    EXPECT_LT(strToken.Find("user1"), 0) << "the user id goes encrypted";
    EXPECT_EQ(client->GetTokenRequestURL(), "https://s.example/token?k=KEY&u=" + strToken + "&a=APP");
    EXPECT_EQ(client->GetHomeURL(), "https://s.example/home?t=&x=1") << "no login yet";
    EXPECT_EQ(client->GetStrategyLinkPrefix(), "https://s.example/s?id=");

    // Just the first reply is complete. The second reports failure and the third is no JSON, so T1
    // stays; the fourth brings a new token without addresses, so T3 is used with the logout
    // address of the first.
    replies = {R"({"Success":true,"Result":{"token":"T1","home":"h","logout":"https://s.example/out"}})",
        R"({"Success":false,"Result":{"token":"T2","home":"h","logout":"x"}})", "not json",
        R"({"Success":true,"Result":{"token":"T3"}})"};
    const char* const tokens[] = {"T1", "T1", "T1", "T3"};
    for (const char* pszToken : tokens) {
        EXPECT_TRUE(client->Login());
        EXPECT_EQ(client->GetHomeURL(), CString("https://s.example/home?t=") + pszToken + "&x=1");
        EXPECT_EQ(client->GetMyURL(), CString("https://s.example/my/") + pszToken);
        EXPECT_EQ(client->GetLogoutURL(), "https://s.example/out") << "kept without new addresses";
    }
    EXPECT_EQ(asked.size(), 4u);
}

TEST(StrategyStoreClientTest, TheUserTokenIsNeverSentInTheClear)
{
    std::vector<std::string> replies;
    std::vector<std::string> asked;
    CClientRef client(&replies, &asked);
    client->SetURLList(kTemplates);
    // The first store is asked nothing, so asked[0] belongs to the second one, and the https store
    // makes the count two.
    for (const char* pszStore : {"http://store.example", "http://127.0.0.1:47380/html", "https://store.example"}) {
        client->SetStoreURL(pszStore);
        ASSERT_TRUE(client->Init());
        client->Login();
    }
    ASSERT_EQ(asked.size(), 2u) << "plain http only to this machine";
    EXPECT_EQ(asked[0].rfind("http://127.0.0.1:47380/html/token", 0), 0u);
}
