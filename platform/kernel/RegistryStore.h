// One hive of the registry in an SQLite database. Keys are addressed by their
// folded path ("software\zulkor", "" is the hive's root) and a serial number,
// so that a key deleted and made again is not the key an old handle named; the
// spelling each key and value was created with is kept for enumeration. Every
// call answers a Win32 error code. Keys once looked up, and the values of a key
// (read together when one is first asked for), are answered from memory until
// this store writes or another connection to the file has written, which each
// call asks SQLite first.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/kernel/RegistryCache.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;
class CRegistryStatements;

class CRegistryStore {
public:
    struct Key {
        std::string path;
        LONGLONG serial = 0;
    };
    struct KeyInfo {
        DWORD subKeys = 0;
        DWORD maxSubKeyLen = 0;
        DWORD values = 0;
        DWORD maxValueNameLen = 0;
        DWORD maxValueLen = 0;
        ULONGLONG lastWrite = 0;
    };

    // A missing file that may not be created gives an empty read-only hive.
    // One that may be created is made readable by the user only. A damaged
    // one is set aside under a timestamped name, with its journal files, and
    // a fresh store starts, unless the file may not be created (shipped data)
    // or cannot be moved: then the hive is damaged and answers ERROR_BADDB.
    static std::shared_ptr<CRegistryStore> Open(const std::string& file, bool mayCreate);
    ~CRegistryStore();
    CRegistryStore(const CRegistryStore&) = delete;
    CRegistryStore& operator=(const CRegistryStore&) = delete;

    const std::string& File() const { return m_file; }
    bool IsReadOnly() const { return m_readOnly; }
    bool IsDamaged() const { return m_damaged; }
    // Where the damaged file was set aside as this store started; empty if it was not.
    const std::string& SetAsideAs() const { return m_setAside; }

    static std::string Fold(const std::string& text);

    bool Find(const std::string& path, Key* key);
    bool KeyExists(const Key& key);
    // PATH below PARENT: ERROR_KEY_DELETED when PARENT is gone, ERROR_FILE_NOT_FOUND when PATH is missing.
    LONG OpenKey(const Key& parent, const std::string& path, Key* key);
    // Creates the missing keys of COMPONENTS (original spelling) under KEY; *made
    // receives the last one.
    LONG CreateKey(const Key& key, const std::vector<std::string>& components, Key* made, bool* created);
    // Without RECURSIVE a key with subkeys is refused; KEEP leaves the key
    // itself with no values and no subkeys.
    LONG DeleteKey(const std::string& path, bool recursive, bool keep);
    LONG SetValue(const Key& key, const std::string& name, DWORD type, const std::string& data);
    LONG GetValue(const Key& key, const std::string& name, DWORD* type, std::string* data);
    LONG DeleteValue(const Key& key, const std::string& name);
    LONG EnumKey(const Key& key, DWORD index, std::string* name, ULONGLONG* lastWrite);
    LONG EnumValue(const Key& key, DWORD index, std::string* name, DWORD* type, std::string* data);
    LONG QueryInfo(const Key& key, KeyInfo* info);
    LONG Flush();

private:
    CRegistryStore(const std::string& file, sqlite3* db, bool readOnly);
    bool FindLocked(const std::string& path, Key* key);
    bool KeyExistsLocked(const Key& key);
    // Empties the cache when another connection has committed since the last call.
    void Refresh();
    // Within a write the file holds what may yet be rolled back.
    bool Caching() const;
    // All of KEY's values into the cache, one query for a section's reads;
    // false when they are too many or the query failed.
    bool LoadValues(const std::string& key);
    // The value named FOLDED of KEY, from the cache when it may answer.
    LONG ReadValue(const Key& key, const std::string& folded, CRegistryCache::Value* value);
    LONG Begin();
    LONG Commit();
    void Rollback();
    LONG Touch(const std::string& key);

    std::mutex m_lock;
    std::string m_file;
    sqlite3* m_db;
    // Prepared once each: a look-up costs its step, not a parse.
    std::unique_ptr<CRegistryStatements> m_statements;
    bool m_readOnly;
    CRegistryCache m_cache;
    // SQLite's count of other connections' commits when the cache was last right; -1 unknown.
    LONGLONG m_dataVersion = -1;
    bool m_damaged = false;
    std::string m_setAside;
};

// Where a damaged HKEY_CURRENT_USER store was set aside for a fresh one, so
// that the user can be told once: a later call answers empty until another is
// set aside. Opens that hive if nothing has yet; kept with the registry calls.
std::string ZulTakeRegistrySetAside();
