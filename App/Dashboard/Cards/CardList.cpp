#include "App/Dashboard/Cards/CardList.h"

#include <QCoreApplication>

#include <cmath>

namespace quillmark::CardList {

QString focusedPercentText(const focuskit::Session &session)
{
    const std::optional<double> quality = session.focusQuality();
    if (!quality)
        return {};
    return QCoreApplication::translate("CardList", "%1% focused").arg(std::llround(*quality * 100));
}

qint64 focusedSeconds(const focuskit::Session &session)
{
    return session.focusedSeconds.value_or(0);
}

} // namespace quillmark::CardList
