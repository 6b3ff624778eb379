// One page of a rotation list: its name, its address and the seconds it stays.
#pragma once

#include "platform/afx.h"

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

    CString GetName() const { return m_strName; }
    CString GetUrl() const { return m_strUrl; }
    int GetTime() const { return m_nTime; }

private:
    CString m_strName;
    CString m_strUrl;
    int m_nTime = 10;
};
