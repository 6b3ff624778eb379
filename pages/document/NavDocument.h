// What the navigation history asks of its page document and, through it, of
// the document's content window and main window.
#pragma once

#include "platform/afx.h"

#include "pages/PageUrl.h"

class INavDocument {
public:
    virtual CPageUrl GetPageUrl() const = 0;
    virtual void SetPageUrl(const CPageUrl& url) = 0;
    virtual CString GetDocumentTitle() const = 0;
    virtual void SetDocumentTitle(LPCTSTR pszTitle) = 0;
    virtual BOOL IsHelpPage() const = 0;
    // The document type of a module address (16 is a symbol-following one).
    virtual int GetDocType() const = 0;
    virtual int GetModifiedLevel() const = 0;
    // Level 0 clears the document's level; another level raises it to that
    // unless bForce sets it as it is.
    virtual void SetModifiedLevel(int nLevel, BOOL bUpdateFrames, BOOL bForce) = 0;
    // Saves the document's pages under that name without renaming it.
    virtual BOOL SaveCopyAs(LPCTSTR pszName) = 0;
    // Refreshes the current history record from the address and title.
    virtual BOOL AddToHistory() = 0;

    // The state text of a module content window that keeps one.
    virtual BOOL GetContentStateText(CString& strState) = 0;
    // A rate module content window's active symbol: -1 when the content
    // window is no such window, else whether it answered.
    virtual int GetContentRateSymbol(CString& strSymbolID) = 0;
    // The active symbol of a content window that follows the active symbol.
    virtual BOOL GetFollowedSymbol(CString& strSymbolID) = 0;

    // The main window of the document: its active page document, and an
    // address opened there (OpenPageDocument), the document that shows it.
    virtual INavDocument* GetActivePageDocument() = 0;
    virtual INavDocument* OpenPageDocument(LPCTSTR pszUrl, int nFlags) = 0;

protected:
    virtual ~INavDocument() = default;
};
