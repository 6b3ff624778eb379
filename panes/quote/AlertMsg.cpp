/*
 * Wraps a message text in a CAlertMsg and, for kinds 2 and 3, parses it to fill one number, with
 * early exits that still return the text.
 */
#include "panes/quote/AlertMsg.h"

#include <json/json.h>

#include <memory>

namespace {
int IntMember(const Json::Value& root, const char* pszName)
{
    // The caller has made sure root is an object; a missing member reads as null and gives -1,
    // like a non-integer.
    const Json::Value& value = root[pszName];
    return value.isInt() ? value.asInt() : -1;
}
}

std::unique_ptr<CAlertMsg> ParseAlertMsg(CString strText, int nKind)
{
    auto pMsg = std::make_unique<CAlertMsg>(nKind, strText);
    if (nKind != 2 && nKind != 3)
        return pMsg;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    Json::Value root;
    const char* pBegin = strText;
    if (!pReader->parse(pBegin, pBegin + strText.GetLength(), &root, nullptr) || !root.isObject())
        return pMsg;
    if (nKind == 2)
        pMsg->m_nRecordType = IntMember(root, "RecordType");
    else
        pMsg->m_nResult = IntMember(root, "Result");
    return pMsg;
}
