// The parameter memory of a chart's settings: per indicator id the last
// parameters, text and option, falling back to the shared default table.
#pragma once

#include "charts/IndicatorParamEntry.h"

#include <map>

class CIndicatorInfoMap {
public:
    CIndicatorInfoMap();
    CIndicatorInfoMap(const CIndicatorInfoMap& other);
    CIndicatorInfoMap& operator=(const CIndicatorInfoMap& other);
    ~CIndicatorInfoMap();
    void Swap(CIndicatorInfoMap& other);

    void SetAt(UINT nID, int p0, int p1, int p2, const CString& strText, int nOption);
    void SetAt4(UINT nID, int p0, int p1, int p2, int p3, const CString& strText, int nOption);
    // The stored entry, else the defaults; FALSE leaves the outputs untouched.
    BOOL Lookup(UINT nID, int* p0, int* p1, int* p2, CString* pText, int* pOption) const;
    static BOOL GetDefaultIndicatorParams(UINT nID, int* p0, int* p1, int* p2, CString* pText, int* pOption);

private:
    void Store(UINT nID, const int* pParams, int nCount, const CString& strText, int nOption);

    std::map<UINT, IndicatorParamEntry> m_entries;
};
