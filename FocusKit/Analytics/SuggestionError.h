#pragma once

#include <stdexcept>

namespace focuskit {

/** A suggested stretch of work that can no longer be logged; `what()` is the text to show. */
class SuggestionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace focuskit
