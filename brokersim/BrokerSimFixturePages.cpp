/*
 * Answers page requests from fixture files in one folder, which are read again at each request, so
 * an edited file shows in the next answer. A page without "Underwriting" in its name is its file's
 * bytes unchanged; the others share one XML file, from which a Result document is built through
 * attribute maps. What an account ordered or cancelled lives in memory only, keyed by the
 * request's u0 field, and begins as a copy of the file's subscriptions. No lock is taken here, so
 * calls of Answer on one object must not overlap.
 */
#include "brokersim/BrokerSimFixturePages.h"

#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimRequest.h"
#include "brokersim/BrokerSimText.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace {

const char kUnderwritingFile[] = "Underwriting.xml";
// The last byte, 0x5C, is the second half of a Big5 character and also the backslash; typed raw in
// the source it would begin an escape, hence the hexadecimal form.
const char kOrderedMsg[] = "\xA5\xD3\xC1\xCA\xA6\xA8\xA5\x5C"; // 申購成功
const char kCancelledMsg[] = "\xA4\x77\xA8\xFA\xAE\xF8"; // 已取消
const char kOpenMsg[] = "\xA5\x69\xA5\xD3\xC1\xCA"; // 可申購

// The map is sorted, so attributes come out in the order of their names and not in that of the
// fixture file.
std::string Row(const std::map<std::string, std::string>& attributes)
{
    std::string row = "<Row";
    for (const auto& attribute : attributes)
        row += BrokerSimAttribute(attribute.first.c_str(), attribute.second);
    return row + " />";
}

// An application of the offering stands among the subscriptions.
bool IsApplied(const std::vector<CBrokerSimFixturePages::Subscription>& subscriptions,
    const CBrokerSimFixturePages::Subscription& offering)
{
    const auto symbol = offering.attributes.find("StockID");
    for (const auto& subscription : subscriptions) {
        const auto applied = subscription.attributes.find("StockID");
        const auto status = subscription.attributes.find("Status");
        // Only Status "1" stands: a subscription cancelled to "2" leaves its offering open to
        // apply for again. An entry without StockID or Status matches nothing.
        if (symbol != offering.attributes.end() && applied != subscription.attributes.end()
            && applied->second == symbol->second && status != subscription.attributes.end() && status->second == "1")
            return true;
    }
    return false;
}

} // namespace

CBrokerSimFixturePages::CBrokerSimFixturePages(const std::string& folder) : m_folder(folder) {}

// The names must match exactly, case included. Answer does not ask this itself, and takes an
// Underwriting page that is not the list, the query or the order for a cancellation, so its caller
// has to ask here first.
bool CBrokerSimFixturePages::Serves(const std::string& page)
{
    return page == "eCaveator.aspx" || page == "eCaveatorGroup.aspx" || page == "eAccountStatusHtm.aspx"
        || page == "eQueryAccountHtm.aspx" || page == "eCASignCheck.aspx" || page == "eCAStatusCheck.aspx"
        || page == "eListUnderwriting.aspx" || page == "eQueryUnderwriting.aspx" || page == "eOrderUnderwriting.aspx"
        || page == "eCancelUnderwriting.aspx";
}

