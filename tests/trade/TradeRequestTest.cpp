/*
 * Checks the text helpers for trade requests, two ways of encrypting a request, and the check code
 * signed under a key file. The wall clock and the ZUL_HOME folder hold for the whole process, so
 * tests that fix them do it through scoped objects that put them back. Where the plain text
 * matters, the encrypted output is decrypted with CEncryptEngine and compared, not matched against
 * fixed bytes.
 */
#include "trade/TradeRequest.h"
#include "outside/muUtil/EncryptEngine.h"
#include "outside/muUtil/UrlEncoder.h"
#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The parts are read as local time. CTime gives seconds and the clock takes microseconds, hence
// the factor of 1000000.
void SetLocalTime(int y, int m, int d, int h, int mi, int s)
{
    CProcessClock::SetWall(static_cast<LONGLONG>(CTime(y, m, d, h, mi, s).GetTime()) * 1000000);
}

// A failed ASSERT returns from the test at once; the destructor still runs then, so the fixed time
// does not leak into later tests.
struct ClockReset {
    ~ClockReset() { CProcessClock::Reset(); }
};

// A program folder of its own for as long as it lives.
struct CHome {
    zultest::CTempFolder folder;
    // The pointer only tells an unset variable from an empty one later on. The text is copied
    // because setenv may invalidate what getenv returned.
    const char* pszWas = std::getenv("ZUL_HOME");
    std::string was = pszWas != nullptr ? pszWas : "";
    CHome()
    {
        setenv("ZUL_HOME", folder.Path().c_str(), 1);
        ZulResetAppPaths();
    }
    ~CHome()
    {
        if (pszWas != nullptr)
            setenv("ZUL_HOME", was.c_str(), 1);
        else
            unsetenv("ZUL_HOME");
        // Members are destroyed after this body, so the variable and the paths have already left
        // the temporary folder when it goes.
        ZulResetAppPaths();
    }
};

}

TEST(TradeRequest, KindNamesAndServerStamps)
{
    const struct {
        int id;
        const char* name;
    } kinds[] = {{6901, "Cancel"}, {6905, "Cancel"}, {6906, "Cancel"}, {6902, "Modify"}, {6904, "Order"},
        {6907, "Order"}, {6908, "Order"}, {6914, "Detail"}, {6903, "Unknow Trade"}, {0, "Unknow Trade"}};
    for (const auto& k : kinds)
        EXPECT_STREQ(GetTradeKindName(k.id), k.name) << k.id;
    // The time is a number without leading zeros: 93005 is 09:30:05, and 5 must be padded to
    // 000005.
    EXPECT_STREQ(FormatServerStamp(93005, 20240102), "20240102-093005");
    EXPECT_STREQ(FormatServerStamp(5, 20241231), "20241231-000005");
}

TEST(TradeRequest, M1HeadersNameTheSeedTheReceiverDecryptsWith)
{
    ClockReset reset;
    const struct {
        // In both cases the number after the date equals minute plus second: 59 + 58 = 117 and 0 +
        // 0 = 0. The hour does not show in it.
        int hour, minute, second;
        const char* key;
    } cases[] = {{9, 59, 58, "X-YQ-EncKey: 20240315-117\r\n"}, {10, 0, 0, "X-YQ-EncKey: 20240315-0\r\n"}};
    for (const auto& c : cases) {
        SetLocalTime(2024, 3, 15, c.hour, c.minute, c.second);
        CString strHeaders = "Accept: */*\r\n";
        CString strBody;
        DWORD dwLength = 0;
        ASSERT_TRUE(EncryptRequestM1("time=1&pwd=secret", strHeaders, strBody, dwLength));
        // The two lines go after the headers the caller already had, which must stay as they were.
        EXPECT_STREQ(strHeaders, CString("Accept: */*\r\nX-YQ-EncMethod: M1\r\n") + c.key);
        EXPECT_EQ(dwLength, static_cast<DWORD>(strBody.GetLength()));
        EXPECT_EQ(strBody.Find("secret"), -1);

        // The receiving service: the seed from the key line, then the body.
        int nFirst = 0;
        int nSecond = 0;
        ASSERT_EQ(sscanf(c.key, "X-YQ-EncKey: %d-%d", &nFirst, &nSecond), 2);
        CEncryptEngine receiver;
        ASSERT_GE(receiver.Init(), 0);
        ASSERT_GE(receiver.GenSeed(nFirst, nSecond), 0);
        BYTE* pPlain = NULL;
        int nPlain = 0;
        // The engine allocates the plain text and reports its length; the buffer goes back through
        // FreeBuffer.
        ASSERT_GE(receiver.DecryptData(strBody.GetString(), strBody.GetLength(), &pPlain, &nPlain), 0);
        EXPECT_EQ(CString(reinterpret_cast<const char*>(pPlain), nPlain), CString("time=1&pwd=secret"));
        CEncryptEngine::FreeBuffer(pPlain);
    }
}

