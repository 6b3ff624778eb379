// The content window of a page view: the one child that fills a view and
// shows the document's address. The view talks to it only through these
// virtual operations.
#pragma once

#include "platform/mfc.h"

class CmuDoc;

// Bytes of typed text handed to the symbol box at once.
#define CHILDVIEW_MAX_TYPED 32

class CChildViewWnd : public CWnd {
    DECLARE_DYNCREATE(CChildViewWnd)
public:
    CChildViewWnd() = default;

    // After the window exists: the view's document is ready.
    virtual void InitialUpdate() {}
    virtual void Print(CDC*, int, int, CPrintInfo*) {}
    virtual void BeginPrinting(CDC*, CPrintInfo*) {}
    virtual void EndPrinting() {}
    // TRUE when the key was used.
    virtual BOOL HandleKey(UINT) { return FALSE; }
    virtual BOOL BroadcastToPanes(int) { return FALSE; }
    virtual void OnShowView(BOOL) {}
    // A command text typed in the main window (a page code): TRUE when the
    // content took it.
    virtual BOOL ExecuteCommandText(CString*) { return FALSE; }
    // The symbol the content works on and its list text; FALSE and empty
    // when it has none.
    virtual BOOL GetActiveSymbolID(CString* pID);
    virtual BOOL GetActiveSymbolText(CString* pText);
    // A module window's view state, kept in the history when the slot
    // leaves it; FALSE for windows that keep none.
    virtual BOOL GetStateText(CString*) { return FALSE; }
    // Whether the content follows the main window's active symbol.
    virtual BOOL IsFollowingSymbol() const { return FALSE; }
    // Whether text typed into the content goes to the symbol box.
    virtual BOOL AcceptSymbolInput() { return TRUE; }
    // Whether a module's content takes a symbol chosen in the symbol box
    // (sent to it as 0x601); a page's panes answer for a page.
    virtual BOOL TakesTypedSymbol(const CString&) { return FALSE; }
    virtual BOOL OnDocumentClose() { return TRUE; }
    virtual BOOL OnToolCommand(UINT) { return FALSE; }
    virtual BOOL OnHotKey(UINT nKey) { return HandleDefaultHotKey(nKey); }
    // The function keys every content window shares: TRUE for a mapped key.
    virtual BOOL HandleDefaultHotKey(UINT nKey);
    virtual void PostCommand(UINT nID) { PostMessage(WM_COMMAND, nID, 0); }

    CmuDoc* GetDocument() const;
    BOOL IsInActiveFrame() const;
    static void ShowAndMove(CWnd* pWnd, int x, int y, int cx, int cy);
    static CRect GetInnerRect(int cx, int cy) { return CRect(0, 0, cx, cy); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Where the typed text of a WM_CHAR goes; the symbol box of the main
    // window unless a caller says otherwise.
    virtual BOOL HandTypedText(const CString& strText);

    BOOL IsDeferredUpdate() const { return m_bDeferredUpdate; }
    void SetDeferredUpdate(BOOL bDeferred) { m_bDeferredUpdate = bDeferred; }
    // The header's line in rc: the title at the left, cut short before the
    // page text at the right (ChildViewPrint.cpp).
    static void DrawHeaderLine(CDC* pDC, CRect rc, const CString& strTitle, const CString& strPages);

protected:
    // A printed page's header (the main window's title, the page of pages)
    // and footer (the time) around content of w by h (ChildViewPrint.cpp).
    void PrintHeaderFooter(CDC* pDC, int w, int h, CPrintInfo* pInfo);
    // The user's key or right click stops the main window's page rotation;
    // F6 does not.
    void StopPageRotationOn(const MSG* pMsg);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Content windows are made by class and go with their windows.
    void PostNcDestroy() override { delete this; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()


    BOOL m_bDeferredUpdate = FALSE;

private:
    // The typed character and the ones queued behind it, as whole UTF-8
    // characters of at most CHILDVIEW_MAX_TYPED bytes.
    CString CollectTypedText(const MSG* pMsg);
};
