// A view's account query in flight, which gives way when another view
// takes over (CDealMgr::CancelRequest).
#pragma once

class IMutQueryOwner {
public:
    virtual void DropQuery() = 0;

protected:
    ~IMutQueryOwner() = default;
};
