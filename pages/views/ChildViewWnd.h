// The content window of a page view: the one child that fills a view and
// shows the document's address.
#pragma once

#include "platform/mfc.h"

class CChildViewWnd : public CWnd {
    DECLARE_DYNCREATE(CChildViewWnd)
public:
    CChildViewWnd() = default;

    // After the window exists: the view's document is ready.
    virtual void InitialUpdate() {}
    // The symbol the content works on and its text; empty when it has none.
    virtual CString GetActiveSymbolID() const { return CString(); }
    virtual CString GetActiveSymbolText() const { return CString(); }
    // A command text typed in the main window (a page code): TRUE when the
    // content took it.
    virtual BOOL ExecuteCommandText(CString*) { return FALSE; }
    // Whether the user typing into the content goes to the symbol box.
    virtual BOOL AcceptsTypedText() const { return FALSE; }

protected:
    // Content windows are made by class and go with their windows.
    void PostNcDestroy() override { delete this; }
};
