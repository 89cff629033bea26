#pragma once

// An object that a Pooling hands out and takes back.
class IPoolingObject {
public:
    virtual ~IPoolingObject() = default;
    // Called when the object is handed out.
    virtual void OutofPool() = 0;
    // Called when the object becomes idle.
    virtual void IntoPool() = 0;
};
