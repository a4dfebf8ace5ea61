#include "App/Shared/Theme/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QThread>

namespace quillmark {

FontWarmUp::FontWarmUp(const QFont &font)
{
    // Only the families cross over: the thread makes a font of its own, never one the main
    // thread's copies share.
    m_thread.reset(QThread::create([families = font.families()] {
        QFontDatabase::families();
        QFontMetricsF(QFont(families)).horizontalAdvance(QStringLiteral("0123456789:"));
    }));
    m_thread->setObjectName(QStringLiteral("font warm-up"));
    m_thread->start();
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    m_thread->wait();
}

} // namespace quillmark
