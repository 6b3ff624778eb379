/*
 * Holds the pages of a page document, reads them from an attribute tree and writes them back. Load
 * tests version and checksum before it touches the set, then reads the header and either one page
 * from the root itself or a numbered list through LoadPages. Save writes the same layout and adds
 * the checksum last. The set owns its page pointers and deletes them in Clear(TRUE), RemovePage
 * and the destructor. Two counts live side by side: m_nPageNo, which Save and GetPage go by, and
 * the length of m_Pages; not every method that changes the list changes m_nPageNo.
 */
#include "pages/layout/PageSet.h"

#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageCheckSum.h"
#include "pages/layout/PageLayout.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {
const CMULog s_log;
}

CPageSet::CPageSet(const CPageSet& other)
    : m_nPageNo(other.m_nPageNo), m_nActive(other.m_nActive), m_bSystem(other.m_bSystem),
      m_bSystemSave(other.m_bSystemSave), m_bLock(other.m_bLock), m_bShowTab(other.m_bShowTab),
      m_bSyncSymbol(other.m_bSyncSymbol), m_bRotate(other.m_bRotate), m_nRotateTimer(other.m_nRotateTimer),
      m_strSyncSymbol(other.m_strSyncSymbol)
{
    // Each page is copied deeply, since both sets delete their own pages. NULL entries are copied
    // as NULL so that later pages keep their index. When memory runs out, the copy ends early and
    // only the error code tells of it.
    for (CPageLayout* pPage : other.m_Pages) {
        try {
            m_Pages.push_back(pPage != NULL ? new CPageLayout(*pPage) : NULL);
        } catch (const std::bad_alloc&) {
            muSetErrCode(20003);
            break;
        }
    }
}

CPageSet::~CPageSet()
{
    Clear(TRUE);
}

// Answers TRUE without looking at the sum for system pages and when the application context
// reports a check sanity of 0. With no context at all the sum is still compared. A missing or
// empty CheckSum, or a root without raw XML, counts as a mismatch.
BOOL CPageSet::VerifyCheckSum(IAttrSet* pRoot, BOOL bSystem)
{
    if (bSystem)
        return TRUE;
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pApp->GetCheckSanity() == 0)
        return TRUE;
    CString strSum;
    if (!pRoot->GetAttr("CheckSum", strSum) || strSum.IsEmpty())
        return FALSE;
    CString strXml = CXmlAttrSet::RawXmlOf(pRoot);
    return !strXml.IsEmpty() && ComputePageCheckSum(strXml) == strSum;
}

BOOL CPageSet::Load(IAttrSet* pRoot, BOOL bSystem)
{
    if (pRoot == NULL)
        return FALSE;
    try {
        CAttrSetHelper helper(pRoot);
        int nVersion = 0;
        helper.GetAttr("Version", nVersion);
        // Versions 100 to 109 are read; only those from 103 up must pass the checksum test.
        if (nVersion < 100 || nVersion > PAGESET_VERSION)
            return FALSE;
        if (nVersion > 102 && !VerifyCheckSum(pRoot, bSystem))
            return FALSE;
        // From here on the old pages are gone, even if a later step fails. A return above this
        // line leaves the set as it was.
        Clear(TRUE);
        // The default -1 marks a document without a page count, which is told apart from a count
        // of 0 below.
        helper.GetOptionalAttr("PageNo", m_nPageNo, -1);
        helper.GetOptionalAttr("Active", m_nActive, -1);
        helper.GetOptionalAttr("ShowTab", m_bShowTab, 0);
        helper.GetOptionalAttr("Lock", m_bLock, 0);
        helper.GetOptionalAttr("System", m_bSystem, 0);
        helper.GetOptionalAttr("SyncSymbol", m_bSyncSymbol, 0);
        helper.GetOptionalAttr("Rotate", m_bRotate, 0);
        helper.GetOptionalAttr("RotateTimer", m_nRotateTimer, 3);
        // Without a count the root element is itself the one page, so it is loaded directly and
        // becomes page 0, the active one.
        if (m_nPageNo == -1) {
            auto pPage = std::make_unique<CPageLayout>();
            if (!pPage->Load(pRoot, bSystem, nVersion))
                return FALSE;
            m_Pages.push_back(pPage.release());
            m_nPageNo = 1;
            m_nActive = 0;
        } else if (!LoadPages(pRoot, bSystem, nVersion)) {
            return FALSE;
        }
    } catch (CAttrSetException* e) {
        // The exception is caught by pointer and has to be released by its own Delete.
        e->Delete();
        return FALSE;
    }
    // The caller's flag wins over a System attribute that is absent or 0.
    if (bSystem)
        m_bSystem = TRUE;
    return TRUE;
}

