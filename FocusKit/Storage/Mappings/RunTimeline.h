#pragma once

#include "FocusKit/Records/FocusRun.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace focuskit {

/** One finished session's runs as one stored value (column `runs` of table `run_timeline`): the
    session's distinct texts once, then each run with its id as a difference from the previous one,
    kind and end reason as one byte each, its two instants as the eight bytes of their doubles, its
    whole numbers as variable-length integers and its texts as indexes. The bytes are part of the
    file format. */
namespace RunTimeline {

struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
/** Texts decoded once, by their UTF-8 bytes, and shared by the runs of every value decoded with them. */
using SharedTexts = std::unordered_map<std::string, QString, TextHash, std::equal_to<>>;

/** The value of `runs`: one session's stored runs (every id set), in the order they are to be read
    back. The session id is not in it: it is the value's key. */
[[nodiscard]] QByteArray encode(std::span<const FocusRun> runs);

/** Appends the runs of `bytes` to `runs`, exactly as they were encoded, with `sessionId` as their
    session. Throws DecodingError for a value cut short, with bytes left over, or holding a kind, end
    reason or text index that names nothing, or a text that is not UTF-8; `runs` may then hold some
    of its runs. Never reads outside `bytes`. */
void decode(std::string_view bytes, const QString &sessionId, SharedTexts &texts, std::vector<FocusRun> &runs);

} // namespace RunTimeline
} // namespace focuskit
