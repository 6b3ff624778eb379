// JSON text from outside (a file a user edits, a server's reply) read into a
// value. Nesting deeper than any of the system's formats and texts larger
// than any of them are refused, as is text JsonCpp cannot read; nothing is
// thrown, so a bad text never ends the program.
#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>

constexpr unsigned kJsonDepthLimit = 64;
constexpr size_t kJsonSizeLimit = 16u << 20;

// The text from pBegin to pEnd into *pRoot; FALSE, with the reason in
// *pError when it is given, for text that cannot be read.
bool MuParseJson(const char* pBegin, const char* pEnd, Json::Value* pRoot, std::string* pError = nullptr);
bool MuParseJson(const std::string& strText, Json::Value* pRoot, std::string* pError = nullptr);
// The same for a whole file.
bool MuParseJsonFile(const std::string& strPath, Json::Value* pRoot, std::string* pError = nullptr);
