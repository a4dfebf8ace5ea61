#pragma once

#include "App/Platform/HttpsTransport.h"

namespace quillmark::screens {

/** Answers every icon request from the bundled icons (icons/<host>.png) at once, and refuses the
    hosts it has none for: screenshots never ask the network. */
class FixtureHttpsTransport : public HttpsTransport
{
public:
    void get(const HttpsRequest &request, QObject *context, Done done) override;
};

} // namespace quillmark::screens
