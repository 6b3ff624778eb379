/*
 * Turns the kept withdrawal applications and the next application number into XML and back, with
 * one table of text fields driving both directions so that a field added there is both saved and
 * loaded.
 */
#include "brokersim/BrokerSimLedger.h"
#include "brokersim/BrokerSimState.h"

namespace {

typedef CBrokerSimLedger::Withdrawal Withdrawal;

const CBrokerSimTextField<Withdrawal> kWithdrawalTexts[] = {{"OID", &Withdrawal::strOID},
    {"Date", &Withdrawal::strDate}, {"Created", &Withdrawal::strCreated}, {"Currency", &Withdrawal::strCurrency},
    {"BankNo", &Withdrawal::strBankNo}, {"BankAccount", &Withdrawal::strBankAccount}};

} // namespace

void CBrokerSimLedger::Save(pugi::xml_node node) const
{
    node.append_attribute("Next") = m_nNext;
    for (const auto& account : m_withdrawals) {
        for (const Withdrawal& withdrawal : account.second) {
            pugi::xml_node row = node.append_child("Withdrawal");
            // The rows of every account lie flat under one node, so each repeats its account.
            row.append_attribute("Key") = account.first.c_str();
            BrokerSimPutTexts(row, withdrawal, kWithdrawalTexts);
            row.append_attribute("Amount") = withdrawal.nAmount;
            row.append_attribute("Cancelled") = withdrawal.bCancelled;
        }
    }
}

void CBrokerSimLedger::Load(pugi::xml_node node)
{
    m_withdrawals.clear();
    // A node without the attribute starts the numbering at 1.
    m_nNext = node.attribute("Next").as_int(1);
    for (pugi::xml_node row : node.children("Withdrawal")) {
        Withdrawal withdrawal;
        BrokerSimGetTexts(row, withdrawal, kWithdrawalTexts);
        withdrawal.nAmount = row.attribute("Amount").as_llong();
        withdrawal.bCancelled = row.attribute("Cancelled").as_bool();
        // Appending in row order restores the order each account's applications had.
        m_withdrawals[row.attribute("Key").as_string()].push_back(std::move(withdrawal));
    }
}
