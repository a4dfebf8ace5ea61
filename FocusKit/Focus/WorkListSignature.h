#pragma once

#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <span>

namespace focuskit {

namespace WorkListSignature {

/** One text per set of targets, whatever their order or repetition: "site:" + host + path prefix
    or "app:" + bundle identifier per target, duplicates dropped, sorted in ordinary text order
    (composed, by Unicode scalar values) and joined by "\n". Entries are in composed (NFC) form,
    so canonically equivalent lists sign alike; no case is changed and nothing is trimmed. App
    names, ids, goals and times play no part. An empty list gives the empty text. */
QString signature(std::span<const WorkTarget> targets);

} // namespace WorkListSignature
} // namespace focuskit
