/*
 * Keeps one settings object for each mode a tab has and moves them, with the tab's own fields, to
 * and from attribute sets. m_modeData owns the objects and m_modeIndex maps a mode number to its
 * slot, so the two must change together. Loading reads "Param" first, because it says which mode
 * is the tab's own, and then the "Mode" elements; saving skips settings whose init flag is 0. The
 * tool list holds the tools of one symbol out of the tool data command, and edits to it are merged
 * back into that command.
 */
#include "panes/PaneItem.h"

#include "base/ModuleMgr.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "panes/ModeData.h"
#include "panes/ModeDataClassTable.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <memory>

namespace {

const UINT kLoadFailedText = 35090;

// Gives a child set back through Release on every way out, exceptions included. unique_ptr does
// not call it for NULL, so a child that was not found needs no special care.
struct AttrSetRelease {
    void operator()(IAttrSet* pSet) const { pSet->Release(); }
};
using AttrSetPtr = std::unique_ptr<IAttrSet, AttrSetRelease>;

CString IndexText(int nMode)
{
    CString strIndex;
    strIndex.Format("%d", nMode);
    return strIndex;
}

// A new object of the mode's settings class, carrying its mode number.
CModeData* NewModeData(int nMode)
{
    CRuntimeClass* pClass = GetModeDataClass(nMode);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    auto* pData = dynamic_cast<CModeData*>(pObject);
    // An object of some other class fails the cast while pObject still points to it, hence the
    // delete. Without a class or an object both pointers are NULL and the delete does nothing.
    if (pData == NULL) {
        delete pObject;
        return NULL;
    }
    // A class that already gives itself a mode number keeps it; only one still at 0 takes nMode.
    if (pData->GetMode() == 0)
        pData->SetMode(nMode);
    return pData;
}

} // namespace

// The NULL in slot 0 makes the settings start at slot 1, which is why the loops over m_modeData
// that use them begin at 1.
CPaneItem::CPaneItem() : m_modeData(1, nullptr) {}

CPaneItem::CPaneItem(const CPaneItem& item)
    : m_rect(item.m_rect), m_nMode(item.m_nMode), m_modeData(1, nullptr), m_nSyncID(item.m_nSyncID),
      m_strToolDataCommand(item.m_strToolDataCommand), m_strLoadedToolDataCommand(item.m_strLoadedToolDataCommand),
      m_strPaneName(item.m_strPaneName)
{
    CopyModeData(item);
}

CPaneItem::~CPaneItem()
{
    DeleteModeData();
}

void CPaneItem::DeleteModeData()
{
    for (CModeData* pData : m_modeData)
        delete pData;
    // Back to the single NULL slot, not to an empty vector, so that the next object added lands in
    // slot 1 again. The index has to go as well, or GetModeData would look up slots that no longer
    // exist.
    m_modeData.assign(1, nullptr);
    m_modeIndex.clear();
}

void CPaneItem::CopyModeData(const CPaneItem& item)
{
    for (size_t i = 1; i < item.m_modeData.size(); ++i) {
        const CModeData* pSource = item.m_modeData[i];
        // Creating through the source's runtime class keeps the copy in the same derived class. A
        // mode whose class yields no CModeData is left out and the others are still copied.
        CObject* pObject = pSource->GetRuntimeClass()->CreateObject();
        auto* pCopy = dynamic_cast<CModeData*>(pObject);
        if (pCopy == NULL) {
            delete pObject;
            continue;
        }
        pCopy->CopyFrom(pSource);
        AddModeData(pCopy, pSource->GetMode());
    }
}

void CPaneItem::CopyFrom(const CPaneItem& item)
{
    if (&item == this)
        return;
    // The old settings go first: AddModeData deletes an object offered for a mode that already has
    // one, so the copies of those modes would be lost.
    DeleteModeData();
    m_rect = item.m_rect;
    m_nMode = item.m_nMode;
    CopyModeData(item);
    m_nSyncID = item.m_nSyncID;
    m_strPaneName = item.m_strPaneName;
}

void CPaneItem::SetDefault()
{
    m_rect.SetRectEmpty();
    // Mode 0 has no settings object, so GetActiveModeData gives NULL until a mode from 1 to 16 is
    // set.
    m_nMode = 0;
    DeleteModeData();
    for (int nMode = PANE_MODE_FIRST; nMode <= PANE_MODE_LAST; ++nMode)
        CreateModeData(nMode);
    m_nLastTool = 0;
    m_nSyncID = -1;
    m_strToolDataCommand.Empty();
    m_strLoadedToolDataCommand.Empty();
    m_tools.clear();
}

