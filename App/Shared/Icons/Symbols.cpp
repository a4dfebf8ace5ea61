#include "App/Shared/Icons/Symbols.h"

#include "App/Shared/Icons/IconsLog.h"

#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace quillmark::Symbols {

namespace {

// The one table of symbols: each name is drawn by "<name>.svg" in App/Shared/Icons/Symbols/.
constexpr std::array knownNames{
    "moon.zzz",
    "globe",
    "app.dashed",
    // the goals window and the session report
    "target",
    "doc.text",
    "chevron.left.forwardslash.chevron.right",
    "paintbrush",
    "book",
    "chart.line.uptrend.xyaxis",
    "envelope",
    "hammer",
    "plus",
    "minus.circle.fill",
    "checkmark",
    "checkmark.circle",
    "exclamationmark.circle",
    "chevron.right",
    // the island
    "xmark",
    "chart.bar.xaxis",
    "gearshape",
    "power",
    "arrow.down.circle.fill",
    // the cargo card
    "chevron.left",
    "chevron.down",
    "arrow.up.right",
    "shippingbox",
    // the settings window
    "gearshape.fill",
    "lock.fill",
    "paintbrush.fill",
    "info.circle.fill",
    "largecircle.fill.circle",
    "sun.max.fill",
    "moon.fill",
    "arrow.triangle.2.circlepath",
    // onboarding and settings
    "checkmark.circle.fill",
    "info.circle",
    "waveform.path.ecg",
    "internaldrive",
    "lock",
    "note.text",
    "hand.tap",
    "bell.badge.fill",
    "arrow.right",
    "arrow.uturn.backward",
    "exclamationmark.triangle",
    // the dashboards
    "arrow.clockwise",
    "rectangle.compress.vertical",
    "play.fill",
    "lightbulb.fill",
    "paintbrush.pointed",
    "bubble.left.and.bubble.right",
    "play.rectangle",
    "square.grid.2x2",
    "flag",
    "clock",
    "magnifyingglass",
    "arrow.down",
    // the session planner
    "circle",
    "app",
};

QSvgRenderer *renderer(const QString &name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    if (auto found = cache.constFind(name); found != cache.cend())
        return found->get();
    const QString path = resourcePath(name);
    std::shared_ptr<QSvgRenderer> loaded;
    if (!path.isEmpty()) {
        loaded = std::make_shared<QSvgRenderer>(path);
        if (!loaded->isValid())
            loaded.reset();
    }
    if (!loaded)
        qCWarning(lcIcons) << "no drawing for symbol" << name;
    cache.insert(name, loaded);
    return loaded.get();
}

} // namespace

QStringList names()
{
    QStringList result;
    for (const char *name : knownNames)
        result.append(QString::fromLatin1(name));
    return result;
}

QString resourcePath(const QString &name)
{
    if (!names().contains(name))
        return {};
    return QStringLiteral(":/qt/qml/Quillmark/Shared/Icons/Symbols/%1.svg").arg(name);
}

void paint(QPainter &painter, const QRectF &bounds, const QString &name, const QColor &color)
{
    QSvgRenderer *svg = renderer(name);
    if (!svg || bounds.isEmpty())
        return;
    QSizeF size = svg->defaultSize();
    size.scale(bounds.size(), Qt::KeepAspectRatio);
    const QRectF target(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);

    // The drawings are black strokes; tint them by painting the colour only where they have ink.
    // The layer has the painter's device pixels, so a ratio-2 window gets a sharp symbol.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize().expandedTo(QSize(1, 1));
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter inker(&layer);
        inker.setRenderHint(QPainter::Antialiasing);
        svg->render(&inker, QRectF(QPointF(0, 0), QSizeF(pixels)));
        inker.setCompositionMode(QPainter::CompositionMode_SourceIn);
        inker.fillRect(layer.rect(), color);
    }
    layer.setDevicePixelRatio(ratio);
    painter.drawImage(target, layer);
}

} // namespace quillmark::Symbols
