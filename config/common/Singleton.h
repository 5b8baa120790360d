#pragma once

// The process-wide instance of a class: built by the first call of instance(),
// with thread-safe one-time initialisation, and destroyed at program exit.

namespace Vivor::common {

template <typename T>
class CSingleton
{
public:
    static T& instance()
    {
        static T s_instance;
        return s_instance;
    }

    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};

} // namespace Vivor::common
