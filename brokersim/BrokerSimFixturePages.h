// CBrokerSimFixturePages: the pages the test service answers from fixture
// files of share/brokersim/pages when no reply is scripted. The caveator
// lists, the account pages and the certificate checks are each a file
// named after its page ("eCaveator.xml"), sent as it stands.
// Underwriting.xml lists the offerings open for subscription (Offering
// elements) and the subscriptions an account starts with (Subscription
// elements); an order of an offering (p0 the symbol, p1 the date) adds a
// subscription of its lot to the account's, a cancellation (p0 the symbol,
// p1 the date, p2 the subscription's key when given) withdraws it. The
// account's list (eQueryUnderwriting.aspx) shows its subscriptions, then
// each offering it has no standing application of, open to apply for.
#pragma once

#include <map>
#include <string>
#include <vector>

struct CBrokerSimRequest;

class CBrokerSimFixturePages {
public:
    explicit CBrokerSimFixturePages(const std::string& folder);

    static bool Serves(const std::string& page);
    // The Result XML (Big5) for the page; a 404 text, with false, when its
    // file is missing or does not parse.
    bool Answer(const CBrokerSimRequest& request, const std::string& serverTime, std::string& answer);

    struct Subscription {
        std::map<std::string, std::string> attributes;
    };

private:
    bool ReadFile(const std::string& name, std::string& text) const;
    // The offerings' and the starting subscriptions' attributes.
    bool ReadUnderwriting(std::vector<Subscription>& offerings, std::vector<Subscription>& subscriptions) const;
    std::vector<Subscription>& SubscriptionsOf(const std::string& account, const std::vector<Subscription>& start);

    std::string m_folder;
    std::map<std::string, std::vector<Subscription>> m_subscriptions;
};
