/*
 * Carries out split, merge and zoom on a page, loads page documents and finds free page names.
 * Split and Merge keep two things paired: the entries of the page layout and the pane windows of
 * the split window, tied by m_pFrameWnd. Split adds its entries first and takes them back when the
 * window refuses, while Merge changes the window first and then removes the entry. Nothing is kept
 * between calls: the caller hands in the objects, and FALSE from a command tells it that no split,
 * merge or zoom took place.
 */
#include "pages/windows/PageViewCommands.h"

#include "base/AppContext.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/PageUrl.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageSplitWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"

// Sent to the one pane left after a merge.
#define WM_PAGE_LAST_PANE 0x60C

namespace {
const UINT kErrBadAddress = 35051;
const UINT kErrBadXml = 35052;
const UINT kErrNoRcPage = 35059;

// The file can be opened for reading; the file's error is set when not.
BOOL CanRead(const CString& strPath)
{
    CFile file;
    CFileException error;
    if (file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error))
        return TRUE;
    muSetErrException(&error);
    return FALSE;
}

BOOL ParseFile(const CString& strPath, CXmlDoc& doc)
{
    if (doc.LoadFile(strPath))
        return TRUE;
    muSetErrCode(kErrBadXml);
    return FALSE;
}

BOOL LoadSystemPage(const CString& strAddress, CXmlDoc& doc)
{
    CPageUrl url;
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL || url.Parse(strAddress) == 0) {
        muSetErrCode(kErrBadAddress);
        return FALSE;
    }
    CMemFile file;
    if (!muRcLoadFile(pApp->GetRcFileName(url.GetPath()), file)) {
        muSetErrCode(kErrNoRcPage);
        return FALSE;
    }
    const UINT nLength = static_cast<UINT>(file.GetLength());
    CString strText;
    file.SeekToBegin();
    file.Read(strText.GetBuffer(static_cast<int>(nLength)), nLength);
    // The length is given because the bytes read from the store carry no terminator of their own
    // to measure by.
    strText.ReleaseBuffer(static_cast<int>(nLength));
    if (doc.LoadString(strText))
        return TRUE;
    muSetErrCode(kErrBadXml);
    return FALSE;
}
}

int CPageViewCommands::SplitKindOf(UINT nID)
{
    switch (nID) {
    case 6109:
        return MUUI_SPLIT_LEFTRIGHT;
    case 6110:
        return MUUI_SPLIT_COLUMNS;
    case 6111:
        return MUUI_SPLIT_TOPBOTTOM;
    case 6112:
        return MUUI_SPLIT_ROWS;
    default:
        return -1;
    }
}

BOOL CPageViewCommands::Split(CPageSet* pSet, CPageLayout* pLayout, CPageSplitWnd* pSplit, CWnd* pActive, int nKind)
{
    if (pSet == NULL || pLayout == NULL || pSplit == NULL || pActive == NULL || pSplit->IsZoomed()
        || pSet->IsLock() || !pSplit->CanSplit(pActive, nKind))
        return FALSE;
    int nNew = CArea::NewPanesOf(nKind);
    if (pSet->CheckPaneItemLimit(nNew + 1))
        return FALSE;
    // New entries go to the end, so the old pane count is the index of the first of them. With 3
    // panes and a split in three, nFirst is 3 and the new entries are 3 and 4.
    int nFirst = pLayout->GetPaneNo();
    for (int i = 0; i < nNew; ++i) {
        if (!pLayout->InsertPane(-1, new CPaneItem)) {
            // Takes back the entries added so far, from the end, so that the layout has its old
            // panes again.
            while (pLayout->GetPaneNo() > nFirst)
                pLayout->RemovePane(pLayout->GetPaneNo() - 1);
            return FALSE;
        }
    }
    pSplit->ClearHistory();
    CPaneLayout* pFirst = pLayout->GetEntry(nFirst);
    // The split window is handed the item arrays of the new entries, which is why the entries have
    // to exist before the window is split.
    BOOL bSplit = nNew == 1 ? pSplit->Split(pActive, nKind, pFirst->m_pItems)
                            : pSplit->Split3(pActive, nKind, pFirst->m_pItems, pLayout->GetEntry(nFirst + 1)->m_pItems);
    if (!bSplit) {
        while (pLayout->GetPaneNo() > nFirst)
            pLayout->RemovePane(pLayout->GetPaneNo() - 1);
        return FALSE;
    }
    // Entry i is tied to pane i of the split window, so this relies on both holding their panes in
    // the same order. Merge later finds its entries by this pointer.
    for (int i = nFirst; i < pLayout->GetPaneNo(); ++i)
        pLayout->GetEntry(i)->m_pFrameWnd = pSplit->GetPane(i);
    return TRUE;
}

