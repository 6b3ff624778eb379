// Texts the test service's XML pages share: character set conversion,
// quoted attributes.
#pragma once

#include <string>

// TEXT from one iconv character set to another; false when TEXT is not
// valid in FROM or cannot be written in TO.
bool BrokerSimRecode(const char* to, const char* from, const std::string& text, std::string* pOut);
std::string BrokerSimEscaped(const std::string& text);
// " name='value'" with the value escaped.
std::string BrokerSimAttribute(const char* name, const std::string& value);
