// ITSPaneView: how the time-and-sales pane drives the one view it shows. The
// pane keeps only this pointer and deletes the view as the kind it made.
#pragma once

#include "platform/mfc.h"

class CListID;
class RUVModeData;

class ITSPaneView {
public:
    // nColumns is the settings' "Column", held between 1 and 5.
    virtual BOOL Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns) = 0;
    // The windows go; the object can be created again.
    virtual BOOL Destroy() = 0;
    virtual BOOL SetData(CListID* pListID, RUVModeData* pData) = 0;
    virtual void OnFontChange() = 0;
    virtual void Reapply() = 0;
    virtual void OnColorSetChange() = 0;
    virtual void Refresh(const CRect& rcClient, const CRect& rcTitle) = 0;
    virtual void Print(CDC* pDC, int nScale) = 0;
    // The pane passes nMode 2.
    virtual void Layout(const CRect& rcClient, const CRect& rcTitle, int nMode) = 0;
    virtual void DrawTitle(CDC* pDC, const CRect& rect, CFont* pFont) = 0;
    virtual void SetMarqueeSpeed(int nSpeed) = 0;
    // The previous value.
    virtual BOOL Freeze(BOOL bFreeze) = 0;
    virtual BOOL Reserved12(int nArg) = 0;
    virtual BOOL Reserved13(int nArg) = 0;
    // The shown symbols, comma-separated; their count.
    virtual int GetSymbolText(CString* pText) = 0;
    // Non-zero lets the pane go on with its own handling.
    virtual LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnMUSNotify(WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~ITSPaneView() = default;
};

// The tick pane family's name for the same interface.
using ITickPaneView = ITSPaneView;
