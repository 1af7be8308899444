#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVServices.h"

namespace qv {

/// Turns a component class `T` into a process-wide service: made on first use, found again by type from any thread,
/// kept across scene switches. Once its instance has been destroyed the type stays gone: `Instance()` yields null for
/// the rest of the run. A service that overrides `OnDestroy` calls this one's.
template <class T>
class QVSingleton : public QVBaseBehaviour {
public:
    /// The existing instance; else a `T` found in the loaded scenes, adopted as it is; else a new one on its own node
    /// named "(singleton) <full type name>". Null once the instance has been destroyed. Any thread, but only the main
    /// thread may cause one to be made.
    static T* Instance() {
        State& s = GetState();
        const std::lock_guard lock(s.lock);
        if (!s.registered) {
            s.registered = true;
            QVServices::Register(&Forget);
        }
        if (T* existing = s.instance.Get()) return existing;
        if (s.applicationIsQuitting) return nullptr;
        if (Component* found = QVServices::FindInScenes(&IsT)) {
            s.instance = static_cast<T*>(found);
            return s.instance.Get();
        }
        return Create(s);
    }

    /// True once the instance has been destroyed.
    static bool IsQuitting() {
        State& s = GetState();
        const std::lock_guard lock(s.lock);
        return s.applicationIsQuitting;
    }

    // A destroyed service keeps its handlers registered; the bus skips observers that are gone.
    void OnDestroy() override {
        State& s = GetState();
        const std::lock_guard lock(s.lock);
        // A second component of the type in some scene does not end the service when it goes.
        if (s.instance.Get() != this) return;
        Log::Debug("SINGLETON DESTROY : {}", s.nm);
        s.applicationIsQuitting = true;
    }

private:
    struct State {
        // Recursive: the new service's creation step may ask for itself.
        std::recursive_mutex lock;
        Ref<T> instance;
        std::string nm;
        bool applicationIsQuitting = false;
        bool registered = false;
    };

    static State& GetState() {
        static State state;
        return state;
    }

    static bool IsT(const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }

    static void Forget() {
        State& s = GetState();
        const std::lock_guard lock(s.lock);
        s.instance = nullptr;
        s.nm.clear();
        s.applicationIsQuitting = false;
    }

    // The node is made inactive so that the instance is known before its creation step runs. That step is run here
    // rather than by the engine, which would only log its failure: a service that failed to come up is not kept, and
    // the next call tries again.
    static T* Create(State& s) {
        Node& home = QVServices::NewHome(QVServices::ShortName(typeid(T)));
        T* made = nullptr;
        try {
            made = &home.Add<T>();
            s.instance = made;
            s.nm = "(singleton) " + QVServices::FullName(typeid(T));
            home.SetName(s.nm);
            home.RunCreationStep(*made);
        } catch (...) {
            s.instance = nullptr;
            s.nm.clear();
            home.Destroy();
            throw;
        }
        home.SetActive(true);
        return made;
    }
};

}  // namespace qv
