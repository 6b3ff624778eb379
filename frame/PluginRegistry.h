// The plug-ins the frame manager has loaded, by library file name. A library
// stays loaded until the frame manager goes; its plug-in may be finished and
// started again from it.
#pragma once

#include "frame/PluginEntry.h"
#include "platform/core/String.h"
#include "platform/user/Messages.h"

#include <map>
#include <vector>

class CMainFrame;
class IKWApp;
class IKWPluginSite;

class CPluginRegistry {
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry of a library loaded and initialised; an entry of that name
    // is replaced.
    void Insert(const CString& strFile, const CPluginEntry& entry) { m_entries[strFile] = entry; }
    // NULL for a library not loaded.
    CPluginEntry* Find(const CString& strFile);
    // The plug-ins not finished, in the order of their file names.
    std::vector<IKWPlugin*> GetRunningPlugins() const;
    // The running plug-ins that pFrame started hear of its closing.
    void ResetPluginsOfFrame(CMainFrame* pFrame, IKWApp* pApp);
    // The library's end call for the plug-in, which the entry then forgets;
    // FALSE for a plug-in of no entry.
    BOOL Finish(IKWPlugin* pPlugin, IKWPluginSite* pSite);
    // The plug-in released from the site, then the library's end call for
    // it; the entry keeps its library.
    static void FinishEntry(CPluginEntry& entry, IKWPluginSite* pSite);
    // The entries in the order of their file names.
    std::vector<CPluginEntry*> GetEntries();
    // Every loaded library that exports the message hook sees the message,
    // its plug-in finished or not; TRUE once one took it.
    BOOL PreTranslateMessage(MSG* pMsg) const;

private:
    std::map<CString, CPluginEntry> m_entries;
};
