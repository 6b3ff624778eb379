#include "connector/BrokerCrypto.h"
#include "connector/BrokerTransport.h"
#include "connector/ConnectorStrings.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser.h"
#include "connector/XmlUtil.h"

#include "platform/test/TempFolder.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every expected value below was computed once by hand with Python's hashlib
// and a small RC4, and checked with "openssl enc -rc4" (legacy provider).

CString Hex(const CByteArray& bytes)
{
    CString text;
    for (INT_PTR i = 0; i < bytes.GetSize(); ++i)
        text.AppendFormat("%02x", bytes[i]);
    return text;
}

class BrokerCryptoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conntest::WriteKeys(m_folder.File("keys"));
        ASSERT_TRUE(m_keys.Load(m_folder.File("keys").c_str()));
        ASSERT_EQ(m_crypto.AcquireProvider(m_keys), S_OK);
    }

    zultest::CTempFolder m_folder;
    CTSKeySettings m_keys;
    CBrokerCrypto m_crypto;
};

TEST_F(BrokerCryptoTest, DerivesTheBaseProviderFortyBitKey)
{
    BrokerRc4Key key;
    ASSERT_EQ(m_crypto.DeriveKey("KORVALE-test", key), S_OK);
    const BYTE expected[16] = { 0xca, 0x6b, 0x69, 0x60, 0x35 };
    EXPECT_EQ(std::memcmp(key.bytes, expected, sizeof(expected)), 0);

    CByteArray out;
    ASSERT_EQ(m_crypto.EncryptRaw("KORVALE-test", "u0=A123&Enc=M1", out), S_OK);
    EXPECT_STREQ(Hex(out), "069a4937164e625977ff4913c695c8");
    EXPECT_EQ(out.GetSize(), 15);

    CString text;
    ASSERT_EQ(m_crypto.DecryptRaw("KORVALE-test", out.GetData(), static_cast<int>(out.GetSize()), text), S_OK);
    EXPECT_STREQ(text, "u0=A123&Enc=M1");

    CString base64;
    ASSERT_EQ(m_crypto.EncryptToBase64("KORVALE-test", "u0=A123&Enc=M1", base64), S_OK);
    EXPECT_STREQ(base64, "BppJNxZOYll3/0kTxpXI");
}

