#pragma once

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// What all fuzz targets share.
namespace korvane::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The application object, as the programs have one. Fonts, painting and text documents need a QGuiApplication,
/// which runs without a display here.
template <class Application>
void StartApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Application application(*argc, *argv);
}

/// Stops the run when a property that must hold for every input does not: libFuzzer takes the abort for a crash.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace korvane::fuzz

// libFuzzer looks for leaks after each input. At the exit, the font caches that Qt keeps for the whole process would
// count as well.
extern "C" const char* __lsan_default_options()
{
    return "leak_check_at_exit=0";
}
