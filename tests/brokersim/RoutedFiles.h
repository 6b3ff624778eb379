// The files folder of the test service behind a bare front, as the service
// routes it: the request's path goes through the route table, and only its
// files row reaches the folder.
#pragma once

#include "brokersim/BrokerSimFiles.h"
#include "brokersim/BrokerSimRoutes.h"

inline CBrokerSimWire RoutedFileAnswer(CBrokerSimFiles& files, CBrokerSimRequest& request)
{
    CBrokerSimRoutes::Route route;
    if (CBrokerSimRoutes().Find(request.strPath, &route) != CBrokerSimRoutes::Found
        || route.part != CBrokerSimRoutes::PartFiles) {
        CBrokerSimWire wire;
        wire.strHead = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        return wire;
    }
    request.strPage = route.strPage;
    return files.Answer(request);
}
