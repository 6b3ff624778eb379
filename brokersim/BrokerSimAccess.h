// CBrokerSimAccess: which accounts a request may act for. A brokerage acts
// only for the accounts a request proves: the enciphered password (u4) must
// be the account's, the time-stamped token (t0, t1) must be made with the
// service's salt over the accounts of u0 within minutes of now, and a
// request carrying neither proves nothing. The service learns an account's
// password from its first proven request that carries one and keeps it, as
// a digest, while it runs; a later password that differs is refused. The
// pages asked with the account alone (eHKBankBalance.aspx by the connector;
// the credit, holdings, transaction and futures position pages by the query
// server, which lets in only accounts of the trade login) are answered for
// an account proven in the last half hour. Off until asked: the service a
// person runs has it on.
#pragma once

#include "brokersim/BrokerSimRequest.h"

#include <chrono>
#include <ctime>
#include <map>
#include <string>

class CBrokerSimAccess {
public:
    void SetOn(bool bOn) { m_bOn = bOn; }
    bool IsOn() const { return m_bOn; }

    // Fills the request's proven accounts; the code of the refusal when it
    // proves not all the accounts of its u0, else empty.
    std::string Check(CBrokerSimRequest& request);

    // How far a token's stamp may lie from the service's clock.
    static const int kStampMinutes = 10;
    // The stamp "yyyymmddhhmm" of a moment, in the market's local time as
    // the connector writes it, whatever zone either process keeps.
    static std::string StampAt(time_t at);

private:
    bool m_bOn = false;
    std::map<std::string, std::string> m_passwords; // account: the digest of its password
    std::map<std::string, std::chrono::steady_clock::time_point> m_proven; // account: when it was last proven
};
