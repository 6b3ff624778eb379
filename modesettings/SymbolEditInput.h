// What the settings pages' symbol edits share: whether an edit that lost the
// focus resolves its text now, and the name a page shows for a symbol list.
#pragma once

#include "platform/mfc.h"

#include <functional>

// Not while the page is resolving (a search it opened took the focus), not
// when no window took the focus, and not when the focus went to the sheet's
// Cancel, so that Cancel works over a text that resolves to nothing.
BOOL ResolvesOnFocusLoss(const CWnd* pPage, BOOL bBusy);

// A page's symbol edit: what its text resolves through, the busy flag held
// meanwhile, Enter and the focus loss resolving it, Alt+X the search.
class CSymbolEditInput {
public:
    using Resolver = std::function<BOOL(const CString&)>;

    explicit CSymbolEditInput(int nEditID) : m_nEditID(nEditID) {}

    void Attach(CWnd* pPage, Resolver resolve);
    BOOL IsBusy() const { return m_bBusy; }
    void SetBusy(BOOL bBusy) { m_bBusy = bBusy; }
    CString GetText() const;
    // The edit's text resolved while busy; on failure the focus goes back.
    BOOL ResolveText();
    // An empty edit is left empty; a failed text keeps the focus.
    void OnKillFocus();
    // Enter in the edit resolves it; Alt+X runs SEARCH while the search
    // button nSearchID is enabled. TRUE when the key was taken.
    BOOL PreTranslate(const MSG* pMsg, int nSearchID, const std::function<void()>& search);

private:
    void FocusEdit();

    int m_nEditID;
    CWnd* m_pPage = NULL;
    Resolver m_resolve;
    BOOL m_bBusy = FALSE;
};

class CListID;
class CModeData;
class CMUIconButton;
class CToolTipCtrl;

// A page's symbol search button: its tip, its bitmap of two 16-by-16
// images, semi-flat; the tip control is created here.
void InitSymbolSearchButton(CWnd* pPage, CToolTipCtrl& tip, CMUIconButton& button);

// The list chooser over list 1 of pData, nKind telling the chooser which
// lists to offer; on a choice the settings take it and nType and strID say
// which it is.
BOOL ChooseModeList(CWnd* pPage, CModeData* pData, int nKind, int& nType, CString& strID);

// The list chooser over a page's own list identifier, which takes the
// choice; FALSE when cancelled. nKind as for ChooseModeList.
BOOL ChoosePageList(CWnd* pPage, CListID& listID, int nKind = 0);

// The name of list nType/strID: a watch list (type 1 or 6) or a group (2 or
// 3); any other type names the default list. FALSE when the shown name
// should stay: a group that is gone, or an unknown watch list unless
// bDefaultForUnknown, which names the default list then.
BOOL GetListShownName(int nType, const CString& strID, BOOL bDefaultForUnknown, CString& strName);
// The name of the watch list a pane rotates through: a watch list (type 1 or
// 6) or a group (2); empty for any other type.
CString GetWatchListName(int nType, const CString& strID);
// String 44001, with the default list's name in brackets when it has one.
CString GetDefaultListCaption();
// The name the news and performance pages show for list nType/strID: a
// watch list's (type 1 or 6) or a group's (2), else the settings' own list
// in its text form without its type; empty when the look-up fails.
CString GetListIDName(int nType, const CString& strID, const CListID* pSettingsList);
// The symbol-list manager's default list's name; empty without one.
CString GetDefaultListName();
