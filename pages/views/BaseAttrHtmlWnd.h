// The lower part of the attribute view: the symbol's attribute text, an
// HTML body the quote data keeps in a data block of the symbol's key, in a
// browser control that takes neither clicks nor keys of its own. Symbols
// whose type the login does not grant the attribute kind show a notice.
#pragma once

#include "pages/views/BaseAttrMUHtmlCtrl.h"
#include "platform/mfc.h"

class CStockKey;

#define BASEATTRHTML_CTRL_ID 1

class CBaseAttrHtmlWnd : public CWnd {
    DECLARE_DYNCREATE(CBaseAttrHtmlWnd)
public:
    static const int kAttrBlock = 15;
    static const int kAttrKind = 27;

    CBaseAttrHtmlWnd() = default;

    virtual CStockKey* GetStockKey();
    virtual int GetFontSize();

    BOOL ApplySettings();
    void Rebuild();
    void Refresh();
    // FALSE for a symbol not entitled (the body then holds the notice) or
    // without data.
    BOOL GetAttrBody(CString& strBody);
    void ClearPage();
    void OnKeyDown(UINT nKey);
    void PrintTo(CDC* pDC, int nScale);

    // The page of a body under the colour set's style sheet at the font
    // size, one step smaller and one larger.
    CString MakePage(const CString& strBody);
    // Whether the login's data kinds, "1,2,27", hold the attribute kind as a
    // whole number.
    static BOOL IsEntitled(const CString& strKinds);

    int GetDataBlock() const { return m_nDataBlock; }
    CBaseAttrMUHtmlCtrl& GetHtmlCtrl() { return m_ctrl; }
    // The body last shown.
    const CString& GetShownBody() const { return m_strShownBody; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    void ShowBody(const CString& strBody);
    int ScrollStyle();

    CBaseAttrMUHtmlCtrl m_ctrl;
    int m_nDataBlock = kAttrBlock;
    CString m_strShownBody;
};
