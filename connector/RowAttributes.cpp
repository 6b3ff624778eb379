#include "connector/RowAttributes.h"

#include <algorithm>

CRowAttributes::CRowAttributes(const FieldMapEntry* pMap)
{
    if (pMap == NULL)
        return;
    for (const FieldMapEntry* p = pMap; p->name[0] != '\0'; ++p)
        m_names.emplace_back(std::string_view(p->name), static_cast<size_t>(p - pMap));
    std::sort(m_names.begin(), m_names.end());
    m_values.resize(m_names.size());
}

void CRowAttributes::Read(pugi::xml_node row)
{
    m_values.assign(m_values.size(), NULL);
    for (pugi::xml_attribute attr : row.attributes()) {
        std::string_view name(attr.name());
        auto it = std::lower_bound(m_names.begin(), m_names.end(), name,
            [](const std::pair<std::string_view, size_t>& entry, std::string_view key) { return entry.first < key; });
        for (; it != m_names.end() && it->first == name; ++it) {
            if (m_values[it->second] == NULL)
                m_values[it->second] = attr.value();
        }
    }
}
