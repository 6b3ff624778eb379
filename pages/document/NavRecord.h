// One page a document showed: its address, title and, once the page was
// left, its modified level and the temporary page that holds its state.
#pragma once

#include "platform/afx.h"

#include "pages/PageUrl.h"

class CNavRecord {
public:
    CNavRecord(const CPageUrl& url, const CString& strTitle) : m_url(url), m_strTitle(strTitle) {}
    CNavRecord(const CNavRecord&) = delete;
    CNavRecord& operator=(const CNavRecord&) = delete;
    // Deletes the saved state from the temporary page store.
    virtual ~CNavRecord();

    CPageUrl GetUrl() const { return m_url; }
    void SetUrl(const CPageUrl& url) { m_url = url; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    int GetModifiedLevel() const { return m_nModifiedLevel; }
    void SetModifiedLevel(int nLevel) { m_nModifiedLevel = nLevel; }
    CString GetStateName() const { return m_strStateName; }
    void SetStateName(const CString& strName) { m_strStateName = strName; }

private:
    CPageUrl m_url;
    CString m_strTitle;
    int m_nModifiedLevel = 0;
    CString m_strStateName;
};
