/*
 * Keeps the visited pages in a row of slots and reopens them on a back or forward step. New pages
 * come in through Record, which adds a record behind the current one and drops what lay ahead. A
 * step marks its target as pending, opens it through the document and moves the current index only
 * when that succeeds. The document reports its own opens back to Record and UpdateCurrent, and the
 * pending index lets them tell a step from a new visit. SaveState must run while the page being
 * left is still loaded, since it reads that page's state from the document.
 */
#include "pages/document/NavHistory.h"

#include "base/AppPaths.h"
#include "pages/document/NavDocument.h"
#include "pages/document/NavRecord.h"

#include <new>

namespace {

const char kHelpMark[] = ";KWHELP";

CString WithoutHelpMark(const CString& strUrl)
{
    CString strText = strUrl;
    int nAt = strText.Find(kHelpMark);
    if (nAt >= 0)
        strText = strText.Left(nAt) + strText.Mid(nAt + static_cast<int>(sizeof(kHelpMark)) - 1);
    return strText;
}

} // namespace

CNavHistory::~CNavHistory()
{
    Clear();
}

BOOL CNavHistory::Init(INavDocument* pDoc, int nCapacity, int nMenuLimit)
{
    m_pDoc = pDoc;
    if (nCapacity <= 0)
        return FALSE;
    Clear();
    try {
        // All slots are allocated here, and the vector keeps this size from then on: each erase
        // elsewhere is paired with a push_back of an empty slot.
        m_slots.assign(static_cast<size_t>(nCapacity), nullptr);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    m_nCapacity = nCapacity;
    m_nMenuLimit = nMenuLimit;
    m_nCurrent = -1;
    m_nPending = -1;
    return TRUE;
}

// Frees the records from nIndex to the end but keeps the slots. An index equal to the slot count
// does nothing, which AddRecord relies on when the history is full.
void CNavHistory::DeleteFrom(int nIndex)
{
    for (size_t i = static_cast<size_t>(nIndex); i < m_slots.size(); i++) {
        delete m_slots[i];
        m_slots[i] = nullptr;
    }
}

void CNavHistory::Clear()
{
    DeleteFrom(0);
    m_nCurrent = -1;
}

// The one bounds-checked access: an index out of range and an empty slot both give NULL, so
// callers may pass -1 or one past the end.
CNavRecord* CNavHistory::At(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_slots.size()))
        return NULL;
    return m_slots[static_cast<size_t>(nIndex)];
}

int CNavHistory::GetCount() const
{
    // Records lie without gaps from slot 0, so the first empty slot ends the count.
    int nCount = 0;
    while (At(nCount) != NULL)
        nCount++;
    return nCount;
}

CNavRecord* CNavHistory::AddRecord(const CPageUrl& url, const CString& strTitle)
{
    if (m_slots.empty())
        return NULL;
    CNavRecord* pRecord = new (std::nothrow) CNavRecord(url, strTitle);
    if (pRecord == NULL)
        return NULL;
    int nIndex = m_nCurrent + 1;
    // A new visit makes the pages ahead unreachable, so they are deleted before the slot is
    // filled.
    DeleteFrom(nIndex);
    // A full history drops its oldest record. With 100 slots and the current index at 99, nIndex
    // is 100; the front record goes, the rest move down one, and the new record lands in slot 99.
    if (nIndex >= m_nCapacity) {
        delete m_slots.front();
        m_slots.erase(m_slots.begin());
        m_slots.push_back(nullptr);
        nIndex = m_nCapacity - 1;
    }
    m_slots[static_cast<size_t>(nIndex)] = pRecord;
    m_nCurrent = nIndex;
    return pRecord;
}

CNavRecord* CNavHistory::GetCurrent() const
{
    return At(m_nCurrent);
}

// Differs from GetCurrent only while Step is opening its target, when the current index still
// names the page being left.
CNavRecord* CNavHistory::GetActiveRecord() const
{
    return At(m_nPending != -1 ? m_nPending : m_nCurrent);
}

BOOL CNavHistory::RemoveAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_slots.size()))
        return FALSE;
    delete m_slots[static_cast<size_t>(nIndex)];
    m_slots.erase(m_slots.begin() + nIndex);
    m_slots.push_back(nullptr);
    // Keeps the index on the same record when something before it goes: with 3 current, removing
    // slot 1 makes it 2. Removing the current record itself moves the index to the one before, or
    // to -1 from slot 0.
    if (m_nCurrent >= nIndex)
        m_nCurrent--;
    return TRUE;
}

