// One request as the brokerage test service received it.
#pragma once

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::string>> BrokerSimPairs;

struct CBrokerSimRequest {
    int nSeq = 0;
    int nConnection = 0; // the connection it came on, counted from 1 as the service took them
    bool bTls = false;
    std::string strMethod;
    std::string strPath;    // as on the request line
    std::string strPage;    // the page its route names (CBrokerSimRoutes); empty for none
    std::string strVersion;
    BrokerSimPairs headers; // as sent: spelling and order kept
    std::string strRawBody; // the bytes on the wire
    std::string strBody;    // after M1 decryption; the raw body when plain
    BrokerSimPairs form;    // strBody split and url-decoded, in order
    bool bEncrypted = false;
    bool bDecryptFailed = false;
    // A salted digest of u4 deciphered, when the password key is set; no
    // password is kept, and u4 itself reads "***" in the body and the form.
    std::string strPasswordDigest;
    bool bTokenValid = false; // t1 checks out against u0, t0 and the salt
    bool bBodiesDropped = false; // too big for the record, which keeps the rest
    // Whether the service acts only for the accounts the request proves, and those.
    bool bBound = false;
    std::vector<std::string> proven;

    // Whether the request may act for that account.
    bool MayActFor(const std::string& account) const;

    // Whether u4 deciphered to this password.
    bool PasswordIs(const std::string& password) const;

    // First header of that name, ignoring case; empty when none.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
    std::vector<std::string> HeaderNames() const;

    bool HasField(const std::string& name) const;
    std::string Field(const std::string& name) const;
    std::vector<std::string> FieldNames() const;
};

// "a=b&c=d" with '+' and %XX decoded (either case of hex digit).
BrokerSimPairs BrokerSimParseForm(const std::string& body);
// The form text with the value of every field of that name replaced.
std::string BrokerSimReplaceField(const std::string& body, const std::string& name, const std::string& value);
// What the request holds in memory, near enough to bound a record of them.
size_t BrokerSimRequestBytes(const CBrokerSimRequest& request);
std::string BrokerSimUrlDecode(const std::string& text);
// Every %XX of a path decoded, '+' kept; false for a '%' without two hex digits.
bool BrokerSimPercentDecode(const std::string& text, std::string* pDecoded);
