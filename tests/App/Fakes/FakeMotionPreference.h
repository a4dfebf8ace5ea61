#pragma once

#include "App/Platform/MotionPreference.h"

namespace quillmark {

/** Test double: the test sets whether motion is reduced. */
class FakeMotionPreference : public MotionPreference
{
    Q_OBJECT

public:
    using MotionPreference::MotionPreference;

    [[nodiscard]] bool reduce() const override { return m_reduce; }
    void setReduce(bool reduce)
    {
        if (reduce == m_reduce)
            return;
        m_reduce = reduce;
        Q_EMIT reduceChanged();
    }

private:
    bool m_reduce = false;
};

} // namespace quillmark
