#pragma once

#include <QtGlobal>


namespace focuskit {

/** The single row that tells when tracking was last known alive; one row of "heartbeat".
    The table's CHECK allows only id 1: build it as `Heartbeat{.at = now}`. */
struct Heartbeat
{
    qint64 id = 1;
    double at = 0;

    bool operator==(const Heartbeat &) const = default;
};

} // namespace focuskit
