#include "platform/user/ModalResponder.h"

#include <mutex>

namespace {

std::mutex& ResponderLock()
{
    static std::mutex lock;
    return lock;
}

ZulModalResponder& Responder()
{
    static ZulModalResponder responder;
    return responder;
}

} // namespace

void ZulSetModalResponder(ZulModalResponder responder)
{
    std::lock_guard<std::mutex> lock(ResponderLock());
    Responder() = std::move(responder);
}

bool ZulAskModalResponder(const CModalRequest& request, INT_PTR* result)
{
    ZulModalResponder responder;
    {
        std::lock_guard<std::mutex> lock(ResponderLock());
        responder = Responder();
    }
    // Called unlocked: a responder may open another box.
    return responder && responder(request, result);
}

bool ZulHasModalResponder()
{
    std::lock_guard<std::mutex> lock(ResponderLock());
    return static_cast<bool>(Responder());
}
