// The parameter memory of a chart's settings: per indicator id the last
// parameters, text and option, falling back to the shared default table.
#pragma once

#include "charts/IndicatorParamEntry.h"

#include <map>

class CIndicatorInfoMap {
public:
    // Answers the first code of a stock-information list. The calculations
    // cannot reach the quote hub, so the program hands them this.
    using FirstInfoCodeSource = CString (*)(int nList);

    CIndicatorInfoMap();
    CIndicatorInfoMap(const CIndicatorInfoMap& other);
    CIndicatorInfoMap& operator=(const CIndicatorInfoMap& other);
    ~CIndicatorInfoMap();
    void Swap(CIndicatorInfoMap& other);

    void SetAt(UINT nID, int p0, int p1, int p2, const CString& strText, int nOption);
    void SetAt4(UINT nID, int p0, int p1, int p2, int p3, const CString& strText, int nOption);
    // The stored entry, else the defaults; FALSE leaves the outputs untouched.
    BOOL Lookup(UINT nID, int* p0, int* p1, int* p2, CString* pText, int* pOption) const;
    // An information indicator's default text is the first code of its
    // list, or empty while no source is set.
    static BOOL GetDefaultIndicatorParams(UINT nID, int* p0, int* p1, int* p2, CString* pText, int* pOption);
    // NULL takes the source away.
    static void SetFirstInfoCodeSource(FirstInfoCodeSource pfnSource);
    // The stock-information list an indicator names a code of; 0 for none.
    static int GetInfoListOf(UINT nID);

private:
    void Store(UINT nID, const int* pParams, int nCount, const CString& strText, int nOption);

    std::map<UINT, IndicatorParamEntry> m_entries;
};
