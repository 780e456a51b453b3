#pragma once

namespace toolkit {

// Implemented by components that must reset themselves when their pooled object is handed out
// again (OnReset) or given back (OnRelease).
class PooledObjectListener {
public:
    virtual ~PooledObjectListener() = default;
    virtual void OnRelease() = 0;
    virtual void OnReset() = 0;
};

}  // namespace toolkit
