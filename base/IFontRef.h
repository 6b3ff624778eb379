// What panes and plug-ins reach of a shared font, in the order its slots
// keep.
#pragma once

#include "platform/mfc.h"

class IFontRef {
public:
    virtual CFont* GetFont() const = 0;
    virtual CSize CalcTextSizeCached(CDC* pDC, const CString& str) const = 0;
    virtual CSize CalcTextSize(CDC* pDC, const CString& str) const = 0;
    virtual int AddRef() = 0;
    virtual int Release() = 0;
    virtual int GetHeight() const = 0;
    virtual int GetDigitWidth() const = 0;
    virtual int GetWideWidth() const = 0;
    virtual int GetDoubleByteWidth() const = 0;
    virtual int GetRefCount() const = 0;
    virtual HFONT GetHandle() const = 0;
    virtual void SetHeight(int nHeight) = 0;
    virtual void SetDigitWidth(int n) = 0;
    virtual void SetWideWidth(int n) = 0;
    virtual void SetDoubleByteWidth(int n) = 0;
    virtual void SetHandle(HFONT hFont) = 0;
    virtual void SetRefCount(int n) = 0;

protected:
    ~IFontRef() = default;
};
