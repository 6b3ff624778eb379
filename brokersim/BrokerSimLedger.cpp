/*
 * Answers the terminal's account-money pages as XML: equity and statements, margin contracts, bank
 * accounts and withdrawals. Answer picks a branch by page name, with Serves as the gate before it.
 * Money has two sources: the book, which supplies positions, closed trades and charges, and the
 * withdrawals this class keeps per account. Apply adds a withdrawal and Cancel marks one
 * cancelled; balances are worked out afresh from that list on each request, so either change shows
 * in the next figures. Withdrawable is the base that Apply, FiguresOf and the bank pages share.
 * Dates come from the market's LocalTime, so a withdrawal's day is the market's day.
 */
#include "brokersim/BrokerSimLedger.h"

#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct Bank {
    const char* no;
    const char* account;
    const char* name; // Big5
};

// The bank pages list this table and Apply accepts no account outside it, so a bank added here is
// at once both offered and accepted.
const Bank kBanks[] = {
    { "8120012", "00123456789012", "\xA5\x78\xB7\x73\xBB\xC8\xA6\xE6" }, // 台新銀行
    { "0040037", "03710000456789", "\xA5\x78\xC6\x57\xBB\xC8\xA6\xE6" }, // 台灣銀行
};

// The codes of what the ledger will not do (their texts: BrokerSimRefusals).
const char kRefusedCode[] = "W001";
const char kUnknownCode[] = "W002";
const char kNoReportCode[] = "R001";

// Number and account must match in the same row: one bank's number with the other's account gives
// null. The pointer is into the static table, so it stays good for the whole run.
const Bank* FindBank(const std::string& no, const std::string& account)
{
    for (const Bank& bank : kBanks)
        if (no == bank.no && account == bank.account)
            return &bank;
    return nullptr;
}

std::string Number(long long nValue)
{
    return std::to_string(nValue);
}

// A figure as a statement prints it: thousands set apart by commas.
std::string Grouped(long long nValue)
{
    // Works from the digits without the sign, so a comma can't land next to the minus.
    std::string digits = std::to_string(nValue < 0 ? -nValue : nValue);
    // Runs from right to left, so an inserted comma doesn't shift the places still to come:
    // 1234567 becomes 1234,567 at 4, then 1,234,567 at 1. The test for above zero keeps 123 from
    // getting a leading comma.
    for (int nAt = static_cast<int>(digits.size()) - 3; nAt > 0; nAt -= 3)
        digits.insert(static_cast<size_t>(nAt), ",");
    return nValue < 0 ? "-" + digits : digits;
}

const char kTable[] = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";

// The maintenance margin's share of the initial margin.
const double kHoldingShare = 0.75;

// The sum of the attributes of that name in rows.
long long SumAttributes(const std::string& rows, const char* pszName)
{
    long long nSum = 0;
    // The space in front and the =' behind make the whole name match: a search for Gain passes
    // over an attribute whose name merely ends in Gain. Rows that quote with double quotes would
    // not be found and would add nothing.
    const std::string name = std::string(" ") + pszName + "='";
    // The number is read up to its first character that isn't a digit, so the closing quote ends
    // it and a fraction is dropped: '1500.7' adds 1500.
    for (size_t nAt = rows.find(name); nAt != std::string::npos; nAt = rows.find(name, nAt + 1))
        nSum += std::atoll(rows.c_str() + nAt + name.size());
    return nSum;
}

} // namespace

CBrokerSimLedger::CBrokerSimLedger(CBrokerSimMarket& market, CBrokerSimBook& book) : m_market(market), m_book(book) {}

// The match is exact, including case. A name added here also needs a branch in Answer, whose last
// branch would otherwise answer it with the list of withdrawals.
bool CBrokerSimLedger::Serves(const std::string& page)
{
    static const char* const kPages[] = { "efEquity.aspx", "efmergeTrans.aspx", "efTrans.aspx", "efHisEquity.aspx",
        "efMarginpress.aspx", "efQueryMargin.aspx", "efPayBankAccount.aspx", "efWithdrawAmount.aspx",
        "efWithdrawBankAccount.aspx", "efWithdrawApply.aspx", "efWithdrawCancel.aspx", "efQueryWithdraw.aspx",
        "efQueryHisWithdraw.aspx", "efReport3.aspx" };
    for (const char* pszPage : kPages)
        if (page == pszPage)
            return true;
    return false;
}

