// The creation record of an indicator: the id that selects its class, the
// chart symbol's type, a name text and the parameters.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/String.h"

class CTAIndicatorInfo {
public:
    CTAIndicatorInfo();
    CTAIndicatorInfo(UINT nID, int nSymbolType, const CString& strName, const CArray<int, int>& arParam);
    CTAIndicatorInfo(const CTAIndicatorInfo& other);
    CTAIndicatorInfo& operator=(const CTAIndicatorInfo& other);
    virtual ~CTAIndicatorInfo();
    void Swap(CTAIndicatorInfo& other);

    UINT m_nID;
    int m_nSymbolType;
    CString m_strName;
    CArray<int, int> m_arParam;
};
