#include "frame/PluginRegistry.h"

#include "platform/kernel/Module.h"

namespace {
typedef int (*PluginPreTranslateFn)(MSG* pMsg);
}

std::vector<IKWPlugin*> CPluginRegistry::GetRunningPlugins() const
{
    std::vector<IKWPlugin*> plugins;
    for (const auto& [strFile, entry] : m_entries)
        if (entry.m_pPlugin != NULL)
            plugins.push_back(entry.m_pPlugin);
    return plugins;
}

void CPluginRegistry::ResetPluginsOfFrame(CMainFrame*) {}

BOOL CPluginRegistry::PreTranslateMessage(MSG* pMsg) const
{
    for (const auto& [strFile, entry] : m_entries) {
        // A NULL module would name the program itself.
        if (entry.m_hModule == NULL)
            continue;
        auto pfn = reinterpret_cast<PluginPreTranslateFn>(::GetProcAddress(entry.m_hModule, "KWPluginPreTranslateMessage"));
        if (pfn != NULL && pfn(pMsg) != 0)
            return TRUE;
    }
    return FALSE;
}
