// A futures order's own CPU per request (form, M1, parsing the one-row reply
// into result XML and its order record) beside a securities order's, so the
// two are compared in the same run.
#include "connector/BrokerCrypto.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_Order.h"
#include "connector/XMLParser_efOrder.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace {

// Measures what an order costs in the process itself, with nothing sent: the encrypted request is
// dropped and the reply is a fixed text. OrderOwnCpu takes the order class as a template argument
// and puts both kinds through the same steps, from parameter rows to form, encryption, parsing and
// result XML. Both kinds read this one reply row, so their difference comes from the classes and
// their cells.
const char kReplyRow[] = "<Row OrderNo='F0001' TDate='20230420' OID='77' Mode='1' IsPreOrder='N'"
                         " CommName='\xA5\x78\xAB\xFC' CreateTime='20230420 093045' UpdateTime='20230420 093046'"
                         " Qoriginal='3' Qcurrent='3' Qmatched='1' State='10' StateMsg='ok' CanCancel='Y'"
                         " CanModify='Y' Source='W' AvgPrice='18000' Code='0' CodeMsg='&#x6210;&#x529F;' />";

// The library's keys, loaded from a file written for the run.
bool LoadKeys(CTSKeySettings& keys, CBrokerCrypto& crypto)
{
    // mkdtemp overwrites the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char folder[] = "/tmp/futorder-bench-XXXXXX";
    if (mkdtemp(folder) == NULL)
        return false;
    std::string path = std::string(folder) + "/keys";
    conntest::WriteKeys(path);
    BOOL bLoaded = keys.Load(path.c_str());
    // File and folder go before the outcome of the load is looked at, so a failed load leaves
    // nothing behind either. The file goes first because rmdir only removes an empty folder.
    std::remove(path.c_str());
    rmdir(folder);
    return bLoaded && crypto.AcquireProvider(keys) == S_OK;
}

template <class TOrder>
void OrderOwnCpu(benchmark::State& state, std::initializer_list<const char*> cells)
{
    CTSKeySettings keys;
    CBrokerCrypto crypto;
    if (!LoadKeys(keys, crypto)) {
        state.SkipWithError("no keys");
        return;
    }
    // Starting from a CString makes the + signs join text; the reply is built once, outside the
    // timing.
    const CString reply = CString("<?xml version='1.0' encoding='big5' ?><Result ServerTime='20230420093045'><Data>")
        + kReplyRow + "</Data></Result>";
    TSAccountList accounts;
    TSAccount account;
    account.m_strAccount = "9801234";
    account.m_strBranch = "9A95";
    accounts.Add(account);
    // A fixed time gives every pass the same input to encrypt.
    const CTime now(2023, 4, 20, 9, 30, 45);
    for (auto _ : state) {
        // All of these are made anew in each pass, so their construction and release count in the
        // time. The mirror is declared before the result that is given its address, and so
        // outlives it.
        TOrder order;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        CStringArray& row = rows.AddRow();
        for (const char* cell : cells)
            row.Add(cell);
        CString body;
        order.BuildParams(2, &accounts, NULL, &rows, &result, TRUE, body);
        // Appended before the encryption, so that it is part of the encrypted form.
        body += "&Enc=M1";
        CByteArray sent;
        CStringArray headers;
        crypto.EncryptRequestM1(body, now, sent, headers);
        order.ParseReply(reply, &result);
        CString xml = result.GetXml();
        benchmark::DoNotOptimize(xml.GetLength());
        benchmark::DoNotOptimize(sent.GetSize());
    }
}

void BM_SecuritiesOrderOwnCpu(benchmark::State& state)
{
    // Cells are added in this order and the order class gets them as one row, so empty ones must
    // stay to hold their places.
    OrderOwnCpu<CXMLParser_Order>(state, { "9801234", "0", "0", "1", "2330", "2", "1", "550", "", "CID7", "", "", "0" });
}
BENCHMARK(BM_SecuritiesOrderOwnCpu);

void BM_FutOrderOwnCpu(benchmark::State& state)
{
    OrderOwnCpu<CXMLParser_efOrder>(state,
        { "9801234", "F", "TXFA4", "2", "1", "18000", "3", "0", "1", "MXFA4", "5", "", "CLI7" });
}
BENCHMARK(BM_FutOrderOwnCpu);

// The floor: M1 of a form of that size alone, which both requests pay.
void BM_EncryptOnlyFloor(benchmark::State& state)
{
    CTSKeySettings keys;
    CBrokerCrypto crypto;
    if (!LoadKeys(keys, crypto)) {
        state.SkipWithError("no keys");
        return;
    }
    // Written out by hand with the M1 ending already on it. It does not follow changes in what
    // BuildParams produces, so its length has to be kept in step by hand.
    const CString body = "u0=9801234&u1=&u3=9A95&u5=&u6=5&u7=0&u8=&u9=&p0=9801234&p1=F&p2=TXFA4&p3=S&p4=1&p5=18000"
                         "&p6=3&p7=0&p8=F&p9=MXFA4&p10=OB&p11=&p12=CLI7&Enc=M1";
    const CTime now(2023, 4, 20, 9, 30, 45);
    for (auto _ : state) {
        CByteArray sent;
        CStringArray headers;
        crypto.EncryptRequestM1(body, now, sent, headers);
        benchmark::DoNotOptimize(sent.GetSize());
    }
}
BENCHMARK(BM_EncryptOnlyFloor);

} // namespace
