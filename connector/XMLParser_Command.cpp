#include "connector/XMLParser_Command.h"

#include "connector/TradeResult.h"

#include <sstream>

namespace {

bool IsPageName(const CString& command)
{
    for (int i = 0; i < command.GetLength(); ++i) {
        const char c = command[i];
        const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!bLetter && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

} // namespace

CString CXMLParser_Command::GetPage() const
{
    return (IsPageName(m_strRequestTag) ? m_strRequestTag : CString()) + ".aspx";
}

CString CXMLParser_Command::GetApiName() const
{
    return IsPageName(m_strRequestTag) ? m_strRequestTag : CString();
}

BOOL CXMLParser_Command::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    pugi::xml_node data = result.child("Data");
    if (!data)
        return FALSE;
    std::ostringstream text;
    // Raw: the Big5 bytes and the element's attributes go out as they came.
    data.print(text, "", pugi::format_raw | pugi::format_attribute_single_quote, pugi::encoding_utf8);
    pResult->SetRawInfo(("<Info>" + text.str() + "</Info>").c_str());
    return TRUE;
}