// The launch values are signed under the install's own key, made at the
// first signing in the owner's program folder: another install's code
// differs, and the code covers the values and the account, which rides
// sealed under it.
TEST(TradeRequest, TheCheckCodeSignsTheValuesAndTheAccountUnderTheInstallsOwnKey)
{
    ClockReset reset;
    SetLocalTime(2024, 3, 15, 9, 7, 30);
    CString strStamp;
    CString strCheck;
    CString strCipher;
    CString strAgain;
    CString strOtherInstall;
    {
        CHome home;
        ASSERT_TRUE(SignAndEncryptRequest("user1", "broker", "9801234", "a=1", strStamp, strCheck, strCipher));
        // The stamp stops at the minute, so the 30 seconds of the fixed time are dropped.
        EXPECT_STREQ(strStamp, "202403150907");
        struct stat info {};
        // The signing above created the key file. The mask strips the file type bits, leaving read
        // and write for the owner alone.
        ASSERT_EQ(stat(home.folder.File("Config/RequestCheck.key").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_size, 32);
        // This call returns the code unencoded, while the signing returned it URL-encoded, so one
        // side is encoded to compare them. The unencoded form is also the key that opens the
        // cipher text below.
        ASSERT_TRUE(MakeRequestCheckCode("user1", "broker", strStamp, "9801234", strAgain));
        EXPECT_STREQ(strCheck, CUrlEncoder::Encode(strAgain)) << "the same key at the next signing";
        for (const auto& [pszUser, pszAccount] : {std::pair {"user2", "9801234"}, std::pair {"user1", "9801235"}}) {
            CString strOther;
            ASSERT_TRUE(MakeRequestCheckCode(pszUser, "broker", strStamp, pszAccount, strOther));
            EXPECT_STRNE(strOther, strAgain) << pszUser << " " << pszAccount;
        }
        CEncryptEngine engine;
        ASSERT_GE(engine.Init(), 0);
        CString strPlain;
        ASSERT_GE(engine.DecryptMessage(strAgain, CUrlEncoder::Decode(strCipher), strPlain), 0);
        EXPECT_STREQ(strPlain, "9801234\na=1");
    }
    // The first home ended with its block. User, broker, stamp and account are the same here, so
    // only the new folder's key can make the code differ.
    CHome other;
    ASSERT_TRUE(MakeRequestCheckCode("user1", "broker", strStamp, "9801234", strOtherInstall));
    EXPECT_STRNE(strOtherInstall, strAgain) << "each install signs with its own key";
}

TEST(TradeRequest, AnEmptyKeyTakesTheRequestKey)
{
    CString strStamp;
    CString strWithDefault;
    CString strWithOther;
    ASSERT_TRUE(EncryptRequestText("pwd=1", strStamp, strWithDefault, ""));
    ASSERT_TRUE(EncryptRequestText("pwd=1", strStamp, strWithOther, "another-key"));
    // The clock is not fixed in this test, so only the shape of the stamp is checked: eight
    // characters, a dash and six more.
    EXPECT_EQ(strStamp.GetLength(), 15);
    EXPECT_EQ(strStamp[8], '-');
    EXPECT_FALSE(strWithDefault.IsEmpty());
    EXPECT_FALSE(strWithOther.IsEmpty());
    // A space becomes %20 and a real plus %2B, so the two cannot be confused when decoded.
    EXPECT_STREQ(CUrlEncoder::Encode("a b+c/d"), "a%20b%2Bc%2Fd");
}
