// CBrokerSimAccess: which accounts a request may act for. A brokerage acts
// only for the accounts a request proves, and a page that acts for an
// account refuses a request that names none. The time-stamped token (t0,
// t1), made with the service's salt over the accounts of u0 within minutes
// of now, proves them; so does the enciphered password (u4) alone when it is
// the password the service holds for each of them. A u4 that does not
// decipher to a well-formed password is refused, and so is one that is not
// the held password of an account that has one, token or not. A password
// becomes held only at the login page, once, from a request its token
// proves; it is kept as a salted PBKDF2 digest in the service's store.
// Every failed check of a password costs the same slow digest, whatever
// u4 was, and the failed checks of an account's password are bounded: after
// each failure of the last hour the next check waits one second more, and
// no more than kFailuresAnHour are made in an hour; a proof that comes
// sooner is refused unchecked. Nothing locks an account. Off until asked:
// the service a person runs has it on.
#pragma once

#include "brokersim/BrokerSimRequest.h"
#include "brokersim/BrokerSimRoutes.h"
#include "platform/core/Types.h"

#include <ctime>
#include <deque>
#include <map>
#include <string>
#include <vector>

class CBrokerSimAccess {
public:
    void SetOn(bool bOn) { m_bOn = bOn; }
    bool IsOn() const { return m_bOn; }

    // The slow digests of a password under the salts of held passwords: salt: digest.
    typedef std::map<std::string, std::string> Digests;
    // The salts of the held passwords of u0's accounts that u4 is not yet
    // known to match, for DigestsUnder to work out outside the service's
    // lock, so that guesses at a held password hold up no other request.
    // None while the delay of one of them runs.
    std::vector<std::string> SaltsToCheck(const CBrokerSimRequest& request, CBrokerSimRoutes::Proof proof);
    static Digests DigestsUnder(const std::vector<std::string>& salts, const std::string& password);

    // Fills the request's proven accounts; the code of the refusal when it
    // does not prove all the accounts of its u0 as PROOF asks (a page that
    // acts for none is never refused), else empty. PASSWORD is
    // what u4 deciphered to, empty when it deciphers to no text; a digest
    // DIGESTS lacks is worked out here.
    std::string Check(CBrokerSimRequest& request, CBrokerSimRoutes::Proof proof, const std::string& password,
        const Digests& digests = Digests());

    // The held passwords' document, when they changed since last taken.
    bool TakeChanged(std::string* pDocument);
    // Holds the passwords of a document TakeChanged gave; false when it does not read.
    bool Load(const std::string& document);

    // The page that holds the password of the accounts of its u0.
    static constexpr char kLoginPage[] = "eLogin.aspx";
    // The most checks of an account's password that fail in an hour.
    static const int kFailuresAnHour = 60;
    // The part of the service's store that keeps the held passwords.
    static constexpr char kStorePart[] = "access";
    // How far a token's stamp may lie from the service's clock.
    static const int kStampMinutes = 10;
    // Whether a stamp "yyyymmddhhmm", in the market's local time, lies within
    // kStampMinutes of the process's clock (moved when ZUL_CLOCK is set).
    static bool IsFreshStamp(const std::string& stamp);
    // The stamp "yyyymmddhhmm" of a moment, in the market's local time as
    // the connector writes it, whatever zone either process keeps.
    static std::string StampAt(time_t at);

private:
    struct Held {
        std::string salt;
        std::string digest;
        // The request digest of the password last matched in this process,
        // so that only the first match costs the slow digest.
        std::string matched;
        // The monotonic microseconds of the failed checks of the last hour.
        std::deque<LONGLONG> failures;
    };
    bool Proves(CBrokerSimRequest& request, bool bLogin, const std::vector<std::string>& accounts,
        const std::string& password, const Digests& digests);
    // Whether a password may be checked for all ACCOUNTS at NOW; forgets the failures past the hour.
    bool MayCheck(const std::vector<std::string>& accounts, LONGLONG now);
    static bool Matches(
        Held& held, const std::string& password, const std::string& requestDigest, const Digests& digests);

    bool m_bOn = false;
    std::map<std::string, Held> m_held; // account: its password's digest
    bool m_bChanged = false;
};
