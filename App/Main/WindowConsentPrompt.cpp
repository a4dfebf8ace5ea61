#include "App/Main/WindowConsentPrompt.h"

#include "App/Main/QuickWindowFactory.h"

namespace quillmark {

WindowConsentPrompt::WindowConsentPrompt(QuickWindowFactory &windows)
    : m_windows(windows)
{
}

WindowConsentPrompt::~WindowConsentPrompt() = default;

void WindowConsentPrompt::ask(const Question &question, std::function<void(bool granted)> answer)
{
    // The answer goes out once: from a button, or as a no when the window closes first.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto reply = [pending](bool granted) {
        if (auto answer = std::exchange(*pending, nullptr))
            answer(granted);
    };
    std::shared_ptr<QuickWindowHandle> window = m_windows.openConsentPrompt(
        question.browserName, question.accessibilityOff, [reply] { reply(true); }, [reply] { reply(false); });
    if (!window) {
        reply(false);
        return;
    }
    m_open.push_back(window);
    QObject::connect(window.get(), &WindowHandle::closed, window.get(), [this, reply, handle = window.get()] {
        reply(false);
        std::erase_if(m_open, [handle](const auto &open) { return open.get() == handle; });
    }, Qt::QueuedConnection);
}

} // namespace quillmark
