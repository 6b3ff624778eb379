/*
 * Checks the lists that hold, for each trade service, the UIDs known there with their accounts,
 * certificates, login state and key. RUVUidList finds or adds a RUVUidInfo by service ID, and that
 * object keeps one RUVUidAssoc for each UID. The tests work on these in memory, then through the
 * .uid file named after the main UID, and at last through the request headers built from them. The
 * file tests share the USER folder, so SetUp removes it each time.
 */
#include "trade/RUVUidList.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Fills a zeroed record through the field offsets, as its data is a plain byte block. The UID is
// stored as the display UID as well.
ZKP_ACCOUNT_INFO Account(int nType, LPCTSTR pszTradeID, LPCTSTR pszUID, LPCTSTR pszName = "")
{
    ZKP_ACCOUNT_INFO account {};
    ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, nType);
    ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszTradeID);
    ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, pszUID);
    ZKPPutText(account.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE, pszUID);
    ZKPPutText(account.data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE, pszName);
    return account;
}

// A file that does not exist reads as an empty string.
std::string ReadFile(const std::string& strPath)
{
    std::ifstream in(strPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RUVUidListTest : public zultest::CProgramFolderTest {
protected:
    void SetUp() override { std::filesystem::remove_all(File("USER")); }
    RUVUidList m_list;
};

TEST_F(RUVUidListTest, AccountsLandInTheirUIDsEntryAndTheSameAccountIsKeptOnce)
{
    RUVUidInfo* pInfo = m_list.AddIfMissing("TS1");
    EXPECT_EQ(m_list.AddIfMissing("TS1"), pInfo);
    pInfo->AddAccount(Account(1, "9A01-123", "U1", "first"));
    // Type and trade ID make an account the same, with letter case ignored in the ID. The later
    // record replaces the earlier one, so U1 ends with two accounts, of type 1 and type 2, and the
    // first is named "second".
    pInfo->AddAccount(Account(1, "9a01-123", "U1", "second"));
    pInfo->AddAccount(Account(2, "9A01-123", "U1"));
    pInfo->AddAccount(Account(1, "777", "U2"));
    ASSERT_EQ(pInfo->GetAssocCount(), 2);
    const RUVUidAssoc* pU1 = pInfo->FindAssoc("U1");
    ASSERT_NE(pU1, nullptr);
    ASSERT_EQ(pU1->GetAccountCount(), 2);
    EXPECT_EQ(ZKPGetText(pU1->GetAccountAt(0)->data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE), "second");
    EXPECT_EQ(pU1->GetAccountAt(2), nullptr);
    // UIDs are compared with their case, unlike trade IDs.
    EXPECT_EQ(pInfo->FindAssoc("u1"), nullptr);
    EXPECT_NE(m_list.FindAccount("TS1", "U1", "9A01-123"), nullptr);

    // The held accounts have types 1 and 2, yet a record of type 0 removes one of them. A removal
    // takes one account at a time, so the count goes from 2 to 1.
    EXPECT_TRUE(pInfo->RemoveAccount(Account(0, "9A01-123", "U1")));
    EXPECT_EQ(pU1->GetAccountCount(), 1);
    EXPECT_FALSE(pInfo->RemoveAccount(Account(0, "none", "U1")));
    EXPECT_FALSE(pInfo->RemoveAccount(Account(0, "777", "U9")));
}

TEST_F(RUVUidListTest, HasAccountMatchesTypeAndTradeIDOrItsPrefix)
{
    m_list.AddIfMissing("TS1")->AddAccount(Account(1, "9A01-123", "U1"));
    m_list.AddIfMissing("TS2")->AddAccount(Account(2, "F55", "U2"));
    // A whole trade ID matches in either case, but a prefix must match exactly: "9a01-123" is
    // found and the prefix "9a01" is not. An empty prefix asks whether some account of that type
    // exists, in whichever service holds it.
    struct {
        int nType;
        const char* pszTradeID;
        BOOL bPrefix;
        BOOL bFound;
    } const cases[] = {
        {1, "9a01-123", FALSE, TRUE},
        {1, "9A01", FALSE, FALSE},
        {1, "9A01", TRUE, TRUE},
        {1, "9a01", TRUE, FALSE},
        {1, "", TRUE, TRUE},
        {2, "", TRUE, TRUE},
        {3, "", TRUE, FALSE},
        {2, "9A01-123", FALSE, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_list.HasAccount(c.nType, c.pszTradeID, c.bPrefix), c.bFound) << c.nType << c.pszTradeID << c.bPrefix;
}

TEST_F(RUVUidListTest, ServicesNotHeldAnswerNothingAndChangeNothing)
{
    // Adding an account to a service not held fails, while removing or clearing there succeeds, as
    // nothing is left to do. None of these calls may create the service.
    EXPECT_FALSE(m_list.AddAccount("TSX", Account(1, "1", "U1")));
    EXPECT_TRUE(m_list.RemoveAccount("TSX", Account(1, "1", "U1")));
    EXPECT_TRUE(m_list.ClearAll("TSX", TRUE));
    EXPECT_TRUE(m_list.RemoveAssoc("TSX", "U1", TRUE));
    EXPECT_EQ(m_list.GetAssocCount("TSX"), 0);
    EXPECT_EQ(m_list.GetAssocAt("TSX", 0), nullptr);
    EXPECT_EQ(m_list.GetAccountAt("TSX", "U1", 0), nullptr);
    EXPECT_FALSE(m_list.SetDispName("TSX", "name"));
    EXPECT_EQ(m_list.GetCount(), 0);
    // Adding a UID is the exception: it creates the missing service on the way.
    EXPECT_TRUE(m_list.AddAssoc("TSX", "U1", "D1"));
    EXPECT_EQ(m_list.GetAssocCount("TSX"), 1);
}

TEST_F(RUVUidListTest, EntriesKeepStateKeyAndCertificatesUntilCleared)
{
    RUVUidInfo info("TS1");
    info.AddAssoc("U1", "D1");
    info.AddAssoc("U2", "D2");
    info.SetAssocLoginState("U1", 1);
    info.SetAssocAuthKey("U1", "K1");
    ZKP_CA_INFO ca {};
    ca.nTradeType = 1;
    info.AddCARecord("U1", ca);
    // Certificates are kept once for each trade type: two of type 1 and one of type 2 make 2. The
    // record for the unknown U9 below is dropped without adding that UID.
    info.AddCARecord("U1", ca);
    ca.nTradeType = 2;
    info.AddCARecord("U1", ca);
    info.AddCARecord("U9", ca);
    EXPECT_EQ(info.FindAssoc("U1")->GetCARecordCount(), 2);
    EXPECT_EQ(info.GetAssocLoginState("U1"), 1);
    EXPECT_EQ(info.GetAssocLoginState("U9"), 0);
    EXPECT_EQ(info.GetAssocAuthKey("U1"), "K1");
    EXPECT_EQ(info.GetAssocAuthKey("U9"), "");

    // Swapping exchanges the positions in the list, so U2 moves to index 0. It fails if either UID
    // is unknown.
    EXPECT_TRUE(info.SwapAssoc("U1", "U2"));
    EXPECT_EQ(info.GetUIDAt(0), "U2");
    EXPECT_FALSE(info.SwapAssoc("U1", "U9"));

    info.AddAccount(Account(1, "1", "U1"));
    // With FALSE the entry stays and only its accounts and certificates go; with TRUE the entry
    // itself is removed.
    EXPECT_TRUE(info.RemoveAssoc("U1", FALSE));
    EXPECT_EQ(info.FindAssoc("U1")->GetAccountCount(), 0);
    EXPECT_EQ(info.FindAssoc("U1")->GetCARecordCount(), 0);
    EXPECT_TRUE(info.RemoveAssoc("U1", TRUE));
    EXPECT_EQ(info.FindAssoc("U1"), nullptr);
    EXPECT_TRUE(info.ClearAll(TRUE));
    EXPECT_EQ(info.GetAssocCount(), 0);
}

TEST_F(RUVUidListTest, AssociatedAccountsRoundTripThroughTheMainUIDsFile)
{
    RUVUidInfo saved("TS1");
    // The main UID names the file, so it has to be set before LoadOrSave.
    saved.GetSetMainUID("A123");
    saved.AddAssoc("B456", "Second");
    saved.AddAssoc("A123", "Main");
    saved.AddAssoc("C789", "Third");
    // FALSE saves and TRUE loads.
    ASSERT_TRUE(saved.LoadOrSave(FALSE));
    const std::string strText = ReadFile(File("USER/UID/A123.uid"));
    EXPECT_NE(strText.find("<TSUID UID=\"A123\" DispUID=\"Main\">"), std::string::npos) << strText;

    RUVUidInfo loaded("TS1");
    loaded.GetSetMainUID("A123");
    loaded.AddAssoc("A123", "Main");
    ASSERT_TRUE(loaded.LoadOrSave(TRUE));
    ASSERT_EQ(loaded.GetAssocCount(), 3);
    // The main UID added by hand stays at index 0 and the loaded ones follow in the order they
    // were saved, B456 and then C789, although A123 was added between them.
    EXPECT_EQ(loaded.GetUIDAt(1), "B456");
    EXPECT_EQ(loaded.GetAssocAt(2)->GetDispUID(), "Third");

    // A lone main UID leaves the older file as it was.
    RUVUidInfo lone("TS1");
    lone.GetSetMainUID("A123");
    lone.AddAssoc("A123", "Main");
    EXPECT_TRUE(lone.LoadOrSave(FALSE));
    EXPECT_EQ(ReadFile(File("USER/UID/A123.uid")), strText);
}

TEST_F(RUVUidListTest, AnAssocWithoutDisplayUIDIsNotLoaded)
{
    std::filesystem::create_directories(File("USER/UID"));
    std::ofstream(File("USER/UID/M1.uid"))
        << "<TSUID UID=\"M1\" DispUID=\"M\"><Assoc UID=\"X1\"/><Assoc UID=\"X2\" DispUID=\"Two\"/>"
           "<Assoc DispUID=\"Three\"/></TSUID>";
    RUVUidInfo info("TS1");
    info.GetSetMainUID("M1");
    ASSERT_TRUE(info.LoadOrSave(TRUE));
    // Loading needs both UID and DispUID on an entry, which leaves X2 alone. The main UID M1 in
    // the root element is not added to the list either.
    ASSERT_EQ(info.GetAssocCount(), 1);
    EXPECT_EQ(info.GetUIDAt(0), "X2");
}

// A main UID is a file name in the identity folder, nothing more.
TEST_F(RUVUidListTest, AMainUIDThatCannotNameAFileWritesNone)
{
    // Covers the parent folder, both slashes, a drive colon, a wildcard, a control character, a
    // pipe and CON, which Windows reserves as a device name.
    for (const char* pszUID : {"..", "a/b", "a\\b", "a:b", "a*", "a\tb", "a|b", "CON"}) {
        RUVUidInfo info("TS1");
        info.GetSetMainUID(pszUID);
        info.AddAssoc(pszUID, "Main");
        info.AddAssoc("B1", "Second");
        EXPECT_EQ(info.GetUidFilePath(), "") << pszUID;
        EXPECT_FALSE(info.LoadOrSave(FALSE)) << pszUID;
        EXPECT_FALSE(info.LoadOrSave(TRUE)) << pszUID;
    }
    // The refusal comes before the folder is made, so nothing at all appears on disk.
    EXPECT_FALSE(std::filesystem::exists(File("USER/UID")));
}

TEST_F(RUVUidListTest, HeadersCarryTheNonEmptyValuesAndNoLineBreaks)
{
    RUVUidInfo info("TS1");
    // As long as no UID is set there are no headers, even though an AID is passed.
    EXPECT_EQ(info.BuildHeaders("AID1"), "");
    info.SetUID("U1");
    info.AddAssoc("U1", "");
    EXPECT_EQ(info.BuildHeaders(""), "X-YQ-UID: U1\r\n");
    info.GetSetMainUID("M1");
    info.SetAssocAuthKey("U1", "KEY");
    // The order is fixed, with the main UID first, and each header ends with its own line break.
    EXPECT_EQ(info.BuildHeaders("A1"), "X-YQ-UIDMAIN: M1\r\nX-YQ-UID: U1\r\nX-YQ-AID: A1\r\nX-YQ-AUTHKEY: KEY\r\n");
    info.SetAssocAuthKey("U1", "KEY\r\nX-Evil: 1");
    // A line break inside a value would start a new header line. Such a value is left out together
    // with its header and not cut short, which drops both the key and the AID here.
    EXPECT_EQ(info.BuildHeaders("A\n1"), "X-YQ-UIDMAIN: M1\r\nX-YQ-UID: U1\r\n");
}

} // namespace
