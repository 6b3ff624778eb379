// The back-and-forward history of a page document: a fixed number of slots
// holding its records from the oldest, and the current one.
#pragma once

#include "platform/afx.h"

#include "pages/PageUrl.h"

#include <vector>

class CNavRecord;
class INavDocument;

// How a back or forward step opens its page in the main window.
#define NAVHISTORY_OPEN_FLAGS 13

class CNavHistory {
public:
    CNavHistory() = default;
    CNavHistory(const CNavHistory&) = delete;
    CNavHistory& operator=(const CNavHistory&) = delete;
    virtual ~CNavHistory();

    BOOL Init(INavDocument* pDoc, int nCapacity, int nMenuLimit);
    void Clear();
    CNavRecord* AddRecord(const CPageUrl& url, const CString& strTitle);
    CNavRecord* GetCurrent() const;
    // The record a step is opening, else the current one.
    CNavRecord* GetActiveRecord() const;
    BOOL RemoveAt(int nIndex);
    BOOL CanStep(int nDelta) const;
    BOOL CanGoBack() const { return CanStep(-1); }
    BOOL CanGoForward() const { return CanStep(1); }
    BOOL Step(int nDelta);
    BOOL GoBack() { return Step(-1); }
    BOOL GoForward() { return Step(1); }
    // Oldest first, at most the menu limit.
    int GetBackList(CPtrArray& out) const;
    int GetForwardList(CPtrArray& out) const;

    BOOL Record(INavDocument* pDoc);
    BOOL UpdateCurrent(INavDocument* pDoc);
    BOOL IsCurrentPage(INavDocument* pDoc) const;
    BOOL IsStepTarget(INavDocument* pDoc) const;
    // Keeps the state of the page the document is leaving in its record.
    BOOL SaveState(INavDocument* pDoc);
    BOOL OpenRecord(CNavRecord* pRecord);

    // Equal without regard to case once the first ";KWHELP" of each is gone.
    static BOOL IsSameUrl(const CPageUrl& a, const CPageUrl& b);
    // The menu text of a record: its title, else its address, "&" shown as such.
    static CString GetMenuText(const CNavRecord* pRecord);

    int GetCurrentIndex() const { return m_nCurrent; }
    int GetCount() const;

private:
    // The document's address, in its help form for a help page.
    static CPageUrl DocumentUrl(INavDocument* pDoc);
    CNavRecord* At(int nIndex) const;
    void DeleteFrom(int nIndex);

    INavDocument* m_pDoc = NULL;
    std::vector<CNavRecord*> m_slots;
    int m_nCurrent = -1;
    int m_nCapacity = 0;
    int m_nMenuLimit = 0;
    int m_nPending = -1;
};
