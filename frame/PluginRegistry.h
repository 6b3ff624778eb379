// The plug-ins the frame manager has loaded, by library file name. No
// plug-in library ships with the program and the launcher takes none yet.
#pragma once

#include "frame/PluginEntry.h"
#include "platform/core/String.h"
#include "platform/user/Messages.h"

#include <map>
#include <vector>

class CMainFrame;

class CPluginRegistry {
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry of a library loaded and initialised; an entry of that name
    // is replaced.
    void Insert(const CString& strFile, const CPluginEntry& entry) { m_entries[strFile] = entry; }
    // The plug-ins not finished, in the order of their file names.
    std::vector<IKWPlugin*> GetRunningPlugins() const;
    void ResetPluginsOfFrame(CMainFrame* pFrame);
    // Every loaded library that exports the message hook sees the message,
    // its plug-in finished or not; TRUE once one took it.
    BOOL PreTranslateMessage(MSG* pMsg) const;

private:
    std::map<CString, CPluginEntry> m_entries;
};
