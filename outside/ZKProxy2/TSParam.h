// ITSParam: the parameters of a named query, texts and integers by index.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/String.h"

class ITSParam : public ITSUnknown {
public:
    // Resizes to nCount empty texts kept from the front.
    virtual BOOL SetCount(int nCount) = 0;
    virtual int GetCount() = 0;
    // FALSE for an index outside the count.
    virtual BOOL SetString(int nIndex, LPCTSTR lpszText) = 0;
    virtual BOOL SetInt(int nIndex, int nValue) = 0;
    virtual CString GetString(int nIndex) = 0;

protected:
    ~ITSParam() = default;
};
