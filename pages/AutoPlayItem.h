// One page of a rotation list: its name, its address and the seconds it stays.
#pragma once

#include "platform/afx.h"

#include <pugixml.hpp>

class CAutoPlayItem {
public:
    CAutoPlayItem() = default;
    CAutoPlayItem(const CString& strName, const CString& strUrl, int nTime)
        : m_strName(strName), m_strUrl(strUrl), m_nTime(nTime)
    {
    }
    bool operator==(const CAutoPlayItem& other) const
    {
        return m_strName == other.m_strName && m_strUrl == other.m_strUrl && m_nTime == other.m_nTime;
    }
    bool operator!=(const CAutoPlayItem& other) const { return !(*this == other); }

    void SetName(const CString& strName) { m_strName = strName; }
    void SetUrl(const CString& strUrl) { m_strUrl = strUrl; }
    void SetTime(int nTime) { m_nTime = nTime; }
    CString GetName() const { return m_strName; }
    CString GetUrl() const { return m_strUrl; }
    int GetTime() const { return m_nTime; }

    // Appends the item's line of AutoPlayList.xml to the text.
    void WriteXml(CString& strText) const;
    // A missing attribute reads as an empty text; the time counts its
    // leading digits only, so a text gives 0.
    void ReadXml(pugi::xml_node node);

private:
    CString m_strName;
    CString m_strUrl;
    int m_nTime = 10;
};

// The text escaped for a single-quoted attribute of AutoPlayList.xml.
CString EscapeAutoPlayAttribute(const CString& strText);
