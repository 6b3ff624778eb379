/*
 * Answers look-ups from three hash containers whose entries count against one shared limit. A put
 * that would pass the limit empties all three first, so what FindValue points to must be copied
 * before the next put or Clear.
 */
#include "platform/kernel/RegistryCache.h"

namespace {

const size_t kMaxEntries = 8192;

} // namespace

bool CRegistryCache::FindKey(const std::string& path, bool* exists, LONGLONG* serial) const
{
    auto it = m_keys.find(path);
    if (it == m_keys.end())
        return false;
    *exists = it->second.exists;
    *serial = it->second.serial;
    return true;
}

void CRegistryCache::PutKey(const std::string& path, bool exists, LONGLONG serial)
{
    MakeRoom(1);
    m_keys[path] = KeyEntry{exists, serial};
}

const CRegistryCache::Value* CRegistryCache::FindValue(const std::string& key, const std::string& folded) const
{
    static const Value kMissing{};
    auto it = m_values.find(ValueName(key, folded));
    if (it != m_values.end())
        return &it->second;
    // With the key's values all loaded, a name not among them is known to be missing, which spares
    // the store a query.
    return m_wholeKeys.count(key) > 0 ? &kMissing : nullptr;
}

void CRegistryCache::PutValue(const std::string& key, const std::string& folded, Value value)
{
    MakeRoom(1);
    m_values[ValueName(key, folded)] = std::move(value);
}

void CRegistryCache::PutValues(const std::string& key, std::vector<std::pair<std::string, Value>> values)
{
    // Room is made before the first insert: a Clear halfway would drop some values while the key
    // was still marked whole, and those would then read as missing.
    MakeRoom(values.size() + 1);
    for (auto& value : values)
        m_values[ValueName(key, value.first)] = std::move(value.second);
    m_wholeKeys.insert(key);
}

void CRegistryCache::Clear()
{
    m_keys.clear();
    m_values.clear();
    m_wholeKeys.clear();
}

// Neither a path nor a name holds a NUL.
std::string CRegistryCache::ValueName(const std::string& key, const std::string& folded)
{
    std::string name;
    name.reserve(key.size() + 1 + folded.size());
    name.append(key).push_back('\0');
    name.append(folded);
    return name;
}

void CRegistryCache::MakeRoom(size_t entries)
{
    if (m_keys.size() + m_values.size() + m_wholeKeys.size() + entries > kMaxEntries)
        Clear();
}