bool CBrokerSimFixturePages::ReadFile(const std::string& name, std::string& text) const
{
    std::ifstream in(m_folder + "/" + name, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    // An empty file gives an empty text and true, so an empty page file is still an answer; an
    // empty Underwriting.xml fails later, in the parser.
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

// Entries are appended, so the caller passes empty lists; on false both are as they were. Elements
// of other names are skipped.
bool CBrokerSimFixturePages::ReadUnderwriting(std::vector<Subscription>& offerings,
    std::vector<Subscription>& subscriptions) const
{
    std::string text;
    pugi::xml_document document;
    // The Big5 bytes pass through as they are.
    if (!ReadFile(kUnderwritingFile, text)
        || !document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    for (pugi::xml_node node : document.document_element().children()) {
        Subscription entry;
        for (pugi::xml_attribute attribute : node.attributes())
            entry.attributes[attribute.name()] = attribute.value();
        if (std::string(node.name()) == "Offering")
            offerings.push_back(entry);
        else if (std::string(node.name()) == "Subscription")
            subscriptions.push_back(entry);
    }
    return true;
}

std::vector<CBrokerSimFixturePages::Subscription>& CBrokerSimFixturePages::SubscriptionsOf(const std::string& account,
    const std::vector<Subscription>& start)
{
    auto found = m_subscriptions.find(account);
    // Only an account's first request takes the start list; later edits of the file reach the
    // offerings but not an account already seen. The reference stays good when other accounts are
    // added, as map entries do not move.
    if (found == m_subscriptions.end())
        found = m_subscriptions.emplace(account, start).first;
    return found->second;
}

bool CBrokerSimFixturePages::Answer(const CBrokerSimRequest& request, const std::string& serverTime,
    std::string& answer)
{
    const std::string& page = request.strPage;
    const std::string name = page.substr(0, page.rfind('.'));
    if (page.find("Underwriting") == std::string::npos) {
        if (!ReadFile(name + ".xml", answer)) {
            answer = "no fixture for " + page;
            return false;
        }
        return true;
    }
    std::vector<Subscription> offerings;
    std::vector<Subscription> start;
    if (!ReadUnderwriting(offerings, start)) {
        answer = std::string("no fixture ") + kUnderwritingFile;
        return false;
    }
    const std::string head = BrokerSimResultHead(serverTime);
    std::vector<Subscription>& subscriptions = SubscriptionsOf(request.Field("u0"), start);
    const std::string symbol = request.Field("p0");
    const std::string key = request.Field("p2");
    std::string rows;
    if (page == "eListUnderwriting.aspx") {
        for (const Subscription& offering : offerings)
            rows += Row(offering.attributes);
    } else if (page == "eQueryUnderwriting.aspx") {
        for (const Subscription& subscription : subscriptions)
            rows += Row(subscription.attributes);
        // Then the offerings the account may still apply for.
        for (const Subscription& offering : offerings)
            if (!IsApplied(subscriptions, offering)) {
                Subscription open = offering;
                open.attributes["Status"] = "0";
                open.attributes["Msg"] = kOpenMsg;
                open.attributes["CanOrder"] = "Y";
                open.attributes["CanCancel"] = "N";
                rows += Row(open.attributes);
            }
    } else if (page == "eOrderUnderwriting.aspx") {
        for (const Subscription& offering : offerings)
            if (offering.attributes.count("StockID") != 0 && offering.attributes.at("StockID") == symbol) {
                Subscription subscription = offering;
                subscription.attributes["TDate"] = serverTime.substr(0, 8);
                // Entries are marked and never removed, so the size gives each order a new number:
                // an account that starts with two subscriptions gets U3, then U4.
                subscription.attributes["OID"] = "U" + std::to_string(subscriptions.size() + 1);
                subscription.attributes["Status"] = "1";
                subscription.attributes["Msg"] = kOrderedMsg;
                subscription.attributes["CanCancel"] = "Y";
                subscriptions.push_back(subscription);
                answer = head + kOrderedMsg + "</Result>";
                return true;
            }
        // Reached when no offering has the symbol. A refusal is a proper Result document, so it
        // returns true; false is kept for fixtures that cannot be read.
        answer = head + "<Error" + BrokerSimAttribute("Code", "U001") + BrokerSimAttribute("Msg", BrokerSimRefusalText("U001"))
            + " /></Result>";
        return true;
    } else {
        // With an empty key the first standing application of the symbol is withdrawn, else only
        // the one whose OID is the key.
        for (Subscription& subscription : subscriptions)
            if (subscription.attributes["StockID"] == symbol && subscription.attributes["Status"] == "1"
                && (key.empty() || subscription.attributes["OID"] == key)) {
                subscription.attributes["Status"] = "2";
                subscription.attributes["Msg"] = kCancelledMsg;
                subscription.attributes["CanCancel"] = "N";
                answer = head + kCancelledMsg + "</Result>";
                return true;
            }
        answer = head + "<Error" + BrokerSimAttribute("Code", "U002") + BrokerSimAttribute("Msg", BrokerSimRefusalText("U002"))
            + " /></Result>";
        return true;
    }
    answer = head + "<Data>" + rows + "</Data></Result>";
    return true;
}
