#pragma once

// Every control interface builds its instances through one of these: the
// widgets and Qt Quick back ends each register how they make the interface's
// class, and the interface's createInstance picks one by windowing
// subsystem. A subsystem other than the two, or a back end not linked into
// the program, gives none.

#include "scl/window/IWindow.h"

#include <array>
#include <functional>
#include <utility>

namespace Vivor::scl {

template <class Interface, class... Args>
class CControlFactory
{
public:
    using Maker = std::function<Interface*(Args...)>;

    // Replaces the maker of one subsystem; an empty maker removes it.
    static void setMaker(WindowingSubsystem subsystem, Maker maker)
    {
        makers()[static_cast<std::size_t>(subsystem)] = std::move(maker);
    }

    // A new instance the caller owns, or none.
    static Interface* create(int subsystem, Args... args)
    {
        if (subsystem != wsWidgets && subsystem != wsQuick)
            return nullptr;
        const Maker& maker = makers()[static_cast<std::size_t>(subsystem)];
        return maker ? maker(std::forward<Args>(args)...) : nullptr;
    }

private:
    static std::array<Maker, 2>& makers()
    {
        static std::array<Maker, 2> s_makers;
        return s_makers;
    }
};

} // namespace Vivor::scl