void CPaneItem::SetToolSymbol(LPCSTR pszSymbol)
{
    m_tools.clear();
    m_strToolSymbol.Empty();
    // Without a symbol only the parsed list is emptied; the command text keeps its tools.
    if (pszSymbol == NULL || *pszSymbol == '\0')
        return;
    m_strToolSymbol = pszSymbol;
    IModuleMgr::ParseToolData(m_strToolSymbol, m_strToolDataCommand, m_tools);
}

void CPaneItem::AddTool(const CToolRecord& tool)
{
    // A duplicate leaves the command text as it was too.
    if (std::find(m_tools.begin(), m_tools.end(), tool) != m_tools.end())
        return;
    m_tools.push_back(tool);
    UpdateToolDataCommand();
}

int CPaneItem::RemoveTools(const int* pIndices, int nCount)
{
    int nRemoved = 0;
    if (pIndices == NULL) {
        nRemoved = GetToolCount();
        m_tools.clear();
    } else {
        // From the back, so that the positions still to go stay where they were.
        for (int i = nCount - 1; i >= 0; --i) {
            // A position outside the list is skipped and not counted: with three tools, positions
            // 1 and 7 remove one tool and give 1.
            if (pIndices[i] < 0 || pIndices[i] >= GetToolCount())
                continue;
            m_tools.erase(m_tools.begin() + pIndices[i]);
            ++nRemoved;
        }
    }
    UpdateToolDataCommand();
    return nRemoved;
}

void CPaneItem::ReplaceTool(int nIndex, const CToolRecord& tool)
{
    if (nIndex < 0 || nIndex >= GetToolCount())
        return;
    m_tools[static_cast<size_t>(nIndex)] = tool;
    UpdateToolDataCommand();
}

void CPaneItem::UpdateToolDataCommand()
{
    // Without a symbol there is nothing to file the list under, so the command keeps its text even
    // if the list has changed.
    if (m_strToolSymbol.IsEmpty())
        return;
    // The old command goes in along with the new list, because m_tools holds the tools of one
    // symbol only.
    m_strToolDataCommand
        = IModuleMgr::MergeToolData(m_strToolSymbol, m_strToolDataCommand, IModuleMgr::FormatToolList(m_tools));
}

CModeData* CPaneItem::GetModeData(int nMode) const
{
    // A find, not operator[], which would enter an unknown mode with slot 0.
    auto it = m_modeIndex.find(nMode);
    return it != m_modeIndex.end() ? m_modeData[static_cast<size_t>(it->second)] : NULL;
}

void CPaneItem::AddModeData(CModeData* pData, int nMode)
{
    if (pData == NULL)
        return;
    // A refused object is deleted, not handed back: the caller must not touch pData afterwards
    // unless it knows that the mode was in range and free.
    if (nMode < PANE_MODE_FIRST || nMode > PANE_MODE_LAST || GetModeData(nMode) != NULL) {
        delete pData;
        return;
    }
    // The size before the push is the new object's slot. In an item without settings the size is
    // 1, so mode 10 added first gets slot 1 and mode 3 added next gets slot 2.
    m_modeIndex[nMode] = static_cast<int>(m_modeData.size());
    m_modeData.push_back(pData);
}

CModeData* CPaneItem::CreateModeData(int nMode)
{
    // The same test as in AddModeData, made beforehand, so that the pointer returned below is
    // never one that AddModeData has just deleted. NULL therefore also means that the mode already
    // had its settings.
    if (nMode < PANE_MODE_FIRST || nMode > PANE_MODE_LAST || GetModeData(nMode) != NULL)
        return NULL;
    CModeData* pData = NewModeData(nMode);
    AddModeData(pData, nMode);
    return pData;
}

CModeData* CPaneItem::TakeModeData(int nMode)
{
    // An object already there is reused, so pointers to it stay valid when settings are loaded
    // again.
    CModeData* pData = GetModeData(nMode);
    return pData != NULL ? pData : CreateModeData(nMode);
}

void CPaneItem::ResetInitFlags()
{
    for (size_t i = 1; i < m_modeData.size(); ++i)
        m_modeData[i]->SetInitFlag(0);
}

int CPaneItem::ClearAllNonUserSettings()
{
    for (size_t i = 1; i < m_modeData.size(); ++i)
        m_modeData[i]->ClearNonUserSettings();
    // Slot 0 is not counted: with all 16 modes present the vector has 17 slots and the result is
    // 16.
    return static_cast<int>(m_modeData.size()) - 1;
}

