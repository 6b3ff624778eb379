#include "outside/ZKProxy2/ZKTSResult.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/core/CodePage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

CString NodeXml(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return CString(out.str().c_str());
}

// A Big5 text in UTF-8; most of an answer is ASCII, which both share.
CString Utf8(const char* pszBig5)
{
    for (const char* p = pszBig5; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return ZulBig5ToUtf8(pszBig5);
    return pszBig5;
}

}

CZKTSResult::CZKTSResult(int nKind, int nSubKind)
    : m_nKind(nKind)
    , m_nSubKind(nSubKind)
{
}

void CZKTSResult::ReadXml(const CString& strBig5Xml)
{
    m_records.clear();
    m_strData.Empty();
    m_strTime.Empty();
    m_strRawBig5 = strBig5Xml;

    // Read as bytes: no byte of a Big5 character is one of XML's marks, so
    // only the texts kept are converted.
    pugi::xml_document document;
    pugi::xml_node result;
    if (document.load_buffer(strBig5Xml.GetString(), strBig5Xml.GetLength(), pugi::parse_default, pugi::encoding_utf8))
        result = document.child("Result");
    if (!result || !result.attribute("Code")) {
        SetOutcome(ZKP_ERROR_TRANSPORT, "", "The service's answer cannot be read.");
        return;
    }
    m_nCode = result.attribute("Code").as_int();
    pugi::xml_node error = result.child("Error");
    m_strErrorCode = Utf8(error.child_value("ErrCode"));
    m_strErrorText = Utf8(error.child_value("Desc"));

    pugi::xml_node data = result.child("Data");
    m_strTime = Utf8(data.child_value("ServerTime"));
    if (pugi::xml_node info = data.child("Info"))
        m_strData = ZulBig5ToUtf8(NodeXml(info));
    // Sized once per record: a list's records have tens of fields each.
    for (pugi::xml_node record : data.child("Records").children("Record")) {
        size_t nFields = 0;
        for (pugi::xml_attribute field : record.attributes())
            if (field.name()[0] == 'F')
                nFields = std::max(nFields, static_cast<size_t>(atoi(field.name() + 1)) + 1);
        std::vector<CString> fields(nFields);
        for (pugi::xml_attribute field : record.attributes())
            if (field.name()[0] == 'F')
                fields[static_cast<size_t>(atoi(field.name() + 1))] = Utf8(field.value());
        m_records.push_back(std::move(fields));
    }
}

CString CZKTSResult::GetRawText()
{
    CString raw = ZulBig5ToUtf8(m_strRawBig5);
    raw.Replace("encoding='big5'", "encoding='utf-8'");
    return raw;
}

void CZKTSResult::SetOutcome(int nCode, LPCTSTR lpszErrorCode, LPCTSTR lpszErrorText)
{
    m_nCode = nCode;
    m_strErrorCode = lpszErrorCode != NULL ? lpszErrorCode : "";
    m_strErrorText = lpszErrorText != NULL ? lpszErrorText : "";
}

void CZKTSResult::GetKind(int* pnKind, int* pnSubKind)
{
    if (pnKind != NULL)
        *pnKind = m_nKind;
    if (pnSubKind != NULL)
        *pnSubKind = m_nSubKind;
}

BOOL CZKTSResult::GetRecord(int nIndex, CStringArray& fields)
{
    fields.RemoveAll();
    if (nIndex < 0 || nIndex >= GetRecordCount())
        return FALSE;
    for (const CString& field : m_records[nIndex])
        fields.Add(field);
    return TRUE;
}
