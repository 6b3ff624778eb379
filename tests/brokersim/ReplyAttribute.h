// Reading the test service's answers as text.
#pragma once

#include <string>

// The first value of the attribute NAME in TEXT from FROM on; empty when none.
inline std::string ReplyAttribute(const std::string& text, const std::string& name, size_t from = 0)
{
    size_t at = text.find(" " + name + "='", from);
    if (at == std::string::npos)
        return std::string();
    at += name.size() + 3;
    return text.substr(at, text.find('\'', at) - at);
}
