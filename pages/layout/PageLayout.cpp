#include "pages/layout/PageLayout.h"

#include "base/SysParam.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageSet.h"
#include "panes/PaneItem.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

const CMULog s_log;

std::unique_ptr<CPaneLayout> NewEntry(CPaneItem* pItem)
{
    auto pEntry = std::make_unique<CPaneLayout>();
    pEntry->m_pItems = new CPaneItemArray;
    pEntry->m_pItems->Add(pItem);
    return pEntry;
}

} // namespace

CPageLayout::CPageLayout() : m_Panes {} {}

CPageLayout::CPageLayout(const CPageLayout& other)
    : m_Size(other.m_Size), m_nPaneNo(other.m_nPaneNo), m_nActive(other.m_nActive), m_Panes {},
      m_bZoom(other.m_bZoom), m_bInherit(other.m_bInherit), m_strName(other.m_strName),
      m_strPageRule(other.m_strPageRule), m_nVersion(other.m_nVersion), m_bShowCrossLine(other.m_bShowCrossLine)
{
    for (int i = 0; i < PAGE_MAX_PANES; i++) {
        if (other.m_Panes[i] == NULL)
            continue;
        m_Panes[i] = new CPaneLayout;
        *m_Panes[i] = *other.m_Panes[i];
    }
}

CPageLayout::~CPageLayout()
{
    ClearPanes();
}

void CPageLayout::ClearPanes()
{
    for (CPaneLayout*& pEntry : m_Panes) {
        delete pEntry;
        pEntry = NULL;
    }
    m_nPaneNo = 0;
}

void CPageLayout::FromArea(const CArea& area)
{
    ClearPanes();
    m_Size = area.GetSize();
    const int nCount = std::min(area.GetPaneCount(), PAGE_MAX_PANES);
    m_nPaneNo = nCount;
    for (int i = 0; i < nCount; i++) {
        auto* pItem = new CPaneItem;
        pItem->SetRect(area.GetPaneRect(i));
        SetPaneItem(i, pItem);
    }
}

BOOL CPageLayout::LoadParam(IAttrSet* pPage)
{
    CAttrSetPtr pParam(pPage->GetChild("Param"));
    if (!pParam)
        return FALSE;
    CAttrSetHelper helper(pParam.get());
    helper.GetAttr("Size", m_Size);
    helper.GetAttr("Active", m_nActive);
    helper.GetAttr("PaneNo", m_nPaneNo);
    helper.GetOptionalAttr("Zoom", m_bZoom, 0);
    helper.GetOptionalAttr("Inherit", m_bInherit, 0);
    helper.GetOptionalAttr("Name", m_strName, "");
    int nCrossLine = 1;
    helper.GetOptionalAttr("ShowCrossLine", nCrossLine, 1);
    m_bShowCrossLine = nCrossLine != 0 ? 1 : 0;
    return TRUE;
}

void CPageLayout::LoadSymbolLists(IAttrSet* pPage)
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    std::set<std::string> seen;
    for (const auto& [n, pList] : GetIndexedRun(pPage, "SymbolList")) {
        CString strText;
        CAttrSetHelper(pList.get()).GetOptionalAttr("ListID", strText, "");
        CListID id;
        if (strText.IsEmpty() || !id.FromStringForList(strText))
            continue;
        std::string key = static_cast<LPCTSTR>(id.GetString());
        if (seen.count(key) != 0)
            continue;
        if (pMgr != NULL && !pMgr->CheckListAndNameExist(id.GetID(), id.GetName(), TRUE)) {
            g_pStockMgr->AddSymbolList(&id);
            seen.insert(key);
        }
    }
}

void CPageLayout::LoadTitleLists(IAttrSet* pPage)
{
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    std::set<std::string> seen;
    for (const auto& [n, pTitle] : GetIndexedRun(pPage, "TitleList")) {
        CAttrSetHelper helper(pTitle.get());
        CString strID;
        CString strName;
        CString strValue;
        int nCycleTime = 10;
        helper.GetOptionalAttr("ID", strID, "");
        helper.GetOptionalAttr("Name", strName, "");
        helper.GetOptionalAttr("Value", strValue, "");
        helper.GetOptionalAttr("CycleTime", nCycleTime, 10);
        if (strID.IsEmpty() && strName.IsEmpty() && strValue.IsEmpty())
            continue;
        if (seen.count(static_cast<LPCTSTR>(strID)) != 0)
            continue;
        if (pMgr != NULL)
            pMgr->AddNewTitle(strID, strName, nCycleTime, strValue);
        seen.insert(static_cast<LPCTSTR>(strID));
    }
}

