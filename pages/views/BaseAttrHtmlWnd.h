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
    // The empty page first, then the symbol's body when there is one.
    virtual void RefreshPage();
    // The colour set's style sheet at the font size, one step smaller and
    // one larger; FALSE without a colour set.
    virtual BOOL GetStyleText(CString* pStyle);
    // The data block's body, or the notice for a symbol whose type the login
    // does not grant the attribute kind (then FALSE); FALSE without data.
    virtual BOOL GetBodyText(CString* pBody);
    // The key lets the data block go.
    virtual void ReleaseData();

    // The control set up again (no focus, keys or menu; its scroll bars in
    // the colour set's style), then the page.
    BOOL ApplySettings();
    // The page again, repainted.
    void RebuildPage();
    // The scroll bars and the page in the new colours.
    void OnColorSetChange();
    // FALSE, with the notice body in *pNotice, for a symbol whose type the
    // login does not grant the attribute kind.
    BOOL CheckSymbolSupported(CString* pNotice);
    void ClearPage();
    void OnKeyDown(UINT nKey);
    void PrintTo(CDC* pDC, int nScale);

    // The page of a body under the style text.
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
