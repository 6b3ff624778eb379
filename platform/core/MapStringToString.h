// CMapStringToString: CString values by CString key, in MFC's iteration order.
#pragma once

#include "platform/core/Map.h"

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
public:
    using CMap<CString, LPCTSTR, CString, LPCTSTR>::CMap;
};
