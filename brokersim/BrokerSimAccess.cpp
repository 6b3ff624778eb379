/*
 * Decides whether a request proves the accounts it names, by a time-stamped token, an enciphered
 * password or both, and holds passwords as salted digests. A password check takes three steps:
 * SaltsToCheck picks the salts, DigestsUnder works out the slow digests from its arguments alone,
 * and Check decides with them and fills the request's proven accounts. The held passwords have no
 * lock of their own here, so the caller must keep calls that touch them apart. TakeChanged and
 * Load carry salts and digests to and from an XML document; matched digests and failure times live
 * only in memory.
 */
#include "brokersim/BrokerSimAccess.h"

#include "brokersim/BrokerSimCrypto.h"
#include "brokersim/BrokerSimState.h"
#include "brokersim/BrokerSimText.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <cstdlib>
#include <ctime>

namespace {

// The same code serves every refusal, so the reply does not say whether the token, the password or
// a running delay was the reason.
const char kNotProven[] = "E401";
const size_t kLongestPassword = 64;
const size_t kSaltBytes = 16;
// What a text that is no password is digested as instead.
const char kStandIn[] = "-";
const LONGLONG kSecondMicros = 1000000;
const LONGLONG kHourMicros = 3600 * kSecondMicros;

// Empty pieces are dropped: "A1,,B2," gives A1 and B2. A u0 of commas alone therefore names no
// account, which Check refuses.
std::vector<std::string> Accounts(const CBrokerSimRequest& request)
{
    std::vector<std::string> accounts;
    for (const std::string& account : BrokerSimSplit(request.Field("u0"), ','))
        if (!account.empty())
            accounts.push_back(account);
    return accounts;
}

bool ChecksAccounts(CBrokerSimRoutes::Proof proof)
{
    return proof == CBrokerSimRoutes::ProofAccount || proof == CBrokerSimRoutes::ProofLogin;
}

// Accepts 1 to 64 bytes without control characters. The cast matters where char is signed: bytes
// from 0x80 up would compare as negative and be taken for control characters.
bool IsWellFormed(const std::string& password)
{
    if (password.empty() || password.size() > kLongestPassword)
        return false;
    for (const char c : password)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// Compares in time that tells nothing of where two digests differ.
bool SameDigest(const std::string& a, const std::string& b)
{
    // Two empty texts count as equal, which is why Matches rules out an empty matched digest
    // before it compares.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Every byte is folded in, with no early exit at the first difference.
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Whether the stamp "yyyymmddhhmm", read in the market's local time as the
// connector writes it, lies within so many minutes of now.
bool IsFresh(const std::string& stamp, int nMinutes)
{
    // With exactly twelve digits, the atoi calls below never meet a sign, a blank or a short
    // piece.
    if (stamp.size() != 12 || stamp.find_first_not_of("0123456789") != std::string::npos)
        return false;
    std::tm parts {};
    // tm counts years from 1900 and months from 0: "202403150930" gives year 124, month 2, day 15,
    // 9:30.
    parts.tm_year = std::atoi(stamp.substr(0, 4).c_str()) - 1900;
    parts.tm_mon = std::atoi(stamp.substr(4, 2).c_str()) - 1;
    parts.tm_mday = std::atoi(stamp.substr(6, 2).c_str());
    parts.tm_hour = std::atoi(stamp.substr(8, 2).c_str());
    parts.tm_min = std::atoi(stamp.substr(10, 2).c_str());
    // timegm reads the parts as UTC whatever the process's zone; taking off the market's offset
    // then gives the true moment.
    const time_t then = timegm(&parts) - static_cast<time_t>(SIM_LOCAL_OFFSET_MS / 1000);
    // The process's clock, which the connector stamps by: a test that fixes it fixes both.
    const time_t now = static_cast<time_t>(CProcessClock::WallMicros() / 1000000);
    const double dSeconds = std::difftime(now, then);
    // Both ends count as fresh: for 10 minutes, a stamp 600 seconds old or 600 seconds ahead still
    // passes.
    return dSeconds <= nMinutes * 60.0 && dSeconds >= -nMinutes * 60.0;
}

} // namespace

std::vector<std::string> CBrokerSimAccess::SaltsToCheck(
    const CBrokerSimRequest& request, CBrokerSimRoutes::Proof proof)
{
    std::vector<std::string> salts;
    if (!m_bOn || !ChecksAccounts(proof) || !request.HasField("u4"))
        return salts;
    const std::vector<std::string> accounts = Accounts(request);
    if (!MayCheck(accounts, CProcessClock::MonotonicMicros()))
        return salts;
    for (const std::string& account : accounts) {
        auto held = m_held.find(account);
        // Accounts without a held password have no salt to give, and one whose matched digest
        // equals this request's will pass Matches without the slow digest.
        if (held != m_held.end() && !SameDigest(held->second.matched, request.strPasswordDigest))
            salts.push_back(held->second.salt);
    }
    return salts;
}

CBrokerSimAccess::Digests CBrokerSimAccess::DigestsUnder(
    const std::vector<std::string>& salts, const std::string& password)
{
    // A text that is no password costs the digest a password costs, so
    // that no refusal's time tells the two apart.
    const bool bWellFormed = IsWellFormed(password);
    Digests digests;
    for (const std::string& salt : salts) {
        std::string digest = CBrokerSimCrypto::KeptDigest(bWellFormed ? password : kStandIn, salt);
        // A malformed password leaves the map empty although the digests were worked out; Proves
        // refuses it before any digest is looked up.
        if (bWellFormed)
            digests.emplace(salt, std::move(digest));
    }
    return digests;
}

std::string CBrokerSimAccess::Check(
    CBrokerSimRequest& request, CBrokerSimRoutes::Proof proof, const std::string& password, const Digests& digests)
{
    request.bBound = m_bOn;
    if (!m_bOn || !ChecksAccounts(proof))
        return std::string();
    const std::vector<std::string> accounts = Accounts(request);
    if (accounts.empty())
        return kNotProven;
    const bool bPassword = request.HasField("u4");
    const LONGLONG now = CProcessClock::MonotonicMicros();
    // Refused unchecked while an account's delay runs: nothing waits for it.
    if (bPassword && !MayCheck(accounts, now))
        return kNotProven;
    if (!Proves(request, proof == CBrokerSimRoutes::ProofLogin, accounts, password, digests)) {
        // The failure counts against every named account that holds a password, whichever of them
        // did not match. find is used so that an unknown account gets no entry.
        if (bPassword)
            for (const std::string& account : accounts)
                if (auto held = m_held.find(account); held != m_held.end())
                    held->second.failures.push_back(now);
        return kNotProven;
    }
    if (proof == CBrokerSimRoutes::ProofLogin) {
        // Proves has already asked for both token and password here. An account that holds a
        // password keeps it, so a later login never replaces it; each new one gets its own salt,
        // so equal passwords give different digests.
        for (const std::string& account : accounts) {
            if (m_held.count(account) != 0)
                continue;
            Held& held = m_held[account];
            held.salt = CBrokerSimCrypto::RandomBytes(kSaltBytes);
            held.digest = CBrokerSimCrypto::KeptDigest(password, held.salt);
            held.matched = request.strPasswordDigest;
            m_bChanged = true;
        }
    }
    request.proven = accounts;
    return std::string();
}

bool CBrokerSimAccess::Proves(CBrokerSimRequest& request, bool bLogin, const std::vector<std::string>& accounts,
    const std::string& password, const Digests& digests)
{
    const bool bToken = request.HasField("t1");
    const bool bPassword = request.HasField("u4");
    // A token that is sent must hold, even when the password alone would have been enough.
    if (bToken && !(request.bTokenValid && IsFreshStamp(request.Field("t0"))))
        return false;
    if (bPassword && !IsWellFormed(password))
        return false;
    if ((!bToken && !bPassword) || (bLogin && !(bToken && bPassword)))
        return false;
    // An account without a held password needs the token. One with a held password must match u4
    // when it is sent, and passes on the token alone when it is not.
    for (const std::string& account : accounts) {
        auto held = m_held.find(account);
        if (held == m_held.end() ? !bToken
                                 : bPassword && !Matches(held->second, password, request.strPasswordDigest, digests))
            return false;
    }
    return true;
}

bool CBrokerSimAccess::MayCheck(const std::vector<std::string>& accounts, LONGLONG now)
{
    for (const std::string& account : accounts) {
        auto held = m_held.find(account);
        if (held == m_held.end())
            continue;
        std::deque<LONGLONG>& failures = held->second.failures;
        // Failures are appended in time order, so the oldest stand in front and trimming can stop
        // at the first recent one.
        while (!failures.empty() && now - failures.front() >= kHourMicros)
            failures.pop_front();
        // One second more after each failure of the hour, and no more than so many in it.
        if (failures.size() >= static_cast<size_t>(kFailuresAnHour)
            || (!failures.empty() && now - failures.back() < static_cast<LONGLONG>(failures.size()) * kSecondMicros))
            return false;
    }
    return true;
}

bool CBrokerSimAccess::Matches(
    Held& held, const std::string& password, const std::string& requestDigest, const Digests& digests)
{
    if (!held.matched.empty() && SameDigest(held.matched, requestDigest))
        return true;
    // A salt missing from the prepared digests, as when the account became held after SaltsToCheck
    // ran, is worked out here instead.
    auto made = digests.find(held.salt);
    if (!SameDigest(held.digest, made != digests.end() ? made->second : CBrokerSimCrypto::KeptDigest(password, held.salt)))
        return false;
    held.matched = requestDigest;
    return true;
}

bool CBrokerSimAccess::TakeChanged(std::string* pDocument)
{
    // Without a change *pDocument is left alone. Taking the document clears the flag, so the
    // caller must keep what it was given.
    if (!m_bChanged)
        return false;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Access");
    for (const auto& [account, held] : m_held) {
        pugi::xml_node node = root.append_child("Account");
        node.append_attribute("ID") = account.c_str();
        node.append_attribute("Salt") = CBrokerSimCrypto::Base64(held.salt).c_str();
        node.append_attribute("Digest") = held.digest.c_str();
    }
    *pDocument = BrokerSimDocText(doc);
    m_bChanged = false;
    return true;
}

bool CBrokerSimAccess::Load(const std::string& document)
{
    // The document replaces whatever was held. An empty one is valid and holds no passwords.
    m_held.clear();
    if (document.empty())
        return true;
    pugi::xml_document doc;
    if (!doc.load_buffer(document.data(), document.size()) || !doc.child("Access"))
        return false;
    for (pugi::xml_node node : doc.child("Access").children("Account")) {
        Held held;
        held.digest = node.attribute("Digest").as_string();
        if (!CBrokerSimCrypto::Unbase64(node.attribute("Salt").as_string(), &held.salt) || held.salt.empty()
            || held.digest.empty() || !*node.attribute("ID").as_string())
            return false;
        m_held[node.attribute("ID").as_string()] = held;
    }
    return true;
}

bool CBrokerSimAccess::IsFreshStamp(const std::string& stamp)
{
    return IsFresh(stamp, kStampMinutes);
}

std::string CBrokerSimAccess::StampAt(time_t at)
{
    // The reverse of IsFresh: the offset is added first, so that gmtime_r yields the market's
    // local parts.
    const time_t local = at + static_cast<time_t>(SIM_LOCAL_OFFSET_MS / 1000);
    std::tm parts {};
    gmtime_r(&local, &parts);
    char text[16];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M", &parts);
    return text;
}
