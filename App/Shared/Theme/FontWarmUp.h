#pragma once

#include <QFont>

#include <memory>

class QThread;

namespace quillmark {

/**
 * Reads the system's fonts on a thread of its own: fontconfig's configuration, the font list and
 * the matches for one font, which cost the first text measured in a process tens of milliseconds.
 * Started early, it runs while the main thread does other work, and the main thread's first text
 * finds the font database read (QFontDatabase is thread-safe; each thread keeps its own font
 * engines, so nothing it measures is shared). Waits for the thread when destroyed.
 */
class FontWarmUp
{
public:
    /** Starts on font's families, the interface's; a QGuiApplication must exist. */
    explicit FontWarmUp(const QFont &font);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    /** Blocks until the fonts are read. */
    void wait();

private:
    std::unique_ptr<QThread> m_thread;
};

} // namespace quillmark
