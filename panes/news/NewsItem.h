// One stored headline: its day tag, timestamp, key, the symbol and category
// strings the lists fill, the record and its stripe. The cage's item owns the
// record's blocks; a copy never does.
#pragma once

#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

class CNewsItem {
public:
    CNewsItem();
    CNewsItem(const CNewsItem& other);
    CNewsItem& operator=(const CNewsItem& other);
    virtual ~CNewsItem();

    // Frees the blocks and zeroes the record.
    void ClearHeadline();
    // Takes the record and its blocks; the source is zeroed.
    void TakeHeadline(NewsHeadline* pSource);
    // The tag array (GetTagCount entries of 19 bytes) while this item owns it.
    const char* GetTags() const;
    int GetTagCount() const { return m_headline.m_nTagCount; }

    CString GetProvider() const;
    CString GetDate() const;
    int GetSerial() const { return m_headline.m_nSerial; }
    CString GetTitle() const;

    DWORD m_dwDayTag = 0;
    long m_tTime = 0;
    CString m_strKey;
    CString m_strSymbols;
    CString m_strCodes;
    NewsHeadline m_headline;
    BYTE m_nStripe = 1;
};

// The provider code, date and title fields as texts.
CString NewsFieldText(const char* psz, size_t nSize);
