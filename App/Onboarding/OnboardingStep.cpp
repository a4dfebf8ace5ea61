#include "App/Onboarding/OnboardingStep.h"

#include <QCoreApplication>

namespace quillmark {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("OnboardingHeroBand", source);
}

} // namespace

QList<OnboardingStep> allOnboardingSteps()
{
    return {OnboardingStep::welcome, OnboardingStep::tracking, OnboardingStep::browsers, OnboardingStep::extras,
            OnboardingStep::firstGoal};
}

std::optional<OnboardingStep> onboardingStepFromRaw(int raw)
{
    if (raw < int(OnboardingStep::welcome) || raw > int(OnboardingStep::firstGoal))
        return std::nullopt;
    return OnboardingStep(raw);
}

OnboardingStepTexts onboardingStepTexts(OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::welcome:
        return {text("Meet Pip"), text("Meet your little focus companion."),
                text("Pip lives at the top of your screen. Try a little focus before we set things up.")};
    case OnboardingStep::tracking:
        return {text("Activity"), text("Give your time a little context."),
                text("Choose whether Quillmark records app activity to measure focus and drift.")};
    case OnboardingStep::browsers:
        return {text("Websites"), text("One browser. Different intentions."),
                text("Allow website tracking to distinguish your work tabs from a little detour.")};
    case OnboardingStep::extras:
        return {text("Preferences"), text("Make yourself at home."),
                text("A quiet finish and an easy start. Both are optional.")};
    case OnboardingStep::firstGoal:
        break;
    }
    return {text("Your apps"), text("What does work look like for you?"),
            text("Choose the apps and sites you work in. Every session starts from this list.")};
}

QString onboardingStepCounter(OnboardingStep step)
{
    // five, not the number of steps: the counter is a fixed text of the design
    return text("%1 of %2 \u00B7 %3").arg(int(step) + 1).arg(5).arg(onboardingStepTexts(step).shortName);
}

} // namespace quillmark
