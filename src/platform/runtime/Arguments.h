#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tessarune {

/// The arguments of an event or a notification on their way from sender to receivers, types erased.
struct Arguments {
    /// Null when the sender gave only a name; receivers then see default values.
    const std::type_info* signature = nullptr;
    const void* const* values = nullptr;

    /// Throws when two declarations of one name disagree on its argument types.
    void expect(const std::type_info& expected) const;

    template <class T>
    const T& at(std::size_t index) const
    {
        if (signature)
            return *static_cast<const T*>(values[index]);
        if constexpr (std::is_default_constructible_v<T>) {
            static const T DEFAULT{};
            return DEFAULT;
        } else {
            throw std::bad_cast();
        }
    }
};

using Receiver = std::function<void(const Arguments&)>;

/// A receiver takes either all the arguments or none.
template <class Function, class... Args>
concept ReceiverOf = std::is_invocable_v<Function&, const Args&...> || std::is_invocable_v<Function&>;

template <class... Args, class Function, std::size_t... Index>
void callWith(Function& function, const Arguments& arguments, std::index_sequence<Index...>)
{
    arguments.expect(typeid(void(Args...)));
    function(arguments.at<Args>(Index)...);
}

template <class... Args, class Function>
Receiver makeReceiver(Function function)
{
    return [function = std::move(function)]([[maybe_unused]] const Arguments& arguments) mutable {
        if constexpr (std::is_invocable_v<Function&>)
            function();
        else
            callWith<Args...>(function, arguments, std::index_sequence_for<Args...>{});
    };
}

} // namespace tessarune