std::string CBrokerSimLedger::Answer(const CBrokerSimRequest& request)
{
    const std::string head = BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime));
    const std::string& page = request.strPage;
    const std::string account = request.Field("u0");
    const std::string today = m_market.LocalTime("%Y%m%d");
    std::string rows;
    std::string text;
    // These two are the pages that change the ledger. An empty row from either means nothing was
    // changed, and the reply is then an Error element in place of Data.
    if (page == "efWithdrawApply.aspx" || page == "efWithdrawCancel.aspx") {
        const std::string row
            = page == "efWithdrawApply.aspx" ? Apply(account, request) : Cancel(account, request.Field("p0"));
        if (row.empty()) {
            const bool bApply = page == "efWithdrawApply.aspx";
            return head + "<Error" + BrokerSimAttribute("Code", bApply ? kRefusedCode : kUnknownCode)
                + BrokerSimAttribute("Msg", BrokerSimRefusalText(bApply ? kRefusedCode : kUnknownCode)) + " /></Result>";
        }
        rows = row;
    } else if (page == "efEquity.aspx" || page == "efmergeTrans.aspx") {
        text = Statement(account);
    } else if (page == "efTrans.aspx") {
        rows = "<Row" + BrokerSimAttribute("TDate", today) + BrokerSimAttribute("F1", account)
            + BrokerSimAttribute("F3", "B") + BrokerSimAttribute("F4", "0") + BrokerSimAttribute("Currency", "NTD")
            + " />";
        text = Statement(account);
    } else if (page == "efHisEquity.aspx") {
        // F1 to F6 are the standing figures; DayFlows carries on the same row with F7 to F10 for
        // today.
        const Figures figures = FiguresOf(account);
        rows = "<Row" + BrokerSimAttribute("Date", today) + BrokerSimAttribute("Currency", "NTD")
            + BrokerSimAttribute("F1", Number(figures.nBalance)) + BrokerSimAttribute("F2", Number(figures.nMargin))
            + BrokerSimAttribute("F3", Number(figures.nHolding)) + BrokerSimAttribute("F4", Number(figures.nFloating))
            + BrokerSimAttribute("F5", Number(figures.nEquity)) + BrokerSimAttribute("F6", Number(figures.nAvailable))
            + DayFlows(account, today) + " />";
    } else if (page == "efReport3.aspx") {
        const std::string report = Report(account, request.Field("p0"), request.Field("p1"));
        if (report.empty())
            return head + "<Error" + BrokerSimAttribute("Code", kNoReportCode) + BrokerSimAttribute("Msg", BrokerSimRefusalText(kNoReportCode))
                + " /></Result>";
        return head + "<Data>" + BrokerSimEscaped(report) + "</Data></Result>";
    } else if (page == "efMarginpress.aspx") {
        // The starting book holds well above its margin: no call.
    } else if (page == "efQueryMargin.aspx") {
        // The book's rows go out as they come; FiguresOf sums the Gain and Deposit attributes of
        // this same text.
        rows = m_book.ContractsPage(account);
    } else if (page == "efPayBankAccount.aspx" || page == "efWithdrawBankAccount.aspx") {
        for (const Bank& bank : kBanks) {
            rows += "<Row" + BrokerSimAttribute("BankNo", bank.no) + BrokerSimAttribute("BankAccount", bank.account)
                + BrokerSimAttribute("Currency", "NTD") + BrokerSimAttribute("BankName", bank.name);
            // Both bank pages share the row; the withdrawal one adds the account and the amount it
            // may take out, the same for each bank since the limit belongs to the account.
            if (page == "efWithdrawBankAccount.aspx")
                rows += BrokerSimAttribute("AID", account) + BrokerSimAttribute("Amount", Number(Withdrawable(account)));
            rows += " />";
        }
    } else if (page == "efWithdrawAmount.aspx") {
        rows = "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("Amount", Number(Withdrawable(account)))
            + BrokerSimAttribute("Currency", "NTD") + " />";
    } else {
        // The history page lists each withdrawal of the account, the other only those made today.
        // Cancelled ones stay in both, told apart by their Status.
        const bool bHistory = page == "efQueryHisWithdraw.aspx";
        for (const Withdrawal& withdrawal : GetWithdrawals(account))
            if (bHistory || withdrawal.strDate == today)
                rows += WithdrawalRow(account, withdrawal, bHistory);
    }
    std::string answer = head + "<Data>" + rows + "</Data>";
    // Only the pages that made a statement carry this element. The statement is HTML, so it is
    // escaped to travel as text inside the XML.
    if (!text.empty())
        answer += "<Statement>" + BrokerSimEscaped(text) + "</Statement>";
    return answer + "</Result>";
}

