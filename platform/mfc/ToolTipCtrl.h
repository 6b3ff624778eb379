// CToolTipCtrl: the "tooltips_class32" control, a popup owned by its parent.
#pragma once

#include "platform/controls/ToolTipControl.h"
#include "platform/mfc/Wnd.h"

// A tool's info with room for its text.
class CToolInfo : public TOOLINFO {
public:
    TCHAR szText[256];
};

class CToolTipCtrl : public CWnd {
    DECLARE_DYNCREATE(CToolTipCtrl)
public:
    CToolTipCtrl() = default;

    // Always a popup, whatever dwStyle says.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwStyle = 0, DWORD dwStyleEx = 0);

    // A tool is a window (nIDTool 0: pWnd itself, known to its parent by its
    // handle) or an area of pWnd known by nIDTool. The text is copied;
    // LPSTR_TEXTCALLBACK asks by TTN_NEEDTEXT the parent, or pWnd for an area.
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    int GetToolCount() const;
    BOOL GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    void SetToolInfo(LPTOOLINFO lpToolInfo);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const;
    BOOL GetCurrentTool(LPTOOLINFO lpToolInfo) const;

    // The mouse messages of the tools' windows, for tools that are not subclassed.
    void RelayEvent(LPMSG lpMsg);
    void Activate(BOOL bActivate);
    void Pop();
    void Popup();
    void Update();

    // TTDT_INITIAL, TTDT_AUTOPOP, TTDT_RESHOW in milliseconds; the one-value
    // form sets the three from the initial delay.
    void SetDelayTime(UINT nDelay);
    void SetDelayTime(DWORD dwDuration, int iTime);
    int GetDelayTime(DWORD dwDuration) const;
    // A width from 0 wraps the text to it and breaks it at "\n"; -1 keeps one line.
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
    void SetMargin(LPRECT lprc);
    void GetMargin(LPRECT lprc) const;
    void SetTipBkColor(COLORREF clr);
    COLORREF GetTipBkColor() const;
    void SetTipTextColor(COLORREF clr);
    COLORREF GetTipTextColor() const;

private:
    void FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};
