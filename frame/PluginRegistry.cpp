/*
 * Keeps the loaded plug-in libraries by file name and reaches their exported functions by name at
 * each call. An export that a library lacks is passed over. Finishing a plug-in empties its
 * entry's pointer but leaves the entry and module in place.
 */
#include "frame/PluginRegistry.h"

#include "frame/KWPlugin.h"
#include "platform/kernel/Module.h"

namespace {
typedef int (*PluginPreTranslateFn)(MSG* pMsg);
typedef void (*PluginFiniFn)(IKWPlugin* pPlugin);
typedef void (*PluginResetFn)(IKWPlugin* pPlugin, IKWApp* pApp);

template <class Fn>
Fn FindExport(HMODULE hModule, LPCSTR pszName)
{
    // A NULL module would name the program itself.
    return hModule != NULL ? reinterpret_cast<Fn>(::GetProcAddress(hModule, pszName)) : NULL;
}
} // namespace

CPluginEntry* CPluginRegistry::Find(const CString& strFile)
{
    auto it = m_entries.find(strFile);
    return it != m_entries.end() ? &it->second : NULL;
}

// The list is a copy, so a caller can finish plug-ins while walking it.
std::vector<IKWPlugin*> CPluginRegistry::GetRunningPlugins() const
{
    std::vector<IKWPlugin*> plugins;
    for (const auto& [strFile, entry] : m_entries)
        if (entry.m_pPlugin != NULL)
            plugins.push_back(entry.m_pPlugin);
    return plugins;
}

void CPluginRegistry::ResetPluginsOfFrame(CMainFrame* pFrame, IKWApp* pApp)
{
    for (auto& [strFile, entry] : m_entries) {
        if (entry.m_pOwner != pFrame || entry.m_pPlugin == NULL)
            continue;
        if (auto pfnReset = FindExport<PluginResetFn>(entry.m_hModule, "KWPluginReset"))
            pfnReset(entry.m_pPlugin, pApp);
    }
}

void CPluginRegistry::FinishEntry(CPluginEntry& entry, IKWPluginSite* pSite)
{
    IKWPlugin* pPlugin = entry.m_pPlugin;
    // Cleared before the plug-in is called, so a call back into the registry no longer finds it.
    // The caller makes sure the pointer is not NULL.
    entry.m_pPlugin = NULL;
    // The site is released before KWPluginFini, after which the pointer is not used again.
    pPlugin->ReleaseSite(pSite);
    if (auto pfnFini = FindExport<PluginFiniFn>(entry.m_hModule, "KWPluginFini"))
        pfnFini(pPlugin);
}

BOOL CPluginRegistry::Finish(IKWPlugin* pPlugin, IKWPluginSite* pSite)
{
    if (pPlugin == NULL)
        return FALSE;
    for (auto& [strFile, entry] : m_entries) {
        if (entry.m_pPlugin == pPlugin) {
            FinishEntry(entry, pSite);
            return TRUE;
        }
    }
    return FALSE;
}

// The pointers lead into m_entries itself and last only as long as their entries.
std::vector<CPluginEntry*> CPluginRegistry::GetEntries()
{
    std::vector<CPluginEntry*> entries;
    for (auto& [strFile, entry] : m_entries)
        entries.push_back(&entry);
    return entries;
}

BOOL CPluginRegistry::PreTranslateMessage(MSG* pMsg) const
{
    for (const auto& [strFile, entry] : m_entries) {
        // Libraries are asked even when their plug-in is finished; the first nonzero answer ends
        // the round.
        auto pfn = FindExport<PluginPreTranslateFn>(entry.m_hModule, "KWPluginPreTranslateMessage");
        if (pfn != NULL && pfn(pMsg) != 0)
            return TRUE;
    }
    return FALSE;
}
