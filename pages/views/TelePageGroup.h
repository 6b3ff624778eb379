// One group of the quote server's page directory: its entry, its
// sub-groups and the page symbols the server lists for it.
#pragma once

#include "outside/ZNProxy/ZNFixPages.h"

#include <memory>
#include <vector>

class CTelePageGroup {
public:
    explicit CTelePageGroup(const ZNGroupEntry& entry) : m_entry(entry) {}
    ~CTelePageGroup();
    CTelePageGroup(const CTelePageGroup&) = delete;
    CTelePageGroup& operator=(const CTelePageGroup&) = delete;

    const ZNGroupEntry& GetEntry() const { return m_entry; }
    void AddSubGroup(std::unique_ptr<CTelePageGroup> pGroup) { m_subGroups.push_back(std::move(pGroup)); }
    // Takes the server's block; the group frees it.
    void SetSymbols(ZNGroupSymbol* pSymbols, int nCount);
    // The group's own symbols first, then each sub-group's; case matters.
    const ZNGroupSymbol* FindPageSymbol(const char* pszSymbol) const;

private:
    ZNGroupEntry m_entry;
    std::vector<std::unique_ptr<CTelePageGroup>> m_subGroups;
    ZNGroupSymbol* m_pSymbols = nullptr;
    int m_nSymbols = 0;
};
