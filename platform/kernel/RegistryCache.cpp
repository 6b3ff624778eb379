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
    MakeRoom();
    m_keys[path] = KeyEntry{exists, serial};
}

const CRegistryCache::Value* CRegistryCache::FindValue(const std::string& key, const std::string& folded) const
{
    auto it = m_values.find(ValueName(key, folded));
    return it == m_values.end() ? nullptr : &it->second;
}

void CRegistryCache::PutValue(const std::string& key, const std::string& folded, Value value)
{
    MakeRoom();
    m_values[ValueName(key, folded)] = std::move(value);
}

void CRegistryCache::Clear()
{
    m_keys.clear();
    m_values.clear();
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

void CRegistryCache::MakeRoom()
{
    if (m_keys.size() + m_values.size() >= kMaxEntries)
        Clear();
}
