#pragma once

#include <memory>

namespace tessarune {

/// Gives the running `Runtime` a service to destroy, and the pointer to clear when it does.
void adoptService(void* service, void (*destroy)(void*), void*& slot);

/// Base of the one-per-process objects. The instance is made on first use and destroyed with the
/// `Runtime`, after the display objects, so that a test can start a second client afresh.
template <class T>
class Service {
public:
    static T& getInstance()
    {
        if (!instance_)
            adoptService(
                new T(), [](void* service) { delete static_cast<T*>(service); }, instance_);
        return *static_cast<T*>(instance_);
    }

    static bool hasInstance() { return instance_ != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;

private:
    static inline void* instance_ = nullptr;
};

} // namespace tessarune
