#include "App/Shared/Accessibility/QtAccessibility.h"

#include "App/Shared/Accessibility/Accessibility.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace quillmark::QtAccessibility {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

bool tellsDisabledItems()
{
    return true;
}

void announce(QQuickItem &item, const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(&item, sentence);
    QAccessible::updateAccessibility(&event);
}

class Attributes : public QAccessibleAttributesInterface
{
public:
    explicit Attributes(QQuickItem &comboBox)
        : m_comboBox(&comboBox)
    {
    }

    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom || !m_comboBox)
            return {};
        return QVariant::fromValue(
            QHash<QString, QString>{{QStringLiteral("valuetext"), m_comboBox->property("displayText").toString()}});
    }

private:
    QPointer<QQuickItem> m_comboBox;
};

AttributesHandle attributesOf(QQuickItem &item)
{
    return AttributesHandle(item.inherits("QQuickComboBox") ? new Attributes(item) : nullptr);
}

void *castAttributes(Attributes *attributes, QAccessible::InterfaceType type)
{
    return attributes && type == QAccessible::AttributesInterface ? static_cast<QAccessibleAttributesInterface *>(attributes)
                                                                  : nullptr;
}

#else

bool tellsDisabledItems()
{
    return false;
}

void announce(QQuickItem &item, const QString &sentence)
{
    // hidden before it is renamed, so that a screen reader reads the new name as it shows
    item.setVisible(false);
    if (QObject *facts = Accessibility::qtFactsOf(item, true))
        facts->setProperty("name", sentence);
    item.setVisible(!sentence.isEmpty());
}

class Attributes
{
};

AttributesHandle attributesOf(QQuickItem &)
{
    return nullptr;
}

void *castAttributes(Attributes *, QAccessible::InterfaceType)
{
    return nullptr;
}

#endif

void AttributesDeleter::operator()(Attributes *attributes) const
{
    delete attributes;
}

} // namespace quillmark::QtAccessibility
