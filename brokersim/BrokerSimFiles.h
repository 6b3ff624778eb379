// The test service's file side: GET /files/<name> from one folder, with the
// length, the file's time as Last-Modified and byte ranges, as the
// terminal's downloader fetches configuration files and update packages.
#pragma once

#include "brokersim/BrokerSimFront.h"

#include <mutex>
#include <string>

class CBrokerSimFiles {
public:
    explicit CBrokerSimFiles(const std::string& folder);

    // The file its route names (the request's page), GET only: 200 with the
    // whole file, 206 with the one range of "Range: bytes=N-", "bytes=N-M" or
    // "bytes=-N", 416 for a range at or past the end, 404 for a missing file
    // or a name that would leave the folder, links resolved.
    CBrokerSimWire Answer(const CBrokerSimRequest& request);

    void SetFolder(const std::string& folder);
    // Every later answer suffers it, until set back to FaultNone.
    void SetFault(CBrokerSimReply::Fault fault, int nFaultBytes = -1, int nFaultMs = 0);
    // Left out of every later answer (empty: none).
    void SetOmittedHeader(const std::string& name);
    // The number of file answers so far.
    int GetAnswerCount();

private:
    std::mutex m_mutex;
    std::string m_folder;
    CBrokerSimReply::Fault m_fault = CBrokerSimReply::FaultNone;
    int m_nFaultBytes = -1;
    int m_nFaultMs = 0;
    std::string m_omitted;
    int m_nAnswers = 0;
};
