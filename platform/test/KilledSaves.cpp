#include "platform/test/KilledSaves.h"

#include "platform/test/ChildProcess.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace zultest {

CKilledSaves KillDuringSaves(const std::string& name, const std::string& folder, int nKills, int nMaxDelayUs,
    const std::function<bool()>& inSave, const std::function<bool()>& readsWhole,
    const std::set<std::string>& storeFiles)
{
    namespace fs = std::filesystem;
    CKilledSaves result;
    const std::string started = folder + "/started";
    std::mt19937 random(std::random_device{}());
    for (int nKill = 0; nKill < nKills; ++nKill) {
        fs::remove(started);
        const pid_t child = SpawnChild(name, {folder});
        if (child <= 0)
            break;
        for (int nWait = 0; nWait < 30000 && !fs::exists(started); ++nWait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!fs::exists(started)) {
            kill(child, SIGKILL);
            WaitChild(child);
            break;
        }
        const auto until = std::chrono::steady_clock::now()
            + std::chrono::microseconds(std::uniform_int_distribution<int>(0, nMaxDelayUs)(random));
        bool bInSave = false;
        while (!(bInSave = inSave()) && std::chrono::steady_clock::now() < until) {
        }
        kill(child, SIGKILL);
        result.nInSave += bInSave;
        if (WaitChild(child) != 128 + SIGKILL)
            break;
        ++result.nKills;
        result.nTorn += !readsWhole();
        int nOthers = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            nOthers += file != "started" && storeFiles.count(file) == 0;
        }
        result.nStray += nOthers > 1;
    }
    return result;
}

} // namespace zultest
