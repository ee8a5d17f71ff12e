#pragma once

#include "game/singleton.hpp"

namespace Utilities {

// The single instance survives scene loads. Base of every manager of the game.
template <class T>
class SingletonClass : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        this->GetSceneObject().DontDestroyOnLoad();
    }
};

}  // namespace Utilities
