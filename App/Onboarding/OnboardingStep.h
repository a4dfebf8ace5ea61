#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

/** The five steps of the first-run window, in order. */
enum class OnboardingStep { welcome = 0, tracking = 1, browsers = 2, extras = 3, firstGoal = 4 };

/** Every step in order (the band's progress marks). */
[[nodiscard]] QList<OnboardingStep> allOnboardingSteps();
/** The step of a raw value 0 to 4; none otherwise. */
[[nodiscard]] std::optional<OnboardingStep> onboardingStepFromRaw(int raw);

/** What the band says of a step. */
struct OnboardingStepTexts {
    QString shortName;
    QString title;
    QString tagline;
};
[[nodiscard]] OnboardingStepTexts onboardingStepTexts(OnboardingStep step);

/** "3 of 5 · Websites": the step's number of a fixed five, and its short name. */
[[nodiscard]] QString onboardingStepCounter(OnboardingStep step);

} // namespace quillmark
