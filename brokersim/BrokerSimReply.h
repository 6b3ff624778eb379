// A scripted reply of the brokerage test service: the text, how it travels
// (gzip, M1, header spellings) and the fault it suffers on the way.
#pragma once

#include "brokersim/BrokerSimRequest.h"

#include <string>

struct CBrokerSimReply {
    enum Gzip { GzipNone, GzipOn, GzipCorrupt };
    enum Fault {
        FaultNone,
        FaultDrop,          // close without answering
        FaultCloseMidReply, // nFaultBytes of the reply (half when -1), then close
        FaultStall,         // wait nFaultMs (until the service stops when 0), then answer
        FaultTrickle,       // one byte every nFaultMs
        FaultShortBody,     // the full Content-Length, nFaultBytes fewer bytes (half when -1), close
        FaultPauseMidBody,  // the head and nFaultBytes of the body (half when -1), nFaultMs (until the
                            // service stops when 0) of silence, then the rest
    };

    int nStatus = 200;
    std::string strBody;
    std::string strContentType = "text/xml; charset=big5";

    Gzip gzip = GzipOn;
    std::string strEncodingHeader = "Content-Encoding"; // empty: not sent
    std::string strEncodingValue = "gzip";

    // M1 both ways: encrypted with the request's key (or nKeyDate and
    // nKeyIndex when set, or the clock's when the request was plain).
    bool bEncrypt = false;
    int nKeyDate = -1;
    int nKeyIndex = -1;
    std::string strEncMethodHeader = "X-YQ-EncMethod";
    std::string strEncMethodValue = "M1";
    std::string strEncKeyHeader = "X-YQ-EncKey";
    std::string strEncKeyValue; // sent in place of the key's "D-N" when set

    BrokerSimPairs extraHeaders;

    Fault fault = FaultNone;
    int nFaultBytes = -1;
    int nFaultMs = 0;

    static CBrokerSimReply Xml(const std::string& body);
    static CBrokerSimReply Status(int nStatus);
    static CBrokerSimReply WithFault(Fault fault, int nFaultMs = 0);
};
