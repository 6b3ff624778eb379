// What a registry store's look-ups last answered, keys by folded path and
// values by key and folded name, each found or known missing, and the keys
// whose values were all read at once. The store empties it when it writes or
// another connection has written the file.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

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
    // Null when neither the value nor all of its key's values were looked up.
    const Value* FindValue(const std::string& key, const std::string& folded) const;
    void PutValue(const std::string& key, const std::string& folded, Value value);
    // Every value KEY has, by folded name: any other name is missing.
    void PutValues(const std::string& key, std::vector<std::pair<std::string, Value>> values);
    void Clear();

private:
    struct KeyEntry {
        bool exists;
        LONGLONG serial;
    };

    static std::string ValueName(const std::string& key, const std::string& folded);
    // A process that asks for ever new names keeps no more than this.
    void MakeRoom(size_t entries);

    std::unordered_map<std::string, KeyEntry> m_keys;
    std::unordered_map<std::string, Value> m_values;
    std::unordered_set<std::string> m_wholeKeys;
};
