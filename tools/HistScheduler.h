// The history-data schedule: exchanges, their symbol types, the schedule
// groups of each and their TA entries, read from the configuration's
// HistData section and the user's choices in the registry.
#pragma once

#include "tools/HistSchGroup.h"

class CXmlDoc;

class CHistScheduler {
public:
    CHistScheduler() : m_root(-1, -1, NULL) {}
    CHistScheduler(const CHistScheduler&) = delete;
    CHistScheduler& operator=(const CHistScheduler&) = delete;

    // Builds the tree again. A configuration that cannot be read leaves the
    // tree as it was and still answers TRUE, so the schedule keeps running.
    BOOL Load();
    void LoadFrom(const CXmlDoc& doc);

    CHistNode& GetRoot() { return m_root; }
    CHistExch* FindExch(int nExch) const { return static_cast<CHistExch*>(m_root.FindChild(nExch)); }
    CHistSchGroup* FindGroup(int nExch, int nType, int nGroup) const;

private:
    CHistNode m_root;
};
