/*
 * Checks the simulated certificate plug-in through its Request call, which takes a command with
 * its inputs in one struct and writes the answer into the same struct. The state command answers
 * in nValue and szText2, the sign command puts a hex digest in szText2, and a refused request
 * returns false. The plug-in is a shared instance, so a state set for a signer is there for the
 * requests that follow.
 */
#include "outside/ZKProxy2/ZKSimCAPlugin.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <gtest/gtest.h>

namespace {

ZKP_CAREQUEST Request(int nCommand, LPCTSTR pszText1, LPCTSTR pszText2)
{
    ZKP_CAREQUEST request {};
    request.nCommand = nCommand;
    ZKPPutText(request.szText1, sizeof request.szText1, pszText1);
    ZKPPutText(request.szText2, sizeof request.szText2, pszText2);
    // Preset so that the -1 expected for the expiring signer can come only from the plug-in.
    request.nValue = 30;
    return request;
}

CString Text2(const ZKP_CAREQUEST& request)
{
    return ZKPGetText(request.szText2, sizeof request.szText2);
}

} // namespace

// Only the proxy's own class ids make a plug-in, whatever their case.
TEST(ZKSimCAPlugin, OnlyTheProxysOwnClassIdMakesAPlugin)
{
    CString strLower(ZKP_SIM_CA_CLSID);
    strLower.MakeLower();
    EXPECT_EQ(ZKPGetCAObject(ZKP_SIM_CA_CLSID), &CZKSimCAPlugin::Get());
    EXPECT_EQ(ZKPGetCAObject(strLower), &CZKSimCAPlugin::Get());
    // The cast gives NULL the same type as the strings; without it the braced list would have no
    // single element type.
    for (LPCTSTR pszCLSID : {"", "{00000000-0000-0000-0000-000000000000}", "libca.so", static_cast<LPCTSTR>(NULL)})
        EXPECT_EQ(ZKPGetCAObject(pszCLSID), nullptr) << (pszCLSID != NULL ? pszCLSID : "NULL");
}

// Command 4 answers a signer's state, valid unless set, with the sequence
// number of its certificate in place of the second text.
TEST(ZKSimCAPlugin, TheStateCommandAnswersTheSignersStateAndSequenceNumber)
{
    CZKSimCAPlugin& plugin = CZKSimCAPlugin::Get();
    ASSERT_TRUE(plugin.Init("SIM"));
    plugin.SetState("CA-EXPIRING", -1);
    struct {
        LPCTSTR pszSigner;
        int nState;
    } const cases[] = {{"CA-FRESH", ZKP_CA_STATE_VALID}, {"CA-EXPIRING", -1}};
    for (const auto& c : cases) {
        ZKP_CAREQUEST request = Request(ZKP_CA_CMD_STATE, c.pszSigner, "signer-key");
        ASSERT_TRUE(plugin.Request(&request)) << c.pszSigner;
        EXPECT_EQ(request.nValue, c.nState) << c.pszSigner;
        EXPECT_EQ(Text2(request), CZKSimCAPlugin::SequenceNumber(c.pszSigner));
        EXPECT_EQ(Text2(request).GetLength(), 19);
    }
    EXPECT_NE(CZKSimCAPlugin::SequenceNumber("CA-FRESH"), CZKSimCAPlugin::SequenceNumber("CA-EXPIRING"));
    // A missing signer, an unknown command and a null request are each refused.
    ZKP_CAREQUEST noSigner = Request(ZKP_CA_CMD_STATE, "", "signer-key");
    EXPECT_FALSE(plugin.Request(&noSigner));
    ZKP_CAREQUEST unknown = Request(7, "CA-FRESH", "");
    EXPECT_FALSE(plugin.Request(&unknown));
    EXPECT_FALSE(plugin.Request(nullptr));
}

// Signing is HMAC-SHA256 under the key in the first text (RFC 4231, case 2);
// without a key nothing is signed.
TEST(ZKSimCAPlugin, SigningIsHmacSha256UnderTheSignerKey)
{
    ZKP_CAREQUEST request = Request(ZKP_CA_CMD_SIGN, "Jefe", "what do ya want for nothing?");
    ASSERT_TRUE(CZKSimCAPlugin::Get().Request(&request));
    EXPECT_EQ(Text2(request), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    ZKP_CAREQUEST noKey = Request(ZKP_CA_CMD_SIGN, "", "data");
    EXPECT_FALSE(CZKSimCAPlugin::Get().Request(&noKey));
    // A refused signing leaves the second text as the caller gave it.
    EXPECT_EQ(Text2(noKey), "data");
}
