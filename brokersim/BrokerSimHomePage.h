// The brokerage's home page (/ts/home.htm), which knows the terminal's user
// by the three identification headers: MUC-USER, MUC-TIME and MUC-CODE, the
// user sealed (AES-256-GCM, nonce first, Base64, URL-encoded) under the
// SHA-256 of the hex SHA-256 seed of the time and the shared constant.
// Written apart from the terminal's encryption engine, so that each side
// checks the other.
#pragma once

#include <string>

struct CBrokerSimRequest;

class CBrokerSimHomePage {
public:
    // The 36-character constant the service shares with the terminal's
    // service entry ("HomeSeed").
    static const char kSeed[];

    // A text the terminal's engine sealed under the seed of seedText; false
    // when it does not open.
    static bool Unseal(const std::string& seedText, const std::string& base64, std::string& plain);
    // The user the headers name, when the code opens to it; empty otherwise.
    static std::string CheckedUser(const std::string& user, const std::string& time, const std::string& code);
    // The page: a welcome of the user the headers prove, else a notice.
    static std::string Answer(const CBrokerSimRequest& request);
};
