// The brokerage's own web pages that the trade menu's items open with the
// user's identity: the customer service page, which checks the session code
// of its parameters, the certificate page, which checks its check code, the
// purchase page, which checks the sealed post of the password, and the web
// order login, whose form the terminal fills and submits.
// Each page tells what it was given and whether the check held.
#pragma once

#include "brokersim/BrokerSimRequest.h"

#include <string>

class CBrokerSimServicePages {
public:
    // The values the service list of the test service shares with them.
    static constexpr const char* kServiceWord = "SIMBROKER-7D43";
    static constexpr long long kCertDivisor = 7;
    static constexpr long long kCertModulus = 1000000;

    // False for a page that is none of these.
    static bool Answer(const CBrokerSimRequest& request, std::string& page);

    // The page's check of the session code: SHA-256 and Base64 of its own.
    static std::string SessionCode(const std::string& input);

    // The account of a query's signed launch values under the install's
    // check KEY (the terminal's Config/RequestCheck.key): a user name a, a
    // value b (empty for a login made in the terminal), a minute stamp d of
    // 12 digits within 10 minutes of the service's clock, e the SHA-256 in
    // hex of "<key>,a,b,d,<account>", and c "<account>\n<launch token>"
    // sealed under e (AES-256-GCM under the SHA-256 of e, Base64 of nonce,
    // text and tag); each value once. False, with *pAccount empty, when
    // they do not hold or no key is given.
    static bool LaunchAccount(const std::string& query, const std::string& key, std::string* pAccount);
};
