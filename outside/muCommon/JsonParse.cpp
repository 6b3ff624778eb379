#include "outside/muCommon/JsonParse.h"

#include <json/reader.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

void Tell(std::string* pError, const std::string& strWhy)
{
    if (pError != nullptr)
        *pError = strWhy;
}

} // namespace

bool MuParseJson(const char* pBegin, const char* pEnd, Json::Value* pRoot, std::string* pError)
{
    if (static_cast<size_t>(pEnd - pBegin) > kJsonSizeLimit) {
        *pRoot = Json::Value();
        Tell(pError, "the text is larger than " + std::to_string(kJsonSizeLimit) + " bytes");
        return false;
    }
    // One reader a thread: making one costs more than a short parse.
    thread_local const std::unique_ptr<Json::CharReader> pReader = [] {
        Json::CharReaderBuilder builder;
        builder["stackLimit"] = kJsonDepthLimit;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    std::string strErrors;
    try {
        if (pReader->parse(pBegin, pEnd, pRoot, &strErrors))
            return true;
    } catch (const Json::Exception& e) {
        strErrors = e.what();
    }
    *pRoot = Json::Value();
    Tell(pError, strErrors);
    return false;
}

bool MuParseJson(const std::string& strText, Json::Value* pRoot, std::string* pError)
{
    return MuParseJson(strText.data(), strText.data() + strText.size(), pRoot, pError);
}

bool MuParseJsonFile(const std::string& strPath, Json::Value* pRoot, std::string* pError)
{
    std::ifstream in(strPath, std::ios::binary | std::ios::ate);
    if (!in) {
        Tell(pError, "cannot be read");
        return false;
    }
    const std::streamoff nSize = in.tellg();
    if (nSize < 0 || static_cast<unsigned long long>(nSize) > kJsonSizeLimit) {
        Tell(pError, nSize < 0 ? "cannot be read" : "is larger than " + std::to_string(kJsonSizeLimit) + " bytes");
        return false;
    }
    std::string strText(static_cast<size_t>(nSize), '\0');
    in.seekg(0);
    if (!in.read(strText.data(), nSize)) {
        Tell(pError, "cannot be read");
        return false;
    }
    return MuParseJson(strText, pRoot, pError);
}
