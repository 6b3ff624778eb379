// One tab of a pane: the mode it shows, one settings object for every mode it
// has used, its rectangle, sync group, tab name and drawing-tool reference.
// The pane entry of the page layout owns it.
#pragma once

#include "charts/tools/ToolRecord.h"
#include "platform/afx.h"

#include <map>
#include <vector>

class CModeData;
class IAttrSet;

#define PANE_MODE_FIRST 1
#define PANE_MODE_LAST 16

class CPaneItem {
public:
    CPaneItem();
    // Deep-copies the settings; the tool list, tool symbol and last tool
    // start empty.
    CPaneItem(const CPaneItem& item);
    virtual ~CPaneItem();
    CPaneItem& operator=(const CPaneItem&) = delete;

    // For an item that holds no settings yet; the tool fields stay.
    void CopyFrom(const CPaneItem& item);
    // Fresh settings for modes 1 to 16, none of them "Init".
    void SetDefault();

    CModeData* GetModeData(int nMode) const;
    CModeData* GetActiveModeData() const { return GetModeData(m_nMode); }
    // The item owns the object from here on.
    void AddModeData(CModeData* pData, int nMode);
    CModeData* CreateModeData(int nMode);
    void ResetInitFlags();
    int ClearAllNonUserSettings();
    void SetParam(const CString& strParam, int nArg);
    int FindSymbolGroup(CString* pSymbol) const;
    BOOL CheckCommandText(CString* pText, int* pResult) const;

    // A page's tab: "Param" and the "Mode" element of the item's own mode.
    BOOL LoadActiveMode(IAttrSet* pSet, int nVersion);
    BOOL SaveActiveMode(IAttrSet* pSet, int nVersion);
    // The default item: "Param" and every mode whose settings are "Init".
    BOOL LoadAllModes(IAttrSet* pSet, int nVersion);
    BOOL SaveAllModes(IAttrSet* pSet, int nVersion);
    // The page's symbol list and title of the active mode, once per page.
    BOOL SaveListID(IAttrSet* pSet, CMapStringToPtr* pSeen);
    BOOL SaveTitle(IAttrSet* pSet, CMapStringToPtr* pSeen);

    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetSyncID() const { return m_nSyncID; }
    void SetSyncID(int nSyncID) { m_nSyncID = nSyncID; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CString GetPaneName() const { return m_strPaneName; }
    void SetPaneName(LPCTSTR pszName) { m_strPaneName = pszName; }
    CString GetToolDataCommand() const { return m_strToolDataCommand; }
    CString GetLoadedToolDataCommand() const { return m_strLoadedToolDataCommand; }
    void SetToolDataCommand(const CString& strCommand) { m_strToolDataCommand = strCommand; }
    int GetLastTool() const { return m_nLastTool; }
    void SetLastTool(int nTool) { m_nLastTool = nTool; }

    // The drawing tools of the tab's charts, all of one symbol.
    const std::vector<CToolRecord>& GetToolList() const { return m_tools; }
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    CString GetToolSymbol() const { return m_strToolSymbol; }
    // Empties the tools; with a symbol, loads that symbol's tools of the command.
    void SetToolSymbol(LPCSTR pszSymbol);
    // A tool equal to one in the list is not added again.
    void AddTool(const CToolRecord& tool);
    // The tools at the increasing positions, or every tool for NULL; how many went.
    int RemoveTools(const int* pIndices, int nCount);
    // A tool whose anchors the chart found again; nothing for a position
    // outside the list.
    void ReplaceTool(int nIndex, const CToolRecord& tool);
    void UpdateToolDataCommand();

private:
    void DeleteModeData();
    void CopyModeData(const CPaneItem& item);
    CModeData* TakeModeData(int nMode);
    BOOL ReadParam(IAttrSet* pSet);
    BOOL WriteParam(IAttrSet* pSet) const;
    // "Mode" with "Index" nMode holding "Init" and the settings.
    static BOOL WriteMode(IAttrSet* pSet, CModeData* pData, int nMode, int nVersion);
    static BOOL ReadMode(IAttrSet* pMode, CModeData* pData, int nVersion);

    CRect m_rect;
    int m_nMode = 0;
    // Slot 0 stays NULL; one entry per mode in the order they were added.
    std::vector<CModeData*> m_modeData;
    std::map<int, int> m_modeIndex;
    int m_nSyncID = -1;
    CString m_strToolDataCommand;
    CString m_strLoadedToolDataCommand;
    int m_nLastTool = 0;
    CString m_strPaneName;
    std::vector<CToolRecord> m_tools;
    CString m_strToolSymbol;
};

// The item new panes take their settings from: def.xml's, else the default.
CPaneItem* GetDefaultPaneItem();
