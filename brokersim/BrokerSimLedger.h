// CBrokerSimLedger: the futures and options account's money at the test
// service, answering when no reply is scripted: the equity statement
// (efEquity.aspx) and the merged and per-day transaction statements
// (efmergeTrans.aspx, efTrans.aspx) as HTML pages, the equity history
// (efHisEquity.aspx), margin calls (efMarginpress.aspx) and margin per
// contract (efQueryMargin.aspx) as rows, and the withdrawals: the pay-in
// and withdrawal bank accounts of a fixture, the withdrawable amount, and
// applications kept per account (efWithdrawApply.aspx,
// efWithdrawCancel.aspx, efQueryWithdraw.aspx for today's,
// efQueryHisWithdraw.aspx for every one), and the month's or day's report
// of the account as an HTML page (efReport3.aspx). efTrans.aspx carries its rows
// and its text in one answer, so either reading finds its part.
// An application's cells: the currency, the amount, the bank's number and
// the bank account; a cancellation's: the application's number. An amount
// that is not a whole positive number, more than may be withdrawn, or to a
// bank account the fixture lacks is refused as the result's error.
#pragma once

#include "brokersim/BrokerSimRequest.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

class CBrokerSimBook;
class CBrokerSimMarket;

class CBrokerSimLedger {
public:
    CBrokerSimLedger(CBrokerSimMarket& market, CBrokerSimBook& book);

    static bool Serves(const std::string& page);
    std::string Answer(const CBrokerSimRequest& request);

    struct Withdrawal {
        std::string strOID;
        std::string strDate; // yyyymmdd
        std::string strCreated; // yyyymmdd hhmmss
        std::string strCurrency;
        long long nAmount = 0;
        std::string strBankNo;
        std::string strBankAccount;
        bool bCancelled = false;
    };
    std::vector<Withdrawal> GetWithdrawals(const std::string& account) const;

    // The withdrawal applications kept, for the service's store; Load takes
    // back what Save wrote, in place of what the ledger held.
    void Save(pugi::xml_node node) const;
    void Load(pugi::xml_node node);

    // What the account holds before any withdrawal, gain or fee, in NTD.
    static const long long kBalance = 2000000;
    // The account's equity left over the margin its positions hold, which
    // an opening order's margin may take.
    long long Available(const std::string& account);

private:
    std::string Apply(const std::string& account, const CBrokerSimRequest& request);
    std::string Cancel(const std::string& account, const std::string& oid);
    std::string WithdrawalRow(const std::string& account, const Withdrawal& withdrawal, bool bHistory) const;
    long long Withdrawable(const std::string& account) const;
    long long Withdrawn(const std::string& account) const;
    // The account's money: the balance, which the start, the realised gains,
    // the fees and taxes and the withdrawals make, the open
    // positions' floating profit, the equity of the two, the initial and
    // maintenance margins the positions hold, and the equity left over the
    // initial margin. The statements, the reports and the equity history
    // all give these.
    struct Figures {
        long long nBalance = 0;
        long long nFloating = 0;
        long long nEquity = 0;
        long long nMargin = 0;
        long long nHolding = 0;
        long long nAvailable = 0;
    };
    Figures FiguresOf(const std::string& account);
    // What moved the balance on DAY (yyyymmdd), as the equity history's
    // attributes: F7 the withdrawals (negative), F8 the gains the closes
    // realised, F9 the fees and F10 the taxes of the fills.
    std::string DayFlows(const std::string& account, const std::string& day);
    // The day's equity page of the account.
    std::string Statement(const std::string& account);
    // The report page of a month (kind "1", yyyymm) or a day (kind "0",
    // yyyymmdd) as HTML; empty for another kind or value.
    std::string Report(const std::string& account, const std::string& kind, const std::string& value);
    // The account's figures under their captions as an HTML page in Big5,
    // headed TITLE and dated WHEN.
    std::string MoneyPage(const std::string& account, const std::string& title, const std::string& when);

    CBrokerSimMarket& m_market;
    CBrokerSimBook& m_book;
    std::map<std::string, std::vector<Withdrawal>> m_withdrawals;
    int m_nNext = 1;
};