BOOL CNavHistory::CanStep(int nDelta) const
{
    return GetCurrent() != NULL && At(m_nCurrent + nDelta) != NULL;
}

BOOL CNavHistory::Step(int nDelta)
{
    if (!CanStep(nDelta))
        return FALSE;
    int nTarget = m_nCurrent + nDelta;
    // Must be set before the open, because the document calls Record while opening. Without it
    // AddRecord would cut off the records ahead, and on a forward step delete the very record
    // being opened.
    m_nPending = nTarget;
    BOOL bOpened = OpenRecord(At(nTarget));
    m_nPending = -1;
    if (bOpened) {
        m_nCurrent = nTarget;
        return TRUE;
    }
    // A page that no longer opens leaves the history, and the current page stays current. Going
    // back from 3 to a broken 2 removes slot 2 and moves the index to 2, where the old record 3
    // now lies.
    RemoveAt(nTarget);
    return FALSE;
}

int CNavHistory::GetBackList(CPtrArray& out) const
{
    out.RemoveAll();
    if (GetCurrent() == NULL)
        return 0;
    // Walks from the nearest page backwards so that the limit drops the oldest ones; inserting at
    // the front restores their order. The array borrows the records, which stay owned by the
    // history.
    for (int i = m_nCurrent - 1; i >= 0 && out.GetSize() < m_nMenuLimit && At(i) != NULL; i--)
        out.InsertAt(0, At(i));
    return static_cast<int>(out.GetSize());
}

int CNavHistory::GetForwardList(CPtrArray& out) const
{
    out.RemoveAll();
    if (GetCurrent() == NULL)
        return 0;
    for (int i = m_nCurrent + 1; out.GetSize() < m_nMenuLimit && At(i) != NULL; i++)
        out.Add(At(i));
    return static_cast<int>(out.GetSize());
}

CString CNavHistory::GetMenuText(const CNavRecord* pRecord)
{
    CString strText = pRecord->GetTitle();
    if (strText.IsEmpty())
        strText = pRecord->GetUrl().GetUrl();
    // A menu takes a single "&" as the mark of a shortcut letter, so "R&D" has to be passed as
    // "R&&D".
    strText.Replace("&", "&&");
    return strText;
}

CPageUrl CNavHistory::DocumentUrl(INavDocument* pDoc)
{
    CPageUrl url = pDoc->GetPageUrl();
    if (pDoc->IsHelpPage()) {
        CString strText = url.GetUrl();
        if (strText.Find(kHelpMark) < 0)
            strText += kHelpMark;
        url.Parse(strText);
    }
    return url;
}

BOOL CNavHistory::Record(INavDocument* pDoc)
{
    if (pDoc == NULL)
        return FALSE;
    CPageUrl url = DocumentUrl(pDoc);
    // During a step the target record already exists, so there is nothing to add and the call
    // counts as done.
    if (IsStepTarget(pDoc))
        return TRUE;
    return AddRecord(url, pDoc->GetDocumentTitle()) != NULL;
}

BOOL CNavHistory::UpdateCurrent(INavDocument* pDoc)
{
    if (pDoc == NULL)
        return FALSE;
    CPageUrl url = DocumentUrl(pDoc);
    // In a step the current record is still the page being left and must not take the new page's
    // address and title.
    if (IsStepTarget(pDoc))
        return TRUE;
    CNavRecord* pRecord = GetCurrent();
    if (pRecord == NULL)
        return FALSE;
    pRecord->SetUrl(url);
    pRecord->SetTitle(pDoc->GetDocumentTitle());
    return TRUE;
}

BOOL CNavHistory::IsCurrentPage(INavDocument* pDoc) const
{
    CNavRecord* pRecord = GetCurrent();
    return pRecord != NULL && pDoc != NULL && IsSameUrl(pDoc->GetPageUrl(), pRecord->GetUrl());
}

BOOL CNavHistory::IsSameUrl(const CPageUrl& a, const CPageUrl& b)
{
    CString strA = a.GetUrl();
    CString strB = b.GetUrl();
    // An empty address equals nothing, not even another empty one.
    if (strA.IsEmpty() || strB.IsEmpty())
        return FALSE;
    return WithoutHelpMark(strA).CompareNoCase(WithoutHelpMark(strB)) == 0;
}

