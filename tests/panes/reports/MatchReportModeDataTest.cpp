/*
 * Checks the report settings: the account list with and without its BID prefix, the display
 * options, and their way through XML and copies. Values go in through setters, out to XML, into a
 * second object and back through getters, where the two must agree. The prefix helpers are static
 * and change the array they are given.
 */
#include "panes/reports/MatchReportModeData.h"

#include "quotedata/StockMgr.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Fill(CStringArray& array, std::initializer_list<const char*> values)
{
    array.RemoveAll();
    for (const char* psz : values)
        array.Add(psz);
}

TEST(MatchReportModeData, StrippingTheBIDKeepsBareAccountsAndDropsForeignOnes)
{
    CStockMgr mgr;
    CStringArray accounts;
    // In order: prefixed, bare, prefixed with another BID, the prefix alone, and prefixed again.
    // The third is removed, so five entries become four and the later ones move up.
    Fill(accounts, { "56501234567", "1111111", "98001234567", "5650", "56502222222" });
    ASSERT_TRUE(CMatchReportModeData::StripBIDPrefix(&mgr, "5650", accounts));
    ASSERT_EQ(accounts.GetSize(), 4);
    EXPECT_EQ(accounts[0], "1234567");
    EXPECT_EQ(accounts[1], "1111111");
    EXPECT_EQ(accounts[2], "") << "the bare BID leaves nothing of an account";
    EXPECT_EQ(accounts[3], "2222222");
    CStringArray unchanged;
    Fill(unchanged, { "56501234567" });
    // An empty BID or a missing manager is refused before the array is touched.
    EXPECT_FALSE(CMatchReportModeData::StripBIDPrefix(&mgr, "", unchanged));
    EXPECT_FALSE(CMatchReportModeData::StripBIDPrefix(nullptr, "5650", unchanged));
    EXPECT_EQ(unchanged[0], "56501234567");
}

TEST(MatchReportModeData, WithoutALoginTheAccountsAreStoredBareAndComeBack)
{
    CMatchReportModeData data;
    CStringArray accounts;
    Fill(accounts, { "1234567", "7654321" });
    ASSERT_TRUE(data.SetAccounts(&accounts));
    data.SetShowType(1);
    data.SetSpeed(3);
    CUIntArray types;
    types.Add(2);
    ASSERT_TRUE(data.SetDisType(&types));
    CString strBID;
    CStringArray prefixed;
    Fill(prefixed, { "1234567", "7654321" });
    // A refusal must leave the accounts bare, as a half-prefixed list could not be told from a
    // finished one.
    EXPECT_FALSE(CMatchReportModeData::AddBIDPrefix(nullptr, strBID, prefixed)) << "no query server";
    EXPECT_EQ(prefixed[0], "1234567");

    const std::string xml = SaveModeXml(data);
    CMatchReportModeData read;
    ASSERT_TRUE(LoadModeXml(read, xml.c_str())) << xml;
    CStringArray back;
    ASSERT_TRUE(read.GetAccounts(&back));
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back[1], "7654321");
    EXPECT_EQ(read.GetShowType(), 1);
    EXPECT_EQ(read.GetShowTitle(), 1);
    EXPECT_EQ(read.GetSpeed(), 3);
    CUIntArray readTypes;
    ASSERT_TRUE(read.GetDisType(&readTypes));
    // The defaults are 1 and 2, so a single entry shows that loading replaces them instead of
    // adding to them.
    ASSERT_EQ(readTypes.GetSize(), 1);
    EXPECT_EQ(readTypes[0], 2u);
    // Saving the loaded settings again gives the same text, which also covers attributes not read
    // back one by one above.
    EXPECT_EQ(SaveModeXml(read), xml);
}

TEST(MatchReportModeData, DefaultsCapsAndCopies)
{
    CMatchReportModeData data;
    CUIntArray types;
    ASSERT_TRUE(data.GetDisType(&types));
    ASSERT_EQ(types.GetSize(), 2);
    EXPECT_EQ(types[0], 1u);
    EXPECT_EQ(types[1], 2u);
    EXPECT_FALSE(data.GetAccounts(nullptr));
    EXPECT_FALSE(data.SetAccounts(nullptr));
    EXPECT_FALSE(data.GetDisType(nullptr));

    CStringArray many;
    // Five more than the 1000 that the limit must at least allow for the last check; the numbered
    // accounts 0000000 to 0001004 show which ones were kept.
    for (int i = 0; i < 1005; ++i) {
        CString strAccount;
        strAccount.Format("%.7d", i);
        many.Add(strAccount);
    }
    data.SetAccounts(&many);
    data.Validate();
    CStringArray kept;
    ASSERT_TRUE(data.GetAccounts(&kept));
    EXPECT_EQ(kept.GetSize(), MATCHREPORT_MAX_ACCOUNTS);

    // A copy that cleared its target before reading the source would lose the accounts here.
    data.CopyFrom(&data);
    ASSERT_TRUE(data.GetAccounts(&kept));
    EXPECT_EQ(kept.GetSize(), MATCHREPORT_MAX_ACCOUNTS) << "copied onto itself";
    CMatchReportModeData copy;
    copy.CopyFrom(&data);
    ASSERT_TRUE(copy.GetAccounts(&kept));
    // The account at index 999 is still number 999, so the surplus is cut from the end.
    EXPECT_EQ(kept[999], "0000999");
}

}
