// Texts the test service's XML pages share: character set conversion,
// quoted attributes.
#pragma once

#include <string>
#include <vector>

// TEXT from one iconv character set to another; false when TEXT is not
// valid in FROM or cannot be written in TO.
bool BrokerSimRecode(const char* to, const char* from, const std::string& text, std::string* pOut);
std::string BrokerSimEscaped(const std::string& text);
// Each "%XX" as its byte; "+" stays.
std::string BrokerSimUrlDecoded(const std::string& text);
// " name='value'" with the value escaped.
std::string BrokerSimAttribute(const char* name, const std::string& value);
// The service's time in an answer, as the terminal reads a result's time:
// "yyyymmdd hhmmss".
inline constexpr char kBrokerSimServerTime[] = "%Y%m%d %H%M%S";
// The head of a page's answer: the XML declaration and the Result element's
// start with the service's time.
std::string BrokerSimResultHead(const std::string& serverTime);
// A whole number above 0 of at most twelve digits.
bool BrokerSimIsWholePositive(const std::string& text);
// The pieces between separators; a separator at the end gives an empty last piece.
std::vector<std::string> BrokerSimSplit(const std::string& text, char separator);
// Whether TEXT holds a control character (below the blank, or DEL), which
// no cell the service keeps may: it would end a C string or break the XML.
bool BrokerSimHoldsControl(const std::string& text);