std::string CBrokerSimLedger::Apply(const std::string& account, const CBrokerSimRequest& request)
{
    const std::string amount = request.Field("p1");
    const Bank* pBank = FindBank(request.Field("p2"), request.Field("p3"));
    // The test for a whole positive number comes before atoll, which would read other text as 0
    // and let it under the limit. The currency is checked for control characters because it is
    // stored and written into later listing rows.
    if (pBank == nullptr || !BrokerSimIsWholePositive(amount) || std::atoll(amount.c_str()) > Withdrawable(account)
        || BrokerSimHoldsControl(request.Field("p0")))
        return std::string();
    Withdrawal withdrawal;
    char number[16];
    // The counter is shared by all accounts, so two accounts don't get the same number. It pads to
    // four digits, 7 giving W0007, and simply grows past 9999; 16 characters hold any int.
    std::snprintf(number, sizeof(number), "W%04d", m_nNext++);
    withdrawal.strOID = number;
    withdrawal.strDate = m_market.LocalTime("%Y%m%d");
    withdrawal.strCreated = m_market.LocalTime("%Y%m%d %H%M%S");
    withdrawal.strCurrency = request.Field("p0").empty() ? "NTD" : request.Field("p0");
    withdrawal.nAmount = std::atoll(amount.c_str());
    withdrawal.strBankNo = pBank->no;
    withdrawal.strBankAccount = pBank->account;
    // From here the amount counts as withdrawn, so the next request's limit is already lower by
    // it.
    m_withdrawals[account].push_back(withdrawal);
    return "<Row" + BrokerSimAttribute("Code", "0") + BrokerSimAttribute("Msg", withdrawal.strOID) + " />";
}

std::string CBrokerSimLedger::Cancel(const std::string& account, const std::string& oid)
{
    auto found = m_withdrawals.find(account);
    if (found == m_withdrawals.end())
        return std::string();
    const std::string today = m_market.LocalTime("%Y%m%d");
    // Goes through the stored list by reference, since GetWithdrawals hands out a copy and a mark
    // set there would be lost. An unknown number, one already cancelled and one from an earlier
    // day all end in the same empty answer.
    for (Withdrawal& withdrawal : found->second)
        if (withdrawal.strOID == oid && !withdrawal.bCancelled && withdrawal.strDate == today) {
            withdrawal.bCancelled = true;
            return "<Row" + BrokerSimAttribute("Code", "0") + BrokerSimAttribute("Msg", oid) + " />";
        }
    return std::string();
}

std::string CBrokerSimLedger::WithdrawalRow(const std::string& account, const Withdrawal& withdrawal,
    bool bHistory) const
{
    // The same conditions as in Cancel, so a row says it can be modified just when Cancel would
    // take it; change the two together.
    const bool bOpen = !withdrawal.bCancelled && withdrawal.strDate == m_market.LocalTime("%Y%m%d");
    std::string row = "<Row" + BrokerSimAttribute("AID", account) + BrokerSimAttribute("TDate", withdrawal.strDate)
        + BrokerSimAttribute("CreateTime", withdrawal.strCreated) + BrokerSimAttribute("OID", withdrawal.strOID)
        + BrokerSimAttribute("WD", "W") + BrokerSimAttribute("Amount", Number(withdrawal.nAmount))
        + BrokerSimAttribute("Currency", withdrawal.strCurrency) + BrokerSimAttribute("BankNo", withdrawal.strBankNo)
        + BrokerSimAttribute("BankAccount", withdrawal.strBankAccount)
        + BrokerSimAttribute("Status", withdrawal.bCancelled ? "2" : "0") + BrokerSimAttribute("Type", "0")
        + BrokerSimAttribute("CanModify", bOpen ? "Y" : "N") + BrokerSimAttribute("Source", "W")
        + BrokerSimAttribute("Action", withdrawal.bCancelled ? "D" : "A");
    if (bHistory) {
        const Bank* pBank = FindBank(withdrawal.strBankNo, withdrawal.strBankAccount);
        row += BrokerSimAttribute("BankName", pBank != nullptr ? pBank->name : "");
    } else {
        row += BrokerSimAttribute("CID", "C" + withdrawal.strOID);
    }
    return row + " />";
}

std::vector<CBrokerSimLedger::Withdrawal> CBrokerSimLedger::GetWithdrawals(const std::string& account) const
{
    // Looks up with find because the method is const and an account without withdrawals should not
    // gain an entry by being asked about.
    auto found = m_withdrawals.find(account);
    return found != m_withdrawals.end() ? found->second : std::vector<Withdrawal>();
}

long long CBrokerSimLedger::Withdrawn(const std::string& account) const
{
    long long nWithdrawn = 0;
    for (const Withdrawal& withdrawal : GetWithdrawals(account))
        if (!withdrawal.bCancelled)
            nWithdrawn += withdrawal.nAmount;
    return nWithdrawn;
}