BOOL CNavHistory::IsStepTarget(INavDocument* pDoc) const
{
    CNavRecord* pRecord = At(m_nPending);
    if (m_nPending == -1 || pRecord == NULL || pDoc == NULL)
        return FALSE;
    CPageUrl url = pDoc->GetPageUrl();
    if (IsSameUrl(url, pRecord->GetUrl()))
        return TRUE;
    // A record with saved state is opened under its temporary name, so until OpenRecord puts the
    // real address back, the path is what identifies it.
    return !pRecord->GetStateName().IsEmpty() && url.GetPath() == pRecord->GetStateName();
}

BOOL CNavHistory::SaveState(INavDocument* pDoc)
{
    CNavRecord* pRecord = GetCurrent();
    if (pRecord == NULL || pDoc == NULL)
        return FALSE;
    int nKind = pRecord->GetUrl().GetKind();
    if (nKind != PAGEURL_PAGE) {
        if (nKind != PAGEURL_MODULE)
            return TRUE;
        CString strState;
        // The state text travels as the extra part of the address, so a module needs no temporary
        // page. The record takes the address back from the document after it was set there.
        if (pDoc->GetContentStateText(strState)) {
            CPageUrl url = pRecord->GetUrl();
            url.SetExtra(strState);
            pDoc->SetPageUrl(url);
            pRecord->SetUrl(pDoc->GetPageUrl());
            return TRUE;
        }
        CString strSymbolID;
        if (pDoc->GetContentRateSymbol(strSymbolID) == TRUE) {
            CString strUrl = pDoc->GetPageUrl().GetUrl();
            if (!strSymbolID.IsEmpty()) {
                // Only the query changes: "module://20?20" keeps its module.
                int nQuery = strUrl.Find('?');
                strUrl = nQuery < 0 ? strUrl + "?" + strSymbolID : strUrl.Left(nQuery + 1) + strSymbolID;
            }
            CPageUrl url;
            url.Parse(strUrl);
            pDoc->SetPageUrl(url);
            pDoc->AddToHistory();
        }
        return TRUE;
    }
    // Read before SaveCopyAs, which resets the document's level to 0.
    pRecord->SetModifiedLevel(pDoc->GetModifiedLevel());
    // A record left a second time reuses its temporary name, so it has at most one entry to
    // delete.
    CString strName = pRecord->GetStateName();
    if (strName.IsEmpty())
        strName = GetAppPaths()->MakeTempFileName();
    if (strName.IsEmpty() || !pDoc->SaveCopyAs(strName))
        return FALSE;
    // SaveCopyAs moved the document to the temporary address; this puts the page's real one back.
    pDoc->SetPageUrl(pRecord->GetUrl());
    pRecord->SetStateName(strName);
    return TRUE;
}

BOOL CNavHistory::OpenRecord(CNavRecord* pRecord)
{
    if (pRecord == NULL || m_pDoc == NULL)
        return FALSE;
    // A saved state opens as the page of its temporary entry, which the
    // main window would otherwise read as a page file.
    CString strText = BuildPageAddress(PAGEURL_PAGE, pRecord->GetStateName());
    BOOL bSaved = !pRecord->GetStateName().IsEmpty();
    if (!bSaved) {
        strText = pRecord->GetUrl().GetUrl();
    } else if (INavDocument* pActive = m_pDoc->GetActivePageDocument()) {
        int nKind = pActive->GetPageUrl().GetKind();
        CString strSymbolID;
        BOOL bFollows = nKind == PAGEURL_HTTPF10 || (nKind == PAGEURL_MODULE && pActive->GetDocType() == 16);
        if (bFollows && pActive->GetFollowedSymbol(strSymbolID))
            strText.Format("Page://%s?%s", (LPCTSTR)pRecord->GetStateName(), (LPCTSTR)strSymbolID);
    }
    INavDocument* pOpened = m_pDoc->OpenPageDocument(strText, NAVHISTORY_OPEN_FLAGS);
    if (pOpened == NULL)
        return FALSE;
    // The open may have used the temporary address, so the record's own address and title are put
    // back.
    pOpened->SetPageUrl(pRecord->GetUrl());
    pOpened->SetDocumentTitle(pRecord->GetTitle());
    // Opening cleared the level. Restoring it makes unsaved changes from before the step count
    // again when the page is closed or saved.
    if (bSaved)
        pOpened->SetModifiedLevel(pRecord->GetModifiedLevel(), TRUE, FALSE);
    return TRUE;
}
