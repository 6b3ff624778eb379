/*
 * Answers questions about a received request and decodes the form text it is filled from. Lookups
 * walk the header and form lists in the order sent, so the first of several equal names wins. Form
 * text is split by ForEachItem, which both the parser and the field replacement use, and decoding
 * comes after the split. Of the two decoders, the path's rejects a malformed escape while the
 * form's keeps it as text.
 */
#include "brokersim/BrokerSimRequest.h"

#include "brokersim/BrokerSimCrypto.h"

#include <strings.h>

#include <algorithm>

namespace {

// Gives -1 for a character that is no hex digit; the decoders test for that before they combine
// two digits.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// An empty result also comes from a header sent with an empty value; HasHeader tells the two
// apart.
std::string CBrokerSimRequest::Header(const std::string& name) const
{
    for (const auto& header : headers)
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0)
            return header.second;
    return std::string();
}

bool CBrokerSimRequest::HasHeader(const std::string& name) const
{
    for (const auto& header : headers)
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0)
            return true;
    return false;
}

std::vector<std::string> CBrokerSimRequest::HeaderNames() const
{
    std::vector<std::string> names;
    for (const auto& header : headers)
        names.push_back(header.first);
    return names;
}

// Unlike header names, field names must match in case, and they are compared in their decoded
// form.
bool CBrokerSimRequest::HasField(const std::string& name) const
{
    for (const auto& field : form)
        if (field.first == name)
            return true;
    return false;
}

std::string CBrokerSimRequest::Field(const std::string& name) const
{
    for (const auto& field : form)
        if (field.first == name)
            return field.second;
    return std::string();
}

std::vector<std::string> CBrokerSimRequest::FieldNames() const
{
    std::vector<std::string> names;
    for (const auto& field : form)
        names.push_back(field.first);
    return names;
}

bool CBrokerSimRequest::MayActFor(const std::string& account) const
{
    // An unbound request passes for any account; a bound one with nothing proven passes for none.
    return !bBound || std::find(proven.begin(), proven.end(), account) != proven.end();
}

bool CBrokerSimRequest::PasswordIs(const std::string& password) const
{
    // An empty digest means that no password was deciphered, and it must match none.
    return !strPasswordDigest.empty() && strPasswordDigest == CBrokerSimCrypto::PasswordDigest(password);
}

// On false, *pDecoded is left with what was decoded before the bad escape, so use it only on true.
// It is cleared first and so must not be the string passed as text.
bool BrokerSimPercentDecode(const std::string& text, std::string* pDecoded)
{
    pDecoded->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            *pDecoded += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" fails as 0 + 2 >= 2, while "%41" gives 4 * 16
        // + 1 = 65, an 'A'.
        if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0)
            return false;
        *pDecoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
        i += 2;
    }
    return true;
}

std::string BrokerSimUrlDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

// Each non-empty item of "a=b&c=d" with its undecoded name and value, and itself.
template <class Visit>
void ForEachItem(const std::string& body, Visit visit)
{
    size_t start = 0;
    // Moving start past the last '&' ends the loop: "a=1&" has size 4, so start goes 0, 4, 5, and
    // the empty item at 4 is not visited.
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        std::string item = body.substr(start, end - start);
        if (!item.empty()) {
            size_t equals = item.find('=');
            // Only the first '=' splits: "a=b=c" gives "a" and "b=c". An item without one gives
            // its whole text as the name and an empty value.
            visit(item.substr(0, equals), equals == std::string::npos ? std::string() : item.substr(equals + 1), item);
        }
        start = end + 1;
    }
}

} // namespace

BrokerSimPairs BrokerSimParseForm(const std::string& body)
{
    BrokerSimPairs form;
    // Decoding after the split keeps an escaped '&' or '=' inside its value: "a=1%262" is one
    // field with the value "1&2".
    ForEachItem(body, [&](const std::string& name, const std::string& value, const std::string&) {
        form.emplace_back(BrokerSimUrlDecode(name), BrokerSimUrlDecode(value));
    });
    return form;
}

// The value goes in as given, so the caller must have encoded it. Other items keep their original
// spelling, empty ones are dropped, and a name that is absent is not added.
std::string BrokerSimReplaceField(const std::string& body, const std::string& name, const std::string& value)
{
    std::string out;
    ForEachItem(body, [&](const std::string& itemName, const std::string&, const std::string& item) {
        if (!out.empty())
            out += '&';
        out += BrokerSimUrlDecode(itemName) == name ? itemName + "=" + value : item;
    });
    return out;
}

size_t BrokerSimRequestBytes(const CBrokerSimRequest& request)
{
    // sizeof covers the string and vector objects themselves; the sums add the text and list
    // elements they hold elsewhere. Sizes are counted, not capacities, so the real use can be
    // higher.
    size_t bytes = sizeof(request) + request.strMethod.size() + request.strPath.size() + request.strPage.size()
        + request.strVersion.size() + request.strRawBody.size() + request.strBody.size()
        + request.strPasswordDigest.size();
    for (const std::string& account : request.proven)
        bytes += sizeof(account) + account.size();
    for (const BrokerSimPairs* pPairs : { &request.headers, &request.form })
        for (const auto& pair : *pPairs)
            bytes += sizeof(pair) + pair.first.size() + pair.second.size();
    return bytes;
}
