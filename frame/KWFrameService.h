// A main window's service to plug-ins: its colour set's colours and the
// listeners told when the user picks another colour set. A table of virtual
// operations in a fixed slot order, since its callers are built apart.
#pragma once

#include "platform/afx.h"

class IKWFrameListener {
public:
    virtual void OnColorSetChanged() = 0;

protected:
    ~IKWFrameListener() = default;
};

class IKWFrameService {
public:
    virtual int GetColorStyle() = 0;
    virtual COLORREF GetColor(int nIndex) = 0;
    // 255 with a colour set, else 0.
    virtual int GetColorAlpha(int) = 0;
    virtual COLORREF GetSymbolColor(const CString& strSymbol) = 0;
    // nIndex 0 to 618 of style 0 to 5, or of the current set for style -1.
    virtual COLORREF GetStyleColor(int nIndex, int nStyle) = 0;
    virtual int GetColorAlpha2(int nArg, int) = 0;
    // Style -1: the current set.
    virtual COLORREF GetSymbolColorInStyle(const CString& strSymbol, int nStyle) = 0;
    // false for NULL or a listener already there.
    virtual bool AddListener(IKWFrameListener* pListener) = 0;
    // false for NULL; the first occurrence goes.
    virtual bool RemoveListener(IKWFrameListener* pListener) = 0;
    virtual ~IKWFrameService() = default;
};
