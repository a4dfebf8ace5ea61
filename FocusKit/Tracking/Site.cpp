#include "FocusKit/Tracking/Site.h"

namespace focuskit {

size_t qHash(const Site &site, size_t seed) noexcept
{
    seed = ::qHash(site.host, seed);
    if (!site.path)
        return ::qHash(quint8(0), seed);
    return ::qHash(*site.path, ::qHash(quint8(1), seed));
}

} // namespace focuskit
