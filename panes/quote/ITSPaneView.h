// ITSPaneView: how the time-and-sales pane drives the one view it shows. The
// pane keeps only this pointer and deletes the view through its own class.
#pragma once

#include "platform/mfc.h"

class CListID;
class RUVModeData;

class ITSPaneView {
public:
    // nColumns is the settings' "Column", held between 1 and 5.
    virtual BOOL Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns) = 0;
    // Before the pane deletes the view.
    virtual BOOL Close() = 0;
    virtual BOOL ApplySettings(CListID* pListID, RUVModeData* pData) = 0;
    virtual void UpdateAppearance() = 0;
    virtual void OnFontChange() = 0;
    virtual void OnColorSetChange() = 0;
    virtual void OnRefresh(WPARAM wParam, LPARAM lParam) = 0;
    virtual void Print(CDC* pDC, int nScale) = 0;
    virtual void MoveView(const CRect& rcClient, const CRect& rcTitle, UINT nFlags) = 0;
    virtual void DrawTitle(CDC* pDC, const CRect& rect, CFont* pFont) = 0;
    virtual void SetMarqueeData(int nLevel) = 0;
    // The previous value.
    virtual BOOL SetRebuilding(BOOL bRebuilding) = 0;
    virtual BOOL Reserved12(int nArg) = 0;
    virtual BOOL Reserved13(int nArg) = 0;
    // The shown symbols, comma-separated; their count.
    virtual int GetSymbolsText(CString& strText) = 0;
    virtual LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnLoginMessage(WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~ITSPaneView() = default;
};
