#include "pages/AutoPlayItem.h"

#include <cstdlib>

CString EscapeAutoPlayAttribute(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        switch (ch) {
        case '&': strOut += "&amp;"; break;
        case '<': strOut += "&lt;"; break;
        case '>': strOut += "&gt;"; break;
        case '\'': strOut += "&apos;"; break;
        case '"': strOut += "&quot;"; break;
        default: strOut += ch; break;
        }
    }
    return strOut;
}

void CAutoPlayItem::WriteXml(CString& strText) const
{
    CString strLine;
    strLine.Format("\t\t<Item Name = '%s' Url = '%s' Time = '%d' />\n",
        static_cast<LPCTSTR>(EscapeAutoPlayAttribute(m_strName)), static_cast<LPCTSTR>(EscapeAutoPlayAttribute(m_strUrl)),
        m_nTime);
    strText += strLine;
}

void CAutoPlayItem::ReadXml(pugi::xml_node node)
{
    m_strName = node.attribute("Name").value();
    m_strUrl = node.attribute("Url").value();
    m_nTime = atoi(node.attribute("Time").value());
}
