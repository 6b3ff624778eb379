/*
 * Builds scripted replies by starting from the struct's defaults (status 200, gzipped Big5 XML, no
 * fault) and overriding only what each kind needs.
 */
#include "brokersim/BrokerSimReply.h"

CBrokerSimReply CBrokerSimReply::Xml(const std::string& body)
{
    CBrokerSimReply reply;
    reply.strBody = body;
    return reply;
}

CBrokerSimReply CBrokerSimReply::Status(int nStatus)
{
    CBrokerSimReply reply;
    reply.nStatus = nStatus;
    reply.strBody = "<html><body>error</body></html>";
    reply.strContentType = "text/html";
    reply.gzip = GzipNone;
    return reply;
}

CBrokerSimReply CBrokerSimReply::WithFault(Fault fault, int nFaultMs)
{
    // A well-formed, empty result, so that the faults which cut or delay a reply have bytes to
    // work on.
    CBrokerSimReply reply = Xml("<?xml version='1.0' encoding='big5' ?><Result><Data></Data></Result>");
    reply.fault = fault;
    reply.nFaultMs = nFaultMs;
    return reply;
}