void CPaneItem::SetParam(const CString& strParam, int nArg)
{
    // Modes outside 1 to 16, such as the 0 of a tab without a mode, ignore the parameter.
    if (m_nMode < PANE_MODE_FIRST || m_nMode > PANE_MODE_LAST)
        return;
    if (CModeData* pData = GetActiveModeData())
        pData->SetParam(strParam, nArg);
}

int CPaneItem::FindSymbolGroup(CString* pSymbol) const
{
    CModeData* pData = GetActiveModeData();
    return pData != NULL ? pData->FindSymbolGroup(pSymbol) : 0;
}

// Accepts any text without looking at it; a caller that asks for the result gets 0.
BOOL CPaneItem::CheckCommandText(CString*, int* pResult) const
{
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}

BOOL CPaneItem::ReadParam(IAttrSet* pSet)
{
    AttrSetPtr pParam(pSet->GetChild("Param"));
    if (!pParam)
        return FALSE;
    BOOL bRead = TRUE;
    try {
        CAttrSetHelper helper(pParam.get());
        helper.GetAttr("Rect", m_rect);
        helper.GetAttr("Mode", m_nMode);
        helper.GetAttr("SyncID", m_nSyncID);
        helper.GetOptionalAttr("ToolDataCommand", m_strToolDataCommand, "");
        // Keeps the text as loaded, since tool edits later change m_strToolDataCommand.
        m_strLoadedToolDataCommand = m_strToolDataCommand;
        helper.GetOptionalAttr("PaneName", m_strPaneName, "");
    } catch (CAttrSetException* e) {
        // Fields read before the exception keep their new values; only the return value tells of
        // the failure.
        e->Delete();
        bRead = FALSE;
    }
    // Runs after a failed read too, so the mode is within 0 to 16 in either case: a stored 17
    // becomes 0.
    if (m_nMode < 0 || m_nMode > PANE_MODE_LAST)
        m_nMode = 0;
    return bRead;
}

