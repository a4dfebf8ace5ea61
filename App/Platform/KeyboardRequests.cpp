#include "App/Platform/KeyboardRequests.h"

namespace quillmark {

namespace {

quint64 requests = 0;

} // namespace

void KeyboardRequests::note()
{
    ++requests;
}

quint64 KeyboardRequests::count()
{
    return requests;
}

} // namespace quillmark
