#include "frame/PluginRegistry.h"

std::vector<IKWPlugin*> CPluginRegistry::GetRunningPlugins() const
{
    std::vector<IKWPlugin*> plugins;
    for (const auto& [strFile, entry] : m_entries)
        if (entry.m_pPlugin != NULL)
            plugins.push_back(entry.m_pPlugin);
    return plugins;
}

void CPluginRegistry::ResetPluginsOfFrame(CMainFrame*) {}