BOOL CPaneItem::WriteParam(IAttrSet* pSet) const
{
    AttrSetPtr pParam(pSet->GetChild("Param"));
    if (!pParam)
        return FALSE;
    try {
        CAttrSetHelper helper(pParam.get());
        helper.SetAttr("Rect", m_rect);
        helper.SetAttr("Mode", m_nMode);
        helper.SetAttr("SyncID", m_nSyncID);
        // Empty texts are left out, and ReadParam takes "" for a missing one, so they still come
        // back empty.
        if (!m_strToolDataCommand.IsEmpty())
            helper.SetAttr("ToolDataCommand", m_strToolDataCommand);
        if (!m_strPaneName.IsEmpty())
            helper.SetAttr("PaneName", m_strPaneName);
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CPaneItem::ReadMode(IAttrSet* pMode, CModeData* pData, int nVersion)
{
    if (!pData->Load(pMode, nVersion)) {
        muShowMessage(NULL, kLoadFailedText, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // Reached only after a successful load; settings that failed to load are not validated.
    pData->Validate();
    return TRUE;
}

BOOL CPaneItem::WriteMode(IAttrSet* pSet, CModeData* pData, int nMode, int nVersion)
{
    // The element is found by its decimal index, so mode 10 goes under Index "10".
    AttrSetPtr pMode(pSet->GetChild("Mode", "Index", IndexText(nMode)));
    if (!pMode)
        return FALSE;
    return pData->SaveBase(pMode.get(), nVersion) && pData->Save(pMode.get(), nVersion);
}

BOOL CPaneItem::LoadActiveMode(IAttrSet* pSet, int nVersion)
{
    if (pSet == NULL || !ReadParam(pSet))
        return FALSE;
    AttrSetPtr pMode(pSet->GetChild("Mode", "Index", IndexText(m_nMode)));
    // No "Mode" element, or mode 0, is not an error: the fields of "Param" are in place and no
    // settings object is made here.
    if (!pMode || m_nMode == 0)
        return TRUE;
    CModeData* pData = TakeModeData(m_nMode);
    if (pData == NULL)
        return FALSE;
    // Without the flag SaveActiveMode would leave these settings out of the next save.
    pData->SetInitFlag(1);
    return ReadMode(pMode.get(), pData, nVersion);
}

BOOL CPaneItem::LoadAllModes(IAttrSet* pSet, int nVersion)
{
    if (pSet == NULL || !ReadParam(pSet))
        return FALSE;
    for (int nMode = PANE_MODE_FIRST; nMode <= PANE_MODE_LAST; ++nMode) {
        AttrSetPtr pMode(pSet->GetChild("Mode", "Index", IndexText(nMode)));
        if (!pMode) {
            // Only the item's own mode has to be present. With own mode 10, a missing mode 3 is
            // passed over but a missing mode 10 fails the load.
            if (nMode == m_nMode)
                return FALSE;
            continue;
        }
        CModeData* pData = TakeModeData(nMode);
        if (pData == NULL)
            return FALSE;
        // The item's own mode is read in full whatever its element says. For another mode LoadBase
        // has to come before the flag test below, which decides whether the rest of its settings
        // is read.
        if (nMode == m_nMode)
            pData->SetInitFlag(1);
        else
            pData->LoadBase(pMode.get(), nVersion);
        if (pData->GetInitFlag() != 0 && !ReadMode(pMode.get(), pData, nVersion))
            return FALSE;
    }
    return TRUE;
}

BOOL CPaneItem::SaveActiveMode(IAttrSet* pSet, int nVersion)
{
    if (pSet == NULL || !pSet->IsWriting() || !WriteParam(pSet))
        return FALSE;
    CModeData* pData = m_nMode != 0 ? GetActiveModeData() : NULL;
    // A mode without settings in use still counts as saved; "Param" has been written by then.
    if (pData == NULL || pData->GetInitFlag() == 0)
        return TRUE;
    return WriteMode(pSet, pData, pData->GetMode(), nVersion);
}

BOOL CPaneItem::SaveAllModes(IAttrSet* pSet, int nVersion)
{
    if (pSet == NULL || !pSet->IsWriting() || !WriteParam(pSet))
        return FALSE;
    for (int nMode = PANE_MODE_FIRST; nMode <= PANE_MODE_LAST; ++nMode) {
        CModeData* pData = GetModeData(nMode);
        if (pData != NULL && pData->GetInitFlag() != 0 && !WriteMode(pSet, pData, nMode, nVersion))
            return FALSE;
    }
    return TRUE;
}

BOOL CPaneItem::SaveListID(IAttrSet* pSet, CMapStringToPtr* pSeen)
{
    if (pSeen == NULL)
        return FALSE;
    CModeData* pData = GetActiveModeData();
    CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    if (pID == NULL)
        return TRUE;
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr != NULL) {
        // The ID object of the settings is itself updated here; one with a name passes that name
        // back in.
        if (pID->GetName().IsEmpty())
            pID->SetNameAndList(pMgr);
        else
            pID->SetNameAndList(pID->GetName(), pMgr);
    }
    const CString strKey = pID->GetString();
    void* pFound = NULL;
    // The map serves as a set: its values are all NULL, so the return value of Lookup counts, not
    // pFound.
    if (pSeen->Lookup(strKey, pFound))
        return TRUE;
    pSeen->SetAt(strKey, NULL);
    if (strKey.IsEmpty())
        return TRUE;
    try {
        // With its name and codes, so that the page brings its list along.
        CAttrSetHelper(pSet).SetAttr("ListID", pID->GetStringForList());
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CPaneItem::SaveTitle(IAttrSet* pSet, CMapStringToPtr* pSeen)
{
    if (pSeen == NULL)
        return FALSE;
    CModeData* pData = GetActiveModeData();
    CString strTitleID;
    if (pData == NULL || !pData->GetTitleListID(&strTitleID))
        return TRUE;
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    // Takes ownership of the title, which is deleted on whichever return is taken.
    std::unique_ptr<CMUTitle> pTitle(pMgr != NULL ? pMgr->GetTitle(strTitleID) : NULL);
    void* pFound = NULL;
    // Nothing to write is a success: the title is unknown, a system title or already in pSeen. The
    // NULL test has to come first, as the others use the title.
    if (!pTitle || pTitle->IsSystemTitle() || pSeen->Lookup(pTitle->GetID(), pFound))
        return TRUE;
    pSeen->SetAt(pTitle->GetID(), NULL);
    try {
        CAttrSetHelper helper(pSet);
        helper.SetAttr("ID", pTitle->GetID());
        helper.SetAttr("Name", pTitle->GetName());
        helper.SetAttr("CycleTime", pTitle->GetCycleTime());
        helper.SetAttr("Value", pTitle->GetFieldList());
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