// Only the pages that load are kept, numbered in order, so that the set saves
// as it was read; what is left out is logged.
BOOL CPageSet::LoadPages(IAttrSet* pRoot, BOOL bSystem, int nVersion)
{
    if (m_nPageNo < 0 || m_nPageNo > PAGESET_MAX_ITEMS) {
        s_log(MULOG_LEVEL_ERROR).Write("CPageSet::Load() - PageNo %d is outside 0 to %d", m_nPageNo,
            PAGESET_MAX_ITEMS);
        return FALSE;
    }
    const int nPageNo = m_nPageNo;
    const int nActive = m_nActive;
    // Stays 0, the first page, if the page that was active does not load.
    m_nActive = 0;
    for (const auto& [nIndex, pChild] : GetIndexedChildren(pRoot, "Pages", nPageNo)) {
        auto pPage = std::make_unique<CPageLayout>();
        if (!pPage->Load(pChild.get(), bSystem, nVersion)) {
            s_log(MULOG_LEVEL_ERROR).Write("CPageSet::Load() - page %d does not load and is left out", nIndex);
            continue;
        }
        // The active index is moved to the page's new place. With PageNo 3, Active 2 and page 1
        // failing, page 2 arrives when one page is held, so m_nActive becomes 1 and m_nPageNo ends
        // as 2.
        if (nIndex == nActive)
            m_nActive = GetPageCount();
        m_Pages.push_back(pPage.release());
    }
    m_nPageNo = GetPageCount();
    if (m_nPageNo < nPageNo || m_nPageNo == 0)
        s_log(MULOG_LEVEL_ERROR).Write("CPageSet::Load() - %d of %d pages read", m_nPageNo, nPageNo);
    return m_nPageNo > 0;
}

