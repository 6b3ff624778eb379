#include "tests/brokersim/BrokerSimRequest.h"

#include <strings.h>

namespace {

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

BrokerSimPairs BrokerSimParseForm(const std::string& body)
{
    BrokerSimPairs form;
    size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        std::string item = body.substr(start, end - start);
        if (!item.empty()) {
            size_t equals = item.find('=');
            if (equals == std::string::npos)
                form.emplace_back(BrokerSimUrlDecode(item), std::string());
            else
                form.emplace_back(BrokerSimUrlDecode(item.substr(0, equals)), BrokerSimUrlDecode(item.substr(equals + 1)));
        }
        start = end + 1;
    }
    return form;
}
