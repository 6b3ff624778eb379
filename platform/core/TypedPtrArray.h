// CTypedPtrArray: a pointer array (CPtrArray) whose elements are read and
// added as pointers of one type. It owns none of them.
#pragma once

#include "platform/core/PtrArray.h"

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(INT_PTR nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    void SetAt(INT_PTR nIndex, TYPE pElement) { BASE_CLASS::SetAt(nIndex, pElement); }
    INT_PTR Add(TYPE pElement) { return BASE_CLASS::Add(pElement); }
};
