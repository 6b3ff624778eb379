// What a registry store's look-ups last answered, keys by folded path and
// values by key and folded name, each found or known missing. The store
// empties it when it writes or another connection has written the file.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <unordered_map>

class CRegistryCache {
public:
    struct Value {
        bool exists = false;
        DWORD type = 0;
        std::string data;
    };

    // False when the path was not looked up since the cache was emptied.
    bool FindKey(const std::string& path, bool* exists, LONGLONG* serial) const;
    void PutKey(const std::string& path, bool exists, LONGLONG serial);
    const Value* FindValue(const std::string& key, const std::string& folded) const;
    void PutValue(const std::string& key, const std::string& folded, Value value);
    void Clear();

private:
    struct KeyEntry {
        bool exists;
        LONGLONG serial;
    };

    static std::string ValueName(const std::string& key, const std::string& folded);
    // A process that asks for ever new names keeps no more than this.
    void MakeRoom();

    std::unordered_map<std::string, KeyEntry> m_keys;
    std::unordered_map<std::string, Value> m_values;
};
