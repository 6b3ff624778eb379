// Kill -9 in the middle of a store's saves: a child of the test program saves
// the store over and over, and is killed at a random moment of a save, as
// many times as asked; after each kill the store is read.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace zultest {

struct CKilledSaves {
    int nKills = 0;
    // Kills that landed while inSave held.
    int nInSave = 0;
    // Kills after which the store did not read as its old or its new state.
    int nTorn = 0;
    // Kills after which more files lay in the folder than the store's own
    // and the one temporary the last kill may leave.
    int nStray = 0;
};

// Starts child NAME with FOLDER as its first argument; the child writes
// "<folder>/started" once its first save is done and then saves forever. It
// is killed as soon as inSave holds (the test's chosen point of a save:
// polled without pause), at the latest a random time up to nMaxDelayUs
// after the start, nKills times; readsWhole tells whether the store reads as
// either of its states, and storeFiles names the store's own files in the
// folder.
CKilledSaves KillDuringSaves(const std::string& name, const std::string& folder, int nKills, int nMaxDelayUs,
    const std::function<bool()>& inSave, const std::function<bool()>& readsWhole,
    const std::set<std::string>& storeFiles);

} // namespace zultest
