#include "outside/MULog/MULogRedactor.h"

#include <gtest/gtest.h>

namespace {

struct RedactCase {
    const char* input;
    const char* expected;
};

const RedactCase kCases[] = {
    // The connector's form body: u4 is the enciphered password, ca* the certificate fields.
    { "Url=[https://h:8080/eOrder.aspx?u0=A1&u4=c2VjcmV0%3D&p0=2]", "Url=[https://h:8080/eOrder.aspx?u0=A1&u4=***&p0=2]" },
    { "ca0=aa&ca1=bb&ca2=cc&ca3=dd&ca5=ee&ca4=ff", "ca0=***&ca1=***&ca2=***&ca3=***&ca5=***&ca4=ff" },
    { "Password=hunter2, next=1", "Password=***, next=1" },
    { "TradeFutOptPass = q1 rest", "TradeFutOptPass = *** rest" },
    { "_passwd='p w' x", "_passwd='***' x" },
    { "ZNKEY=abc;more", "ZNKEY=***;more" },
    { "<Login TradePWD=\"x1\" ID=\"A\"/>", "<Login TradePWD=\"***\" ID=\"A\"/>" },
    { "<AuthPwd>s3</AuthPwd><AuthID>u</AuthID>", "<AuthPwd>***</AuthPwd><AuthID>u</AuthID>" },
    { "<Cert kind=\"1\">MIIB</Cert>", "<Cert kind=\"1\">***</Cert>" },
    { "{\"Result\":0,\"token\":\"ey\\\"J\",\"Next\":1}", "{\"Result\":0,\"token\":\"***\",\"Next\":1}" },
    { "{\"pin\": 1234}", "{\"pin\": ***}" },
    // Names that only look alike, empty values and self-closed elements stay.
    { "StockPwdLevel=1 Enc=1 EncMethod=M1", "StockPwdLevel=1 Enc=1 EncMethod=M1" },
    { "KeyBoardType=2 TokenAPI=http://x/t", "KeyBoardType=2 TokenAPI=http://x/t" },
    { "pin= and <Password/> and https://host:80/a?x=1", "pin= and <Password/> and https://host:80/a?x=1" },
};

} // namespace

TEST(MULogRedactor, HidesSecretValuesOnly)
{
    for (const RedactCase& c : kCases) {
        std::string text = c.input;
        CMULogRedactor::Redact(text);
        EXPECT_EQ(text, c.expected) << "input: " << c.input;
    }
}

TEST(MULogRedactor, WorksOnCString)
{
    CString text("AuthID=u1&AuthPwd=p@ss");
    CMULogRedactor::Redact(text);
    EXPECT_STREQ(text, "AuthID=u1&AuthPwd=***");
}
