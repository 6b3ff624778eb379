// Every headline the cage received, newest first (timestamp, then provider
// code, then serial, all descending); no two share timestamp, provider and
// serial. Neighbouring items alternate their stripes.
#pragma once

#include "panes/news/NewsItem.h"

#include <vector>

class CNewsHeadlineStore {
public:
    CNewsHeadlineStore() = default;
    CNewsHeadlineStore(const CNewsHeadlineStore&) = delete;
    CNewsHeadlineStore& operator=(const CNewsHeadlineStore&) = delete;
    virtual ~CNewsHeadlineStore();

    // Takes the record's blocks when it is stored; an equal headline's item
    // takes the new content in place and keeps its stripe.
    void AddHeadline(DWORD dwDayTag, long tTime, const CString& strKey, NewsHeadline* p);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CNewsItem* GetAt(int i) const;
    void RemoveProvider(LPCSTR pszCode);
    void RemoveAll();

private:
    std::vector<CNewsItem*> m_items;
};

// -1, 0 or 1 as item a sorts before, with or after the headline of b's
// timestamp, provider code and serial (newest first).
int CompareNewsOrder(long tA, const char* pszProviderA, int nSerialA, long tB, const char* pszProviderB, int nSerialB);
