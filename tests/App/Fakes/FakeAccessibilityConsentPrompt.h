#pragma once

#include "App/Tracking/AccessibilityConsentPrompt.h"

#include <QList>

#include <utility>

namespace quillmark {

/** Test double: questions wait until the test answers them, oldest first. */
class FakeAccessibilityConsentPrompt : public AccessibilityConsentPrompt
{
public:
    QList<Question> asked;

    void ask(const Question &question, std::function<void(bool)> answer) override
    {
        asked.append(question);
        m_waiting.append(std::move(answer));
    }

    [[nodiscard]] qsizetype waiting() const { return m_waiting.size(); }

    /** Answers the oldest open question. */
    void answer(bool granted)
    {
        auto reply = m_waiting.takeFirst();
        reply(granted);
    }

private:
    QList<std::function<void(bool)>> m_waiting;
};

} // namespace quillmark
