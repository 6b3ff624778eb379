// The test service as a program of its own (build/bin/brokersim), for the
// tests and benchmarks that kill it with -9 and start it again on its port
// and its store.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class CBrokerSimProcess {
public:
    CBrokerSimProcess() = default;
    ~CBrokerSimProcess();
    CBrokerSimProcess(const CBrokerSimProcess&) = delete;
    CBrokerSimProcess& operator=(const CBrokerSimProcess&) = delete;

    // The brokersim beside the running program.
    static std::string BesideThisProgram();

    // Starts PROGRAM with ARGS and waits for the base address it prints;
    // false, with the program ended, when none comes within nTimeoutMs.
    bool Start(const std::string& program, const std::vector<std::string>& args, int nTimeoutMs = 20000);
    // SIGKILL and reap; nothing of the program's is finished.
    void Kill();
    // SIGTERM and reap: the service stops as a person stops it.
    int Stop();
    bool IsRunning() const { return m_pid > 0; }
    pid_t GetPid() const { return m_pid; }
    // "http://127.0.0.1:PORT/ts/", as it printed it.
    const std::string& GetBaseUrl() const { return m_strBaseUrl; }
    int GetPort() const;

private:
    int Reap();

    pid_t m_pid = -1;
    std::string m_strBaseUrl;
};