// The opening balance plus what the book has moved, less withdrawals not cancelled: with 30000
// moved and 5000 withdrawn it is kBalance + 25000. Floating gains and margin are not part of it.
long long CBrokerSimLedger::Withdrawable(const std::string& account) const
{
    return kBalance + std::llround(m_book.MoneyMoved(account)) - Withdrawn(account);
}

std::string CBrokerSimLedger::DayFlows(const std::string& account, const std::string& day)
{
    long long nWithdrawn = 0;
    for (const Withdrawal& withdrawal : GetWithdrawals(account))
        if (!withdrawal.bCancelled && withdrawal.strDate == day)
            nWithdrawn += withdrawal.nAmount;
    // Gains are summed as they are and rounded once at the end: three of 0.4 give 1, where
    // rounding each first would give 0.
    double dGains = 0;
    for (const CBrokerSimBook::Closed& closed : m_book.GetClosed(account))
        if (closed.strDate == day)
            dGains += closed.dGain;
    const CBrokerSimBook::Charges charges = m_book.ChargesOf(account, day);
    // Withdrawals are written as a negative flow: 5000 taken out today gives F7 as -5000.
    return BrokerSimAttribute("F7", Number(-nWithdrawn)) + BrokerSimAttribute("F8", Number(std::llround(dGains)))
        + BrokerSimAttribute("F9", Number(std::llround(charges.dFee)))
        + BrokerSimAttribute("F10", Number(std::llround(charges.dTax)));
}

CBrokerSimLedger::Figures CBrokerSimLedger::FiguresOf(const std::string& account)
{
    // Fetched once, so the floating gain and the margin come from the same state of the positions.
    const std::string positions = m_book.ContractsPage(account);
    Figures figures;
    figures.nBalance = Withdrawable(account);
    figures.nFloating = SumAttributes(positions, "Gain");
    figures.nEquity = figures.nBalance + figures.nFloating;
    figures.nMargin = SumAttributes(positions, "Deposit");
    // The cast drops the fraction: a margin of 83001 gives 62250.75, kept as 62250.
    figures.nHolding = static_cast<long long>(static_cast<double>(figures.nMargin) * kHoldingShare);
    // With a balance of 1000000, a floating loss of 20000 and a margin of 100000, equity is 980000
    // and 880000 is available. It goes negative when the margin exceeds the equity.
    figures.nAvailable = figures.nEquity - figures.nMargin;
    return figures;
}

long long CBrokerSimLedger::Available(const std::string& account)
{
    return FiguresOf(account).nAvailable;
}

std::string CBrokerSimLedger::Statement(const std::string& account)
{
    return MoneyPage(account, "帳戶權益", m_market.LocalTime("%Y/%m/%d"));
}

std::string CBrokerSimLedger::Report(const std::string& account, const std::string& kind, const std::string& value)
{
    const bool bMonth = kind == "1";
    // Kind 1 takes a month as six digits, kind 0 a day as eight; anything else gives an empty
    // report, which Answer turns into the R001 error. The length check also keeps the substr calls
    // below within the string.
    if ((!bMonth && kind != "0") || value.size() != (bMonth ? 6u : 8u)
        || value.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    // 202403 becomes 2024/03 and 20240315 becomes 2024/03/15.
    const std::string period = value.substr(0, 4) + "/" + value.substr(4, 2) + (bMonth ? "" : "/" + value.substr(6, 2));
    return MoneyPage(account, bMonth ? "期貨選擇權月對帳單" : "期貨選擇權日對帳單", period);
}

std::string CBrokerSimLedger::MoneyPage(const std::string& account, const std::string& title, const std::string& when)
{
    // The figures are those at the time of the call; the date passed in is only printed in the
    // heading.
    const Figures money = FiguresOf(account);
    const std::pair<const char*, long long> figures[] = { { "帳戶餘額", money.nBalance },
        { "已出金", Withdrawn(account) }, { "未平倉損益", money.nFloating }, { "權益數", money.nEquity },
        { "保證金", money.nMargin }, { "可用餘額", money.nAvailable } };
    std::string html = "<html><body style=\"font-family:sans-serif\"><h3>" + title + "</h3>" + kTable
        + "<tr><th>帳號</th><td>" + account + "</td><th>日期</th><td>" + when
        + "</td><th>幣別</th><td>台幣</td></tr></table><br>" + kTable;
    for (const auto& figure : figures)
        html += std::string("<tr><th align=\"left\">") + figure.first + "</th><td align=\"right\">"
            + Grouped(figure.second) + "</td></tr>";
    html += "</table></body></html>";
    std::string big5;
    // The page is put together in UTF-8 and recoded whole at the end, so text added above must be
    // UTF-8 too, unlike the bank names, which are held in Big5 already.
    BrokerSimRecode("BIG5", "UTF-8", html, &big5);
    return big5;
}
