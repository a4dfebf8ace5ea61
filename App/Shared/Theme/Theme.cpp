#include "App/Shared/Theme/Theme.h"

namespace quillmark {

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

QStringList Theme::goalPaletteTexts()
{
    QStringList texts;
    for (const char *hex : goalPalette)
        texts.append(QString::fromLatin1(hex));
    return texts;
}

} // namespace quillmark