TEST_F(BrokerCryptoTest, KeyTextsAndDigests)
{
    CString out;
    ASSERT_EQ(m_crypto.DeriveKeyText("seed", out), S_OK);
    EXPECT_STREQ(out, "mtxga69BkXMs"); // shorter than 16: B itself is short
    ASSERT_EQ(m_crypto.DeriveKeyText(conntest::PasswordKey(), out), S_OK);
    EXPECT_STREQ(out, "fWF74amo7WKPL51g");
    ASSERT_EQ(m_crypto.DeriveKeyFromNumbers(20230420, 75, out), S_OK);
    EXPECT_STREQ(out, "jSoIwazAArHdBB4x"); // line 75 mod 32 = 11

    ASSERT_EQ(m_crypto.HashSha1Base64("abc", out), S_OK);
    EXPECT_STREQ(out, "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST_F(BrokerCryptoTest, RequestAndReplyFramingOfM1)
{
    CByteArray body;
    CStringArray headers;
    ASSERT_EQ(m_crypto.EncryptRequestM1("u0=A+1&Enc=M1", CTime(2023, 4, 20, 9, 30, 45), body, headers), S_OK);
    EXPECT_STREQ(Hex(body), "e1b25d534831659926b68fae1960");
    ASSERT_EQ(headers.GetSize(), 4);
    EXPECT_STREQ(headers[0], "X-YQ-EncMethod");
    EXPECT_STREQ(headers[1], "M1");
    EXPECT_STREQ(headers[2], "X-YQ-EncKey");
    EXPECT_STREQ(headers[3], "20230420-75");

    headers.RemoveAll();
    ASSERT_EQ(m_crypto.EncryptRequestM1("u0=A+1&Enc=M1", CTime(2023, 4, 20, 9, 0, 0), body, headers), S_OK);
    EXPECT_STREQ(headers[3], "20230420-0");

    const BYTE kReply[] = { 0x63, 0x9b, 0x2d, 0x5b, 0x73, 0x37, 0xbd, 0x35, 0xe5, 0xc3 };
    struct {
        const char* encKey;
        HRESULT hr;
    } const cases[] = {
        { "20230420-0", S_OK },
        { "20230420-", S_OK }, // no digits after the dash read as 0
        { "20230420", E_INVALIDARG },
        { "20230420--1", E_INVALIDARG },
        { NULL, E_INVALIDARG },
    };
    for (const auto& c : cases) {
        BYTE data[sizeof(kReply)];
        std::memcpy(data, kReply, sizeof(data));
        CString text;
        EXPECT_EQ(m_crypto.DecryptReplyM1(c.encKey, data, sizeof(data), text), c.hr) << (c.encKey ? c.encKey : "null");
        if (c.hr == S_OK) {
            EXPECT_STREQ(text, "<Result/>");
        }
    }
}

TEST(BrokerCrypto, FailsWithoutProviderOrInput)
{
    CBrokerCrypto crypto;
    CString out;
    CByteArray raw;
    EXPECT_EQ(crypto.EncryptToBase64("k", "t", out), E_FAIL);
    EXPECT_EQ(crypto.HashSha1Base64("t", out), E_FAIL);
    ASSERT_EQ(crypto.AcquireProvider(CTSKeySettings()), S_OK);
    EXPECT_EQ(crypto.EncryptRaw("", "t", raw), E_INVALIDARG);
    EXPECT_EQ(crypto.EncryptRaw("k", "", raw), E_INVALIDARG);
    EXPECT_EQ(crypto.HashSha1Base64(NULL, out), E_INVALIDARG);
    // Keyless: the key-text table is not there, so no M1 key can be made.
    EXPECT_EQ(crypto.DeriveKeyFromNumbers(20230420, 1, out), E_FAIL);
    CStringArray headers;
    EXPECT_NE(crypto.EncryptRequestM1("a&Enc=M1", CTime(2023, 4, 20, 9, 0, 0), raw, headers), S_OK);
    EXPECT_EQ(headers.GetSize(), 0);
}

TEST(TSKeySettings, RefusesFilesOthersCanReadOrThatAreMalformed)
{
    zultest::CTempFolder folder;
    CTSKeySettings keys;
    struct {
        const char* extra;
        mode_t mode;
        BOOL ok;
    } const cases[] = {
        { "", 0600, TRUE },
        { "CAFile=/tmp/ca.pem\n", 0400, TRUE },
        { "", 0644, FALSE },
        { "", 0660, FALSE },
        { "Unknown=1\n", 0600, FALSE },
        { "KeyLine32=extra line\n", 0600, FALSE },
        { "KeyLine3=a second line 3\n", 0600, FALSE },
        { "PasswordKey=not-a-guid\n", 0600, FALSE },
        { "CheckSalt=short\n", 0600, FALSE },
    };
    for (const auto& c : cases) {
        std::string path = folder.File("keys");
        std::remove(path.c_str());
        conntest::WriteKeys(path, c.extra, c.mode);
        EXPECT_EQ(keys.Load(path.c_str()), c.ok) << c.extra << " mode " << c.mode;
        EXPECT_EQ(keys.HasKeyLines(), c.ok);
    }
    EXPECT_FALSE(keys.Load(folder.File("missing").c_str()));
    conntest::WriteKeys(folder.File("k2"), "CAFile=/x/ca.pem\n");
    ASSERT_TRUE(keys.Load(folder.File("k2").c_str()));
    EXPECT_STREQ(keys.GetKeyLine(75), conntest::KeyLine(11).c_str());
    EXPECT_STREQ(keys.GetCAFile(), "/x/ca.pem");
}

// Without the settings file nothing that needs a key is sent: no password,
// no check token, no M1 body.
TEST(BrokerCryptoLibrary, RequestsNeedingKeysFailWithoutTheSettingsFile)
{
    CString out;
    EXPECT_EQ(GetBrokerCrypto(), nullptr);
    EXPECT_FALSE(CXMLParser::EncipherPassword("pw", out));

    zultest::CTempFolder root;
    setenv("ZUL_HOME", root.Path().c_str(), 1);
    ZulResetAppPaths();
    ASSERT_TRUE(AcquireBrokerCrypto());
    ASSERT_NE(GetBrokerCrypto(), nullptr);

    TSAccountList accounts;
    TSAccount account;
    account.m_strAccount = "A1";
    account.m_strPassword = "pw";
    accounts.Add(account);
    CXMLParser endpoint;
    CTradeResult result;
    EXPECT_FALSE(endpoint.Prepare(1, "http://h/", &accounts, NULL, NULL, &result));
    EXPECT_STREQ(endpoint.GetBody(), "");
    EXPECT_EQ(result.GetCode(), XMLPARSER_ERROR_REQUEST);
    EXPECT_EQ(result.GetClientError(), 1);
    EXPECT_STREQ(result.GetDesc(), XmlEscapedCopy(LoadConnectorString(IDS_TS_ENCRYPT_ERROR)));

    CBrokerTransport transport(TRUE, TRUE, "M1");
    CBrokerCall call("http://127.0.0.1:9/", "u0=A1", "", 1, TRUE, NULL);
    EXPECT_FALSE(transport.Send(call));
    EXPECT_STREQ(call.m_strErrorText, LoadConnectorString(IDS_TS_ENCRYPT_ERROR));
}

} // namespace
