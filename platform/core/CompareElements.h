// CompareElements: how the lists and maps decide that two elements are equal,
// as MFC's template; callers may specialise it for their own types.
#pragma once

#include "platform/core/Types.h"

#include <cstring>

template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

// Character pointers compare by the text they point at.
template <>
inline BOOL AFXAPI CompareElements<LPCTSTR, LPCTSTR>(const LPCTSTR* pElement1, const LPCTSTR* pElement2)
{
    if (*pElement1 == NULL || *pElement2 == NULL)
        return *pElement1 == *pElement2;
    return std::strcmp(*pElement1, *pElement2) == 0;
}
