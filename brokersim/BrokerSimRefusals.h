// The service's refusals: one code each and its text, in the traditional or
// the simplified script as the terminal's language setting asks, kept in one
// table so that no refusal reaches a user's screen in English.
#pragma once

#include <string>

enum class BrokerSimScript { Traditional, Simplified };

// The script of every later refusal text; traditional until set.
void BrokerSimSetScript(BrokerSimScript script);
BrokerSimScript BrokerSimGetScript();
// The script mu.ini's [App] Lang gives: 2 asks for simplified.
BrokerSimScript BrokerSimScriptOfLang(int nLang);

// The text of CODE in UTF-8, in the script set; empty for a code the table
// does not hold.
std::string BrokerSimRefusalUtf8(const std::string& code);
// The same as the pages' Big5 carries it. A simplified text holds
// characters Big5 has no place for: the traditional one goes instead.
std::string BrokerSimRefusalText(const std::string& code);
