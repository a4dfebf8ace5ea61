#pragma once

#include "App/Platform/InputIdleSource.h"

namespace quillmark {

/** Test double: the test sets the idle seconds the next poll reads. */
class FakeInputIdleSource : public InputIdleSource
{
public:
    [[nodiscard]] bool isAvailable() const override { return m_available; }
    [[nodiscard]] double idleSeconds() override
    {
        ++m_reads;
        return m_available ? m_idleSeconds : 0.0;
    }

    void setAvailable(bool available) { m_available = available; }
    void setIdleSeconds(double seconds) { m_idleSeconds = seconds; }
    /** How often idleSeconds() was called. */
    [[nodiscard]] int reads() const { return m_reads; }

private:
    bool m_available = true;
    double m_idleSeconds = 0.0;
    int m_reads = 0;
};

} // namespace quillmark
