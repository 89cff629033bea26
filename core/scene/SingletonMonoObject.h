#pragma once

#include "core/scene/MonoObject.h"

// The type under which SingletonManager holds the singleton components. Initialize runs once when the
// singleton is made; Release undoes it (SingletonMono's Release also unregisters and destroys it).
class SingletonMonoObject : public MonoObject {
public:
    virtual void Initialize() = 0;
    virtual void Release() = 0;
};