BOOL CPageViewCommands::Merge(CPageSet* pSet, CPageLayout* pLayout, CPageSplitWnd* pSplit, CWnd* pActive)
{
    if (pSet == NULL || pLayout == NULL || pSplit == NULL || pActive == NULL || pSplit->IsZoomed() || pSet->IsLock())
        return FALSE;
    CPaneLayout* pEntry = pLayout->FindEntryByFrame(pActive);
    CPaneItem* pItem = pEntry != NULL ? pEntry->GetActiveItem() : NULL;
    // A pane of mode 0 is merged away without a question; for any other mode the user can still
    // stop here with nothing changed.
    if (pItem != NULL && pItem->GetMode() != 0
        && ShowMessageID(pActive, 47080, MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
        return FALSE;
    // Tries the merge kinds in the order of their values, which have to be consecutive. Running
    // past MUUI_MERGE_BELOW means that no neighbour can take the pane.
    int nKind = MUUI_MERGE_LEFT;
    while (nKind <= MUUI_MERGE_BELOW && !pSplit->CanMergedBy(pActive, nKind))
        ++nKind;
    if (nKind > MUUI_MERGE_BELOW)
        return FALSE;
    // The neighbour is looked up before the merge, while the active pane still has an index to
    // search from.
    int nIndex = pSplit->GetPaneIndex(pActive);
    int nNeighbour = pSplit->GetArea().FindMergeNeighbour(nIndex, nKind);
    CWnd* pNeighbour = pSplit->GetPane(nNeighbour);
    // The pane list is about to lose a pane: no recorded layout fits it.
    pSplit->ClearHistory();
    if (!pSplit->MergedBy(pActive, nKind))
        return FALSE;
    for (int i = 0; i < pLayout->GetPaneNo(); ++i) {
        if (pLayout->GetEntry(i)->m_pFrameWnd == pActive) {
            pLayout->RemovePane(i);
            break;
        }
    }
    // The neighbour's index is searched for after the removal, since that moves later entries
    // down: with entry 1 removed, a neighbour that was entry 2 is now entry 1.
    CPaneLayout* pTaker = pLayout->FindEntryByFrame(pNeighbour);
    for (int i = 0; pTaker != NULL && i < pLayout->GetPaneNo(); ++i) {
        if (pLayout->GetEntry(i) == pTaker)
            pLayout->SetActive(i);
    }
    if (pSplit->GetPaneCount() == 1 && pNeighbour != NULL)
        pNeighbour->SendMessage(WM_PAGE_LAST_PANE);
    return TRUE;
}

BOOL CPageViewCommands::CanZoom(const CPageLayout* pLayout, const CPageSplitWnd* pSplit)
{
    return pLayout != NULL && pSplit != NULL && pLayout->GetName().Find("Warrant") < 0 && !pSplit->IsZoomed()
        && pLayout->GetPaneNo() >= 2;
}

BOOL CPageViewCommands::Zoom(CPageLayout* pLayout, CPageSplitWnd* pSplit, CWnd* pActive, BOOL bZoom)
{
    if (bZoom) {
        if (pActive == NULL || !CanZoom(pLayout, pSplit))
            return FALSE;
        pLayout->SetZoom(1);
        pSplit->Zoom(pActive, TRUE);
        return TRUE;
    }
    if (pLayout == NULL || pSplit == NULL || !pSplit->IsZoomed())
        return FALSE;
    pLayout->SetZoom(0);
    pSplit->Zoom(NULL, FALSE);
    // The split window has not changed its own size, so Windows sends no WM_SIZE; this one makes
    // it handle its size again after the zoom ends.
    CRect client;
    pSplit->GetClientRect(&client);
    pSplit->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    return TRUE;
}

BOOL CPageViewCommands::LoadPageFile(const CString& strPath, CXmlDoc& doc)
{
    if (!CanRead(strPath)) {
        muSetErrCode(kErrBadXml);
        return FALSE;
    }
    if (strPath.Find(".mul") < 0)
        return ParseFile(strPath, doc);
    CXmlDoc link;
    if (!ParseFile(strPath, link))
        return FALSE;
    const CString strAddress = link.GetRoot().child("Param").attribute("Url").value();
    if (strAddress.Find("page://[ZUL.RCFILE]") >= 0)
        return LoadSystemPage(strAddress, doc);
    IAppContext* pApp = GetAppContext();
    CString strFile = pApp != NULL ? pApp->ExpandMacros(strAddress) : strAddress;
    if (strFile.Left(7) == "page://")
        strFile = strFile.Mid(7);
    return CanRead(strFile) && ParseFile(strFile, doc);
}

CString CPageViewCommands::MakeUniquePageName(const CString& strName, const CPageSet* pSet)
{
    CString strOut = strName;
    // The number is put on strName and not on the last try, so numbers do not pile up: with "A"
    // and "A(1)" taken the result is "A(2)". Without a page set the name comes back as it is.
    for (int n = 1; pSet != NULL && pSet->HasPageNamed(strOut); ++n)
        strOut.Format("%s(%d)", static_cast<LPCTSTR>(strName), n);
    return strOut;
}
