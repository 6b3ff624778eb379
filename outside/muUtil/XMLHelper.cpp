#include "outside/muUtil/XMLHelper.h"

#include "outside/MULog/MULog.h"
#include "platform/core/CodePage.h"
#include "platform/core/PathMap.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

const CMULog s_log;

// The code page of the declaration's encoding; CP_UTF8 without one.
UINT DeclaredCodePage(const std::string& bytes)
{
    if (bytes.compare(0, 5, "<?xml") != 0)
        return CP_UTF8;
    std::string::size_type end = bytes.find("?>");
    if (end == std::string::npos)
        return CP_UTF8;
    CString declaration(bytes.substr(0, end).c_str());
    declaration.MakeLower();
    int nAt = declaration.Find("encoding");
    if (nAt < 0)
        return CP_UTF8;
    CString value = declaration.Mid(nAt + 8);
    value.TrimLeft(" \t\r\n=");
    value.TrimLeft("\"'");
    int nQuote = value.FindOneOf("\"'");
    if (nQuote >= 0)
        value = value.Left(nQuote);
    if (value == "big5" || value == "big-5" || value == "cp950")
        return 950;
    if (value == "gb2312" || value == "gbk" || value == "cp936")
        return 936;
    return CP_UTF8;
}

}

BOOL CXMLHelper::ParseXMLFile(LPCTSTR lpszPath, pugi::xml_document& doc)
{
    doc.reset();
    if (lpszPath == NULL || *lpszPath == '\0')
        return FALSE;
    std::ifstream in(ZulNativePath(lpszPath), std::ios::binary);
    if (!in)
        return FALSE;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return FALSE;
    UINT nCodePage = DeclaredCodePage(bytes);
    CString text;
    if (nCodePage != CP_UTF8) {
        if (!ZulConvert(bytes.data(), static_cast<int>(bytes.size()), nCodePage, CP_UTF8, text, FALSE)) {
            s_log(MULOG_LEVEL_ERROR).Write("CXMLHelper::ParseXMLFile() %s does not convert", lpszPath);
            return FALSE;
        }
    } else {
        text = CString(bytes.data(), static_cast<int>(bytes.size()));
    }
    pugi::xml_parse_result result
        = doc.load_buffer(text.GetString(), text.GetLength(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        s_log(MULOG_LEVEL_ERROR).Write("CXMLHelper::ParseXMLFile() %s: %s", lpszPath, result.description());
        doc.reset();
        return FALSE;
    }
    return TRUE;
}

BOOL CXMLHelper::ParseXML(LPCTSTR lpszText, pugi::xml_document& doc)
{
    doc.reset();
    if (lpszText == NULL || !doc.load_string(lpszText)) {
        doc.reset();
        return FALSE;
    }
    return TRUE;
}
