// The page view's split, merge and zoom commands over the split window of
// its current page and that page's layout. The page view raises the
// document's modified level when they report a change.
#pragma once

#include "platform/mfc.h"

class CPageSet;
class CPageLayout;
class CPageSplitWnd;
class CXmlDoc;

#define PAGEVIEW_SPLIT_FIRST 6109
#define PAGEVIEW_SPLIT_LAST 6112

class CPageViewCommands {
public:
    // The split kind of commands 6109 to 6112; -1 for any other.
    static int SplitKindOf(UINT nID);
    // The active frame split in two or three, each new pane with a new
    // layout entry of one new item.
    static BOOL Split(CPageSet* pSet, CPageLayout* pLayout, CPageSplitWnd* pSplit, CWnd* pActive, int nKind);
    // The active frame taken over by its neighbour of the first kind that
    // can; its layout entry goes and the neighbour becomes the active pane.
    static BOOL Merge(CPageSet* pSet, CPageLayout* pLayout, CPageSplitWnd* pSplit, CWnd* pActive);
    static BOOL CanZoom(const CPageLayout* pLayout, const CPageSplitWnd* pSplit);
    static BOOL Zoom(CPageLayout* pLayout, CPageSplitWnd* pSplit, CWnd* pActive, BOOL bZoom);
    // The page document of a page file, or of the page a link file (".mul")
    // names: a system page from the store, else a file. FALSE with the error
    // set when it cannot be read.
    static BOOL LoadPageFile(const CString& strPath, CXmlDoc& doc);
    // strName, or strName with "(1)", "(2)", ... until no page of the set
    // has it.
    static CString MakeUniquePageName(const CString& strName, const CPageSet* pSet);
};