BOOL CPageLayout::LoadPaneRecord(IAttrSet* pPane, int& nVersion, std::unique_ptr<CPaneLayout>& pResult)
{
    CAttrSetHelper helper(pPane);
    int nShowTab = -1;
    helper.GetOptionalAttr("ShowTab", nShowTab, -1);
    if (nVersion == 104 && nShowTab != -1)
        nVersion = 105;
    int nModeNo = -1;
    helper.GetOptionalAttr("ModeNo", nModeNo, -1);
    if (nModeNo == -1) {
        auto pItem = std::make_unique<CPaneItem>();
        if (!pItem->LoadActiveMode(pPane, nVersion))
            return FALSE;
        pResult = NewEntry(pItem.release());
        return TRUE;
    }
    int nActive = -1;
    int nMultiSync = 0;
    int nAssignTab = 0;
    int nRotate = 0;
    int nRotateTime = 3;
    int nShowModeTB = 0;
    int nPRIndex = -1;
    helper.GetOptionalAttr("Active", nActive, -1);
    helper.GetOptionalAttr("MultiSync", nMultiSync, 0);
    helper.GetOptionalAttr("AssignTab", nAssignTab, 0);
    helper.GetOptionalAttr("ShowTab", nShowTab, 0);
    helper.GetOptionalAttr("Rotate", nRotate, 0);
    helper.GetOptionalAttr("RotateTime", nRotateTime, 3);
    helper.GetOptionalAttr("ShowModeTB", nShowModeTB, 0);
    helper.GetOptionalAttr("PRIndex", nPRIndex, -1);
    if (nModeNo < 0 || nModeNo > PAGESET_MAX_ITEMS) {
        s_log(MULOG_LEVEL_ERROR).Write("CPageLayout::LoadPaneRecord() - ModeNo %d is outside 0 to %d", nModeNo,
            PAGESET_MAX_ITEMS);
        return FALSE;
    }
    if (nActive == -1)
        return TRUE;
    auto pEntry = std::make_unique<CPaneLayout>();
    pEntry->m_nActive = nActive;
    pEntry->m_bMultiSync = nMultiSync == 1;
    pEntry->m_bAssignTab = nAssignTab == 1;
    pEntry->m_bRotate = nRotate == 1;
    pEntry->m_bShowModeTB = nShowModeTB == 1;
    pEntry->m_nRotateTime = nRotateTime;
    pEntry->m_nPRIndex = nPRIndex;
    pEntry->m_bShowTab = nModeNo >= 2 || nShowTab == 1;
    pEntry->m_pItems = new CPaneItemArray;
    for (const auto& [nIndex, pModes] : GetIndexedChildren(pPane, "Modes", nModeNo)) {
        auto pItem = std::make_unique<CPaneItem>();
        if (pItem->LoadActiveMode(pModes.get(), nVersion))
            pEntry->m_pItems->Add(pItem.release());
    }
    if (pEntry->m_pItems->GetSize() == 0)
        return TRUE;
    if (pEntry->m_nActive < 0 || pEntry->m_nActive >= pEntry->m_pItems->GetSize())
        pEntry->m_nActive = 0;
    pResult = std::move(pEntry);
    return TRUE;
}

// A pane that holds no tab is left out and the later panes move up, so that
// the page saves as it was read.
BOOL CPageLayout::LoadPanes(IAttrSet* pPage, int& nVersion)
{
    const int nPaneNo = m_nPaneNo;
    const int nActive = m_nActive;
    const CIndexedChildren panes = GetIndexedChildren(pPage, "Pane", nPaneNo);
    if (static_cast<int>(panes.size()) != nPaneNo)
        return FALSE;
    m_nPaneNo = 0;
    m_nActive = 0;
    for (const auto& [nIndex, pPane] : panes) {
        std::unique_ptr<CPaneLayout> pEntry;
        if (!LoadPaneRecord(pPane.get(), nVersion, pEntry))
            return FALSE;
        if (pEntry == NULL) {
            s_log(MULOG_LEVEL_ERROR).Write("CPageLayout::Load() - pane %d of page \"%s\" holds no tab and is left out",
                nIndex, m_strName.GetString());
            continue;
        }
        if (nIndex == nActive)
            m_nActive = m_nPaneNo;
        m_Panes[m_nPaneNo++] = pEntry.release();
    }
    return m_nPaneNo > 0;
}

