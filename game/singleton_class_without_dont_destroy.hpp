#pragma once

#include "game/singleton.hpp"

namespace Utilities {

// The single instance belongs to its scene and ends with it.
template <class T>
class SingletonClassWithoutDontDestroy : public Singleton<T> {
protected:
    void OnCreate() override { Singleton<T>::OnCreate(); }
};

}  // namespace Utilities