BOOL CPageSet::Save(IAttrSet* pRoot)
{
    if (pRoot == NULL)
        return FALSE;
    try {
        CAttrSetHelper helper(pRoot);
        helper.SetAttr("Version", PAGESET_VERSION);
        if (m_bSystemSave) {
            CTime now = CTime::GetCurrentTime();
            CString strDate;
            strDate.Format("%d%d%d", now.GetYear(), now.GetMonth(), now.GetDay());
            helper.SetAttr("FileDate", strDate);
        }
        helper.SetAttr("PageNo", m_nPageNo);
        helper.SetAttr("Active", m_nActive);
        const struct {
            LPCTSTR pszName;
            BOOL bValue;
        } flags[] = {{"ShowTab", m_bShowTab}, {"Lock", m_bLock}, {"System", m_bSystem},
            {"SyncSymbol", m_bSyncSymbol}, {"Rotate", m_bRotate}};
        for (const auto& flag : flags) {
            // Flags that are 0 are not written, because Load takes 0 for an absent one.
            if (flag.bValue != 0)
                helper.SetAttr(flag.pszName, static_cast<int>(flag.bValue));
        }
        helper.SetAttr("RotateTimer", m_nRotateTimer);
        // m_nPageNo sets how many pages are written. If it is larger than the list, GetPage gives
        // NULL and the save fails, with the tree already partly filled.
        for (int i = 0; i < m_nPageNo; i++) {
            CPageLayout* pPage = GetPage(i);
            CAttrSetPtr pChild = GetIndexedChild(pRoot, "Pages", i);
            if (pPage == NULL || !pChild || !pPage->Save(pChild.get(), m_bSystemSave))
                return FALSE;
            // A system save leaves out the symbol and title lists.
            if (!m_bSystemSave && (!pPage->SaveSymbolLists(pChild.get()) || !pPage->SaveTitleLists(pChild.get())))
                return FALSE;
        }
        // Has to come after all other attributes and pages, as the sum is taken over the XML they
        // produce.
        helper.SetAttr("CheckSum", ComputePageCheckSum(CXmlAttrSet::RawXmlOf(pRoot)));
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Bounded by both counts, so a page beyond m_nPageNo is not reachable here even when the list
// holds it.
CPageLayout* CPageSet::GetPage(int i) const
{
    if (i < 0 || i >= m_nPageNo || i >= GetPageCount())
        return NULL;
    return m_Pages[static_cast<size_t>(i)];
}

CPageLayout* CPageSet::GetActivePage() const
{
    return GetPage(m_nActive);
}

// Puts the page behind nAt and takes ownership: with pages A and B, nAt 0 gives A, X, B. An nAt of
// -1 or out of range appends. m_nActive is not shifted.
BOOL CPageSet::InsertPage(int nAt, CPageLayout* pPage)
{
    if (pPage == NULL)
        return FALSE;
    if (nAt != -1 && nAt >= 0 && nAt < GetPageCount())
        m_Pages.insert(m_Pages.begin() + nAt + 1, pPage);
    else
        m_Pages.push_back(pPage);
    m_nPageNo++;
    return TRUE;
}

// Puts the page at nAt itself, so nAt 0 makes it the first; an index out of range appends.
// Ownership passes to the set, but m_nPageNo stays, so the caller brings it in line with
// SetPageNo.
void CPageSet::InsertPageAt(int nAt, CPageLayout* pPage)
{
    if (nAt < 0 || nAt > GetPageCount())
        nAt = GetPageCount();
    m_Pages.insert(m_Pages.begin() + nAt, pPage);
}

// Deletes the page and closes the gap. m_nPageNo and m_nActive are left for the caller to adjust.
BOOL CPageSet::RemovePage(int i)
{
    if (i < 0 || i >= GetPageCount() || m_Pages[static_cast<size_t>(i)] == NULL)
        return FALSE;
    delete m_Pages[static_cast<size_t>(i)];
    m_Pages.erase(m_Pages.begin() + i);
    return TRUE;
}

BOOL CPageSet::ReorderPages(const std::vector<int>& order)
{
    if (order.size() != m_Pages.size())
        return FALSE;
    // The new order is built aside, so a bad index found halfway leaves m_Pages unchanged. For
    // pages A, B, C the order 2, 0, 1 gives C, A, B.
    std::vector<CPageLayout*> pages(m_Pages.size(), NULL);
    for (size_t i = 0; i < order.size(); ++i) {
        const int nFrom = order[i];
        if (nFrom < 0 || nFrom >= GetPageCount() || std::count(order.begin(), order.end(), nFrom) != 1)
            return FALSE;
        pages[i] = m_Pages[static_cast<size_t>(nFrom)];
    }
    m_Pages = pages;
    return TRUE;
}

// With FALSE the pointers are dropped but not deleted, for pages that someone else now owns, and
// both m_nPageNo and m_nActive keep their values.
void CPageSet::Clear(BOOL bDelete)
{
    if (bDelete) {
        m_nPageNo = 0;
        m_nActive = 0;
        for (CPageLayout* pPage : m_Pages)
            delete pPage;
    }
    m_Pages.clear();
}

// A set without pages counts as blank.
BOOL CPageSet::AreAllPagesBlank() const
{
    for (CPageLayout* pPage : m_Pages) {
        if (pPage != NULL && !pPage->IsBlank())
            return FALSE;
    }
    return TRUE;
}

int CPageSet::GetPaneItemCount() const
{
    int nCount = 0;
    for (CPageLayout* pPage : m_Pages) {
        if (pPage != NULL)
            nCount += pPage->GetItemCount();
    }
    return nCount;
}

BOOL CPageSet::CheckPaneItemLimit(int nAdd) const
{
    // Exactly 64 items are still allowed: 60 present and 4 more give 64, below 65, so FALSE; 5
    // more give TRUE and the message.
    if (nAdd + GetPaneItemCount() < PAGESET_MAX_ITEMS + 1)
        return FALSE;
    CString strFormat;
    if (!strFormat.LoadString(35092))
        strFormat = "A page document holds at most %d panes and tabs.";
    CString strText;
    strText.Format(strFormat, PAGESET_MAX_ITEMS);
    ShowMessageStr(NULL, strText, 0);
    return TRUE;
}

BOOL CPageSet::HasPageNamed(const CString& strName) const
{
    for (CPageLayout* pPage : m_Pages) {
        if (pPage != NULL && pPage->GetName() == strName)
            return TRUE;
    }
    return FALSE;
}