BOOL CPageLayout::Load(IAttrSet* pPage, BOOL /*bSystem*/, int nVersion)
{
    ClearPanes();
    if (pPage == NULL)
        return FALSE;
    try {
        if (!LoadParam(pPage))
            return FALSE;
        CAttrSetPtr pRule(pPage->GetChild("PageRule"));
        if (pRule)
            CAttrSetHelper(pRule.get()).GetOptionalAttr("Content", m_strPageRule, "");
        if (m_Size.cx <= 0 || m_Size.cy <= 0 || m_nPaneNo < 1 || m_nPaneNo > PAGE_MAX_PANES)
            return FALSE;
        LoadSymbolLists(pPage);
        LoadTitleLists(pPage);
        if (!LoadPanes(pPage, nVersion))
            return FALSE;
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    m_nVersion = nVersion;
    return TRUE;
}

BOOL CPageLayout::SavePane(IAttrSet* pPage, int i)
{
    CPaneLayout* pEntry = m_Panes[i];
    if (pEntry == NULL || pEntry->m_pItems == NULL || pEntry->m_pItems->GetSize() == 0)
        return FALSE;
    CAttrSetPtr pPane = GetIndexedChild(pPage, "Pane", i);
    return pPane && SavePaneRecord(pPane.get(), pEntry);
}

BOOL CPageLayout::SavePaneRecord(IAttrSet* pPane, const CPaneLayout* pEntry)
{
    if (pEntry == NULL || pEntry->m_pItems == NULL || pEntry->m_pItems->GetSize() == 0)
        return FALSE;
    CAttrSetHelper helper(pPane);
    int nModeNo = static_cast<int>(pEntry->m_pItems->GetSize());
    helper.SetAttr("ModeNo", nModeNo);
    helper.SetAttr("Active", pEntry->m_nActive);
    if (pEntry->m_bMultiSync)
        helper.SetAttr("MultiSync", 1);
    if (pEntry->m_bAssignTab)
        helper.SetAttr("AssignTab", 1);
    if (pEntry->m_bShowTab)
        helper.SetAttr("ShowTab", 1);
    if (pEntry->m_bRotate)
        helper.SetAttr("Rotate", 1);
    helper.SetAttr("RotateTime", pEntry->m_nRotateTime);
    if (pEntry->m_bShowModeTB)
        helper.SetAttr("ShowModeTB", 1);
    if (pEntry->m_nPRIndex != -1)
        helper.SetAttr("PRIndex", pEntry->m_nPRIndex);
    for (int j = 0; j < nModeNo; j++) {
        CAttrSetPtr pModes = GetIndexedChild(pPane, "Modes", j);
        if (!pModes || !pEntry->m_pItems->GetAt(j)->SaveActiveMode(pModes.get(), 109))
            return FALSE;
    }
    return TRUE;
}

BOOL CPageLayout::Save(IAttrSet* pPage, BOOL bSystemSave)
{
    if (pPage == NULL)
        return FALSE;
    try {
        CAttrSetPtr pParam(pPage->GetChild("Param"));
        if (!pParam)
            return FALSE;
        CAttrSetHelper helper(pParam.get());
        helper.SetAttr("Size", m_Size);
        helper.SetAttr("Active", m_nActive);
        helper.SetAttr("PaneNo", m_nPaneNo);
        helper.SetAttr("Zoom", m_bZoom);
        helper.SetAttr("Inherit", m_bInherit);
        if (!m_strName.IsEmpty())
            helper.SetAttr("Name", m_strName);
        helper.SetAttr("ShowCrossLine", static_cast<int>(m_bShowCrossLine));
        pParam.reset();
        if (bSystemSave) {
            for (CPaneLayout* pEntry : m_Panes) {
                for (INT_PTR j = 0; pEntry != NULL && pEntry->m_pItems != NULL && j < pEntry->m_pItems->GetSize(); j++)
                    pEntry->m_pItems->GetAt(j)->ClearAllNonUserSettings();
            }
        }
        CAttrSetPtr pRule(pPage->GetChild("PageRule"));
        if (!pRule)
            return FALSE;
        if (!m_strPageRule.IsEmpty())
            CAttrSetHelper(pRule.get()).SetAttr("Content", m_strPageRule);
        pRule.reset();
        for (int i = 0; i < m_nPaneNo; i++) {
            if (!SavePane(pPage, i))
                return FALSE;
        }
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

template <class WRITE>
BOOL CPageLayout::SaveTabLists(IAttrSet* pPage, LPCTSTR pszChild, WRITE write)
{
    if (pPage == NULL)
        return FALSE;
    CMapStringToPtr seen;
    int n = 0;
    for (CPaneLayout* pEntry : m_Panes) {
        if (pEntry == NULL || pEntry->m_pItems == NULL)
            continue;
        for (INT_PTR j = 0; j < pEntry->m_pItems->GetSize(); j++) {
            CAttrSetPtr pChild = GetIndexedChild(pPage, pszChild, n++);
            if (!pChild || !write(pEntry->m_pItems->GetAt(j), pChild.get(), &seen))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CPageLayout::SaveSymbolLists(IAttrSet* pPage)
{
    return SaveTabLists(pPage, "SymbolList",
        [](CPaneItem* pItem, IAttrSet* pSet, CMapStringToPtr* pSeen) { return pItem->SaveListID(pSet, pSeen); });
}

BOOL CPageLayout::SaveTitleLists(IAttrSet* pPage)
{
    return SaveTabLists(pPage, "TitleList",
        [](CPaneItem* pItem, IAttrSet* pSet, CMapStringToPtr* pSeen) { return pItem->SaveTitle(pSet, pSeen); });
}

void CPageLayout::SetPaneItem(int i, CPaneItem* pItem)
{
    int nSlot = i == -1 ? m_nPaneNo : i;
    if (nSlot < 0 || nSlot >= PAGE_MAX_PANES)
        return;
    if (m_Panes[nSlot] == NULL || i == -1) {
        delete m_Panes[nSlot];
        auto pEntry = std::make_unique<CPaneLayout>();
        pEntry->m_pItems = new CPaneItemArray;
        pEntry->m_pItems->SetSize(1);
        CSysParam* pParam = GetSysParam();
        pEntry->m_bShowTab = pParam != NULL && pParam->GetSingleTab();
        m_Panes[nSlot] = pEntry.release();
    }
    CPaneLayout* pEntry = m_Panes[nSlot];
    if (pEntry->m_pItems == NULL)
        pEntry->m_pItems = new CPaneItemArray;
    if (pEntry->m_nActive >= pEntry->m_pItems->GetSize())
        pEntry->m_pItems->SetSize(pEntry->m_nActive + 1);
    delete pEntry->m_pItems->GetAt(pEntry->m_nActive);
    pEntry->m_pItems->SetAt(pEntry->m_nActive, pItem);
}

BOOL CPageLayout::InsertPane(int i, CPaneItem* pItem)
{
    if (m_nPaneNo >= PAGE_MAX_PANES)
        return FALSE;
    if (i == -1 || i >= m_nPaneNo) {
        m_Panes[m_nPaneNo] = NewEntry(pItem).release();
    } else {
        for (int j = m_nPaneNo; j > i; j--)
            m_Panes[j] = m_Panes[j - 1];
        m_Panes[i] = NewEntry(pItem).release();
    }
    m_nPaneNo++;
    return TRUE;
}

void CPageLayout::RemovePane(int i)
{
    if (i < 0 || i >= m_nPaneNo)
        return;
    delete m_Panes[i];
    for (int j = i; j < PAGE_MAX_PANES - 1; j++)
        m_Panes[j] = m_Panes[j + 1];
    m_Panes[PAGE_MAX_PANES - 1] = NULL;
    if (m_nActive >= m_nPaneNo - 1)
        m_nActive = 0;
    m_nPaneNo--;
}

BOOL CPageLayout::InsertTab(int nAt, CPaneItem* pItem)
{
    CPaneLayout* pEntry = GetEntry(m_nActive);
    if (pEntry == NULL || pEntry->m_pItems == NULL || nAt < 0 || nAt > pEntry->m_pItems->GetSize())
        return FALSE;
    pEntry->m_pItems->InsertAt(nAt, pItem);
    return TRUE;
}

BOOL CPageLayout::RemoveTab(int nAt)
{
    CPaneLayout* pEntry = GetEntry(m_nActive);
    if (pEntry == NULL || pEntry->m_pItems == NULL || nAt < 0 || nAt >= pEntry->m_pItems->GetSize())
        return FALSE;
    delete pEntry->m_pItems->GetAt(nAt);
    pEntry->m_pItems->RemoveAt(nAt);
    return TRUE;
}

CPaneItem* CPageLayout::GetActiveItem(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL ? pEntry->GetActiveItem() : NULL;
}

void CPageLayout::InitPaneItems()
{
    for (int i = 0; i < PAGE_MAX_PANES; i++) {
        if (CPaneItem* pItem = GetActiveItem(i))
            pItem->ResetInitFlags();
    }
}

BOOL CPageLayout::IsBlank() const
{
    if (m_nPaneNo > 1)
        return FALSE;
    for (CPaneLayout* pEntry : m_Panes) {
        for (INT_PTR j = 0; pEntry != NULL && pEntry->m_pItems != NULL && j < pEntry->m_pItems->GetSize(); j++) {
            CPaneItem* pItem = pEntry->m_pItems->GetAt(j);
            if (pItem != NULL && pItem->GetMode() != 0)
                return FALSE;
        }
    }
    return TRUE;
}

int CPageLayout::GetItemCount() const
{
    int nCount = 0;
    for (CPaneLayout* pEntry : m_Panes) {
        if (pEntry != NULL && pEntry->m_pItems != NULL)
            nCount += static_cast<int>(pEntry->m_pItems->GetSize());
    }
    return nCount;
}

int CPageLayout::FindFreeSyncID() const
{
    for (int g = 0; g <= 8; g++) {
        BOOL bUsed = FALSE;
        for (int i = 0; i < PAGE_MAX_PANES && !bUsed; i++) {
            CPaneItem* pItem = GetActiveItem(i);
            bUsed = pItem != NULL && pItem->GetSyncID() == g;
        }
        if (!bUsed)
            return g;
    }
    return -1;
}

void CPageLayout::ClearLonelySyncIDs()
{
    for (int i = 0; i < PAGE_MAX_PANES; i++) {
        CPaneItem* pItem = GetActiveItem(i);
        if (pItem == NULL || pItem->GetSyncID() == -1)
            continue;
        BOOL bShared = FALSE;
        for (int j = 0; j < PAGE_MAX_PANES && !bShared; j++) {
            CPaneItem* pOther = GetActiveItem(j);
            bShared = j != i && pOther != NULL && pOther->GetSyncID() == pItem->GetSyncID();
        }
        if (!bShared)
            pItem->SetSyncID(-1);
    }
}

CPaneLayout* CPageLayout::FindEntryByFrame(CWnd* pFrame) const
{
    if (pFrame == NULL)
        return NULL;
    for (int i = 0; i < PAGE_MAX_PANES && m_Panes[i] != NULL; i++) {
        if (m_Panes[i]->m_pFrameWnd == pFrame)
            return m_Panes[i];
    }
    return NULL;
}

CPaneLayout* CPageLayout::FindEntryByItem(CPaneItem* pItem) const
{
    for (CPaneLayout* pEntry : m_Panes) {
        for (INT_PTR j = 0; pEntry != NULL && pEntry->m_pItems != NULL && j < pEntry->m_pItems->GetSize(); j++) {
            if (pEntry->m_pItems->GetAt(j) == pItem)
                return pEntry;
        }
    }
    return NULL;
}

BOOL CPageLayout::MoveEntryTo(int nTo, int nFrom, CPaneItem* pItem)
{
    if (pItem == NULL || nTo < 0 || nTo >= PAGE_MAX_PANES || nFrom < 0)
        return FALSE;
    for (int i = nFrom; i < PAGE_MAX_PANES && m_Panes[i] != NULL; i++) {
        CPaneItemArray* pItems = m_Panes[i]->m_pItems;
        for (INT_PTR j = 0; pItems != NULL && j < pItems->GetSize(); j++) {
            if (pItems->GetAt(j) == pItem) {
                std::swap(m_Panes[i], m_Panes[nTo]);
                return TRUE;
            }
        }
    }
    return FALSE;
}

CPaneItemArray* CPageLayout::GetTabs(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL ? pEntry->m_pItems : NULL;
}

BOOL CPageLayout::IsMultiSync(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL && pEntry->m_bMultiSync;
}

BOOL CPageLayout::IsShowTab(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL && pEntry->m_bShowTab;
}

BOOL CPageLayout::IsAssignTab(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL && pEntry->m_bAssignTab;
}

int CPageLayout::GetActiveTab(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL ? pEntry->m_nActive : -1;
}

BOOL CPageLayout::IsRotate(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL && pEntry->m_bRotate;
}

BOOL CPageLayout::IsShowModeTB(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL && pEntry->m_bShowModeTB;
}

int CPageLayout::GetRotateTime(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL ? pEntry->m_nRotateTime : 3;
}

CString CPageLayout::GetPaneText(int i) const
{
    CPaneLayout* pEntry = GetEntry(i);
    return pEntry != NULL ? pEntry->m_strText : CString();
}

void CPageLayout::SetPaneText(int i, LPCTSTR pszText)
{
    if (CPaneLayout* pEntry = GetEntry(i))
        pEntry->m_strText = pszText;
}
