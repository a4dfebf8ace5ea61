#pragma once

#include "App/Tracking/AccessibilityConsentPrompt.h"

#include <memory>
#include <vector>

namespace quillmark {

class QuickWindowFactory;
class QuickWindowHandle;

/** Asks in a small window of our own, one per question. Closing the window answers no. */
class WindowConsentPrompt : public AccessibilityConsentPrompt
{
public:
    explicit WindowConsentPrompt(QuickWindowFactory &windows);
    ~WindowConsentPrompt() override;

    void ask(const Question &question, std::function<void(bool granted)> answer) override;

private:
    QuickWindowFactory &m_windows;
    std::vector<std::shared_ptr<QuickWindowHandle>> m_open;
};

} // namespace quillmark
