// The colour set as panes and plug-ins reach it; the slot order is fixed.
#pragma once

#include "platform/afx.h"

class IColorSet {
public:
    virtual ~IColorSet() = default;
    virtual COLORREF GetColor(int nIndex) = 0;
    virtual int GetStyle() = 0;
    virtual void LoadSelectSymbolColors(int nCount, COLORREF* pColors, int nGroup) = 0;
    virtual CUIntArray* GetSymbolColors() = 0;
    virtual COLORREF GetListColor(CString strSymbol) = 0;
    virtual BOOL LookupListIndex(int nListID, int* pPosition) = 0;
    virtual CUIntArray* GetFieldColors() = 0;
    virtual void ReloadFieldColors() = 0;
    virtual int GetStyleCursorId() = 0;
    virtual int GetToolCursorBase() = 0;
};
